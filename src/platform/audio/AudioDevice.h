#pragma once
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"

namespace korvex {

enum class AudioMode {
    Device,  // OpenAL Soft output; falls back to Silent when no device opens
    Silent,  // no output; playing time advances with Update, so the bookkeeping matches Device mode
};

/// How positional voices fade with distance from the listener (metres).
struct SpatialSettings {
    float referenceDistance = 20.0f;  // full level up to here
    float rolloff = 1.0f;             // 1: half the level at twice the reference distance
    float maxDistance = 200.0f;       // no quieter past here
};

struct AudioDeviceOptions {
    int sourceCount = 32;    // the fixed source pool, 1..kMaxSources
    std::string deviceName;  // empty = the system default
    /// Device mode: route the output into this .wav file through OpenAL Soft's wave driver. OpenAL
    /// reads its configuration once per process, so this only works for the first device opened.
    std::string waveCaptureFile;
    /// Device mode: mix into memory instead of a sound card, `RenderMix` samples at a time, so a
    /// recording at a fixed frame step gets its sound in step with its pictures.
    bool loopback = false;
};

/// The audio output and its fixed pool of sources. Every clip plays on a pooled source: `Play` hands
/// back a `Voice`, `PlayOneShot` plays without a handle. A source whose clip ends returns to the pool
/// (on the next `Update`, or at once when a play needs it). When every source is busy a request
/// steals a voice whose clip does not outrank its own (`AudioClip::Priority`): the lowest priority
/// first, the oldest among equals, one-shot or held alike. Looping voices are never stolen. A
/// request with nothing to steal is dropped (logged once per device, and again after
/// `ClearBookkeeping`); steals and drops are counted.
///
/// Both modes keep the same bookkeeping (what plays, what ended, play counts), so tests and headless
/// runs can check the sound track. A silent device advances playing time only in `Update`.
///
/// Positional voices (VoiceParams::positional) are heard from one listener: OpenAL pans them by
/// their direction from it and lowers them with distance (inverse distance, clamped, per
/// `SpatialSettings`). Positions are in the world's convention (+X right, +Y up, +Z forward).
/// Other voices sound in the middle at full level. The output is stereo, and its
/// samples pass OpenAL Soft's output limiter so a dense mix is turned down instead of clipped.
///
/// One device is current at a time (`Open`, `Get`, `Close`); separate instances serve tests.
class AudioDevice {
public:
    static constexpr int kMaxSources = 256;
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;
    static constexpr float kMaxVolume = 4.0f;
    static constexpr size_t kHistoryLimit = 1024;  // newest play records kept

    /// Replaces the current device (closing the old one) and returns the new one.
    static AudioDevice& Open(AudioMode mode, AudioDeviceOptions options = {});
    /// The current device; opens a silent one if none is open, so callers never need to check.
    static AudioDevice& Get();
    static bool IsOpen();
    static void Close();

    /// Opens now; writes exactly one log line saying how it runs.
    AudioDevice(AudioMode mode, AudioDeviceOptions options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Silent when asked for, or when no output device could be opened.
    AudioMode Mode() const { return mode; }
    int SourceCount() const { return static_cast<int>(slots.size()); }

    /// Starts `clip` from its beginning on a free source, stealing a voice when none is free (see
    /// above). Returns an unassigned voice when the clip is empty or null (logged once) or when
    /// nothing could be stolen.
    Voice Play(const AudioClipPtr& clip, VoiceParams params = {}, uint64_t owner = 0);
    /// Plays `clip` once without a handle; `params.loop` is ignored. May steal a voice, as `Play`.
    void PlayOneShot(const AudioClipPtr& clip, VoiceParams params = {}, uint64_t owner = 0);
    /// Changes pitch, volume and looping of a playing voice at once.
    void SetParams(Voice voice, VoiceParams params);
    void Stop(Voice voice);
    /// Stops every voice and one-shot started with `owner` (0 stops nothing).
    void StopOwner(uint64_t owner);
    void StopAll();
    bool IsPlaying(Voice voice) const;
    bool IsOwnerPlaying(uint64_t owner) const;

    /// Once a frame, with unscaled real seconds: a silent device advances its voices; both modes return
    /// the sources of ended clips to the pool and free the buffers of clips nobody holds any more.
    void Update(float deltaSeconds);
    /// Loopback devices: mixes the next `sampleFrames` frames of interleaved stereo 16-bit sound at
    /// kLoopbackRate and appends them to `out`. Any other device appends silence, so a recording
    /// keeps its length.
    void RenderMix(int sampleFrames, std::vector<int16_t>& out);
    bool IsLoopback() const;
    static constexpr int kLoopbackRate = 48000;
    static constexpr int kLoopbackChannels = 2;

    /// Where positional voices are heard from: a position (metres) and the listener's forward and up
    /// directions (need not be unit length; a degenerate pair keeps the last good one).
    void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);
    glm::vec3 ListenerPosition() const { return listenerPosition; }
    /// Applies to voices started from now on and to those whose params are set again.
    void SetSpatial(const SpatialSettings& settings);
    /// Scales every source, 0..1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    // Bookkeeping.
    int ActiveVoiceCount() const;
    /// Voices of the clip named `clipName` playing now.
    int PlayingCount(std::string_view clipName) const;
    /// Plays of the clip named `clipName` started since opening or `ClearBookkeeping`.
    int PlayCount(std::string_view clipName) const;
    int TotalPlayCount() const { return totalPlays; }
    int StolenCount() const { return stolen; }
    /// Voices ended early because their clip had reached its MaxVoices.
    int CappedCount() const { return capped; }
    int DroppedCount() const { return dropped; }
    /// Newest last; at most kHistoryLimit records.
    const std::deque<PlayRecord>& History() const { return history; }
    /// Zeroes the counts, empties the history and re-arms the once-only log lines.
    void ClearBookkeeping();

private:
    struct Slot {
        unsigned source = 0;      // OpenAL source name (Device mode)
        uint32_t generation = 1;  // grows on every hand-out and release, so old handles go stale
        bool busy = false;
        bool oneShot = false;
        uint64_t owner = 0;
        uint64_t order = 0;  // start order, for stealing the oldest
        AudioClipPtr clip;
        VoiceParams params;
        float position = 0.0f;  // seconds into the clip (Silent mode)
    };
    struct Hardware;

    std::string OpenHardware(const AudioDeviceOptions& options);
    static std::string OpenLoopback(Hardware& state);
    Slot* Resolve(Voice voice);
    const Slot* Resolve(Voice voice) const;
    bool SlotPlaying(const Slot& slot) const;
    int TakeSlot(const AudioClip& clip);
    /// Frees the oldest voice of `clip` when it has MaxVoices sounding.
    void EnforceVoiceLimit(const AudioClip& clip);
    void ApplyParams(const Slot& slot) const;
    /// The voice a play of `priority` may take from a full pool, or -1.
    int StealableSlot(int priority) const;
    Voice Start(const AudioClipPtr& clip, VoiceParams params, uint64_t owner, bool oneShot);
    void Release(Slot& slot);
    void Record(const AudioClip& clip, const VoiceParams& params, uint64_t owner, bool oneShot);
    void WarnOnce(const std::string& key, const std::string& line);
    static VoiceParams Sanitize(VoiceParams params, bool oneShot);

    AudioMode mode = AudioMode::Silent;
    uint32_t serial;                     // unique per device in the process
    std::unique_ptr<Hardware> hardware;  // Device mode only
    std::vector<Slot> slots;
    uint64_t nextOrder = 1;
    float masterVolume = 1.0f;
    glm::vec3 listenerPosition{0.0f};
    SpatialSettings spatial;

    int totalPlays = 0;
    int stolen = 0;
    int dropped = 0;
    int capped = 0;
    std::map<std::string, int, std::less<>> playCounts;
    std::deque<PlayRecord> history;
    std::set<std::string> warned;
};

}  // namespace korvex
