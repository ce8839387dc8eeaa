/*
 * Plays clips through a fixed pool of slots, each tied to one OpenAL source when an output opened,
 * or timed by Update alone when the device is silent. Start cleans the parameters, applies the
 * clip's voice limit, takes a slot, uploads and plays the sound, and records it. The Voice it
 * returns holds the device serial, slot index and generation, so a handle to an ended voice
 * resolves to nothing. Update frees slots whose sound has ended and then the buffers whose clip is
 * gone. OpenAL's current context is shared state, so Bind must come before calls that depend on
 * it.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <glm/geometric.hpp>
#include <unordered_map>

#include "platform/Assert.h"
#include "platform/Log.h"

namespace korvex {
namespace {

// OpenAL Soft reads its configuration (drivers, wave file) at its first call and never again.
bool g_openAlStarted = false;
// Raised for each device constructed, so a Voice from a closed device does not match a slot of the
// next one.
uint32_t g_deviceSerial = 0;

std::unique_ptr<AudioDevice>& CurrentDevice() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

// The limiter turns a dense mix down instead of clamping it; older OpenAL Soft ignores the request,
// the browser's OpenAL refuses it.
constexpr ALCint kLimiterAttribute[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};

// The world is left-handed (+X right, +Y up, +Z forward); OpenAL's space is right-handed.
glm::vec3 ToOpenAl(const glm::vec3& world) { return {world.x, world.y, -world.z}; }

// For a capture to out.wav this writes out.wav.alsoft.conf and names it in ALSOFT_CONF. It has to
// run before the first OpenAL call, which reads that variable.
bool WriteWaveCaptureConfig(const std::string& waveFile, std::string& error) {
    const std::string configPath = waveFile + ".alsoft.conf";
    std::ofstream config(configPath, std::ios::trunc);
    config << "[general]\ndrivers=wave\n[wave]\nfile=" << waveFile << "\n";
    if (!config) {
        error = "cannot write " + configPath;
        return false;
    }
    setenv("ALSOFT_CONF", configPath.c_str(), 1);
    return true;
}

}  // namespace

// Present only while real output is open; a null `hardware` is how the other methods recognise
// silent mode. The handles are plain values that nothing closes by itself, so OpenHardware's
// failure paths and ~AudioDevice release them explicitly.
struct AudioDevice::Hardware {
    struct Buffer {
        // Weak, so the cache does not keep a clip alive; expiry is what tells DropUnusedBuffers to
        // free the buffer.
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // loopback devices only
    std::string deviceName;
    std::unordered_map<const AudioClip*, Buffer> buffers;

    // Several devices may live at once in tests; each call must reach its own context.
    void Bind() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Uploads on first use; 0 when OpenAL refuses.
    ALuint BufferFor(const AudioClipPtr& clip) {
        auto found = buffers.find(clip.get());
        if (found != buffers.end()) {
            // The key is only an address, which a new clip may reuse. lock() gives null for a dead
            // clip, so the comparison fails and the stale buffer is replaced.
            if (found->second.clip.lock() == clip) return found->second.name;
            // A new clip at a dead clip's address.
            alDeleteBuffers(1, &found->second.name);
            buffers.erase(found);
        }
        // Clears any earlier error, so that the check after the upload speaks of this upload
        // alone.
        alGetError();
        ALuint name = 0;
        alGenBuffers(1, &name);
        const auto& pcm = clip->Samples();
        // OpenAL wants the size in bytes: one second is 44100 samples, so 88200 bytes.
        alBufferData(name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     AudioClip::kSampleRate);
        if (alGetError() != AL_NO_ERROR) {
            if (alIsBuffer(name)) alDeleteBuffers(1, &name);
            return 0;
        }
        buffers[clip.get()] = Buffer{clip, name};
        return name;
    }

    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.name);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Replaces the current device: references to the former one dangle afterwards, and its voices no
// longer resolve.
AudioDevice& AudioDevice::Open(AudioMode mode, AudioDeviceOptions options) {
    // The old device goes first: OpenAL finishes its output (and a captured wave file) on close.
    CurrentDevice().reset();
    CurrentDevice() = std::make_unique<AudioDevice>(mode, std::move(options));
    return *CurrentDevice();
}

AudioDevice& AudioDevice::Get() {
    // With no device open, asking for one makes a silent one. IsOpen answers without that side
    // effect.
    if (!CurrentDevice()) return Open(AudioMode::Silent);
    return *CurrentDevice();
}

bool AudioDevice::IsOpen() { return CurrentDevice() != nullptr; }

void AudioDevice::Close() { CurrentDevice().reset(); }

AudioDevice::AudioDevice(AudioMode requested, AudioDeviceOptions options) : serial(++g_deviceSerial) {
    KORVEX_ASSERT(options.sourceCount >= 1, "AudioDeviceOptions::sourceCount must be at least 1");
    // Keeps the count within 1..kMaxSources, so a request for 0 still gives one slot.
    const int sourceCount = std::clamp(options.sourceCount, 1, kMaxSources);
    if (requested == AudioMode::Silent) {
        slots.resize(sourceCount);
        Log::Write("audio: silent, as asked; " + std::to_string(sourceCount) + " sources tracked");
        return;
    }
    options.sourceCount = sourceCount;
    const std::string failure = OpenHardware(options);
    if (!failure.empty()) {
        // OpenHardware adds slots only once nothing more can fail, so the silent pool starts from
        // an empty list here.
        slots.assign(sourceCount, Slot{});
        Log::Write("audio: no output device (" + failure + "); running silent");
        return;
    }
    mode = AudioMode::Device;
    Log::Write("audio: output on '" + hardware->deviceName + "', " + std::to_string(slots.size()) +
               " sources");
}

// Returns an empty string on success, otherwise the reason for the log. `slots` and `hardware` are
// filled at the very end, so a failure leaves the device ready to run silent.
std::string AudioDevice::OpenHardware(const AudioDeviceOptions& options) {
    if (!options.waveCaptureFile.empty()) {
        if (g_openAlStarted) return "wave capture must be set up before OpenAL's first use in this process";
        std::string error;
        if (!WriteWaveCaptureConfig(options.waveCaptureFile, error)) return error;
    }
    // Set before the first call and kept even if opening fails, because the configuration may have
    // been read by then.
    g_openAlStarted = true;
    auto state = std::make_unique<Hardware>();
    if (options.loopback) {
        if (std::string error = OpenLoopback(*state); !error.empty()) return error;
    } else {
        state->device = alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
        if (!state->device)
            return options.deviceName.empty() ? "no default device" : "cannot open '" + options.deviceName + "'";
        const ALCint attributes[] = {kLimiterAttribute[0], kLimiterAttribute[1], 0};
        state->context = alcCreateContext(state->device, attributes);
        // An OpenAL that refuses the limiter request (the browser's) plays without one.
        if (!state->context) state->context = alcCreateContext(state->device, nullptr);
    }
    // Serves both branches: OpenLoopback leaves a failed context null without reporting it, and
    // the device is closed here.
    if (!state->context) {
        alcCloseDevice(state->device);
        return "cannot create a context";
    }
    state->Bind();
    state->deviceName = alcGetString(state->device, ALC_DEVICE_SPECIFIER);

    alGetError();
    std::vector<ALuint> sources;
    // Stops at the first refusal and keeps what was granted: if 32 are wanted and 20 given, the
    // pool has 20 slots.
    for (int i = 0; i < options.sourceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        sources.push_back(source);
    }
    if (sources.empty()) {
        // The context must stop being current before it is destroyed, and be destroyed before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        return "no sources";
    }
    // Gain falls with distance but does not rise inside the reference distance. With reference 2
    // and rolloff 1, a voice 6 away plays at 2 / (2 + 1 * (6 - 2)), a third of its volume.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (ALuint source : sources) {
        Slot slot;
        slot.source = source;
        slots.push_back(slot);
    }
    hardware = std::move(state);
    return {};
}

std::string AudioDevice::OpenLoopback(Hardware& state) {
    // Asked with a null device because no device exists yet at this point.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return "OpenAL has no loopback devices";
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    state.renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !state.renderSamples) return "OpenAL's loopback functions are missing";
    state.device = openLoopback(nullptr);
    if (!state.device) return "cannot open a loopback device";
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, kLimiterAttribute[0], kLimiterAttribute[1], 0};
    state.context = alcCreateContext(state.device, attributes);
    return {};
}

bool AudioDevice::IsLoopback() const { return hardware && hardware->renderSamples; }

// Appends to `out` rather than replacing it. The new part is filled with zeros first, so a device
// without loopback yields silence of the length asked for.
void AudioDevice::RenderMix(int sampleFrames, std::vector<int16_t>& out) {
    if (sampleFrames <= 0) return;
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(sampleFrames) * kLoopbackChannels, 0);
    if (!IsLoopback()) return;
    hardware->Bind();
    hardware->renderSamples(hardware->device, out.data() + start, sampleFrames);
}

// The order matters: StopAll detaches the buffers, since OpenAL refuses to delete one still
// attached to a source, and everything made in the context goes before the context itself.
AudioDevice::~AudioDevice() {
    if (!hardware) return;
    hardware->Bind();
    StopAll();
    for (Slot& slot : slots) alDeleteSources(1, &slot.source);
    for (auto& [clip, buffer] : hardware->buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(hardware->context);
    alcCloseDevice(hardware->device);
}

VoiceParams AudioDevice::Sanitize(VoiceParams params, bool oneShot) {
    // NaN is tested first because clamp would let it through; infinities end at the nearer bound.
    params.pitch = std::isnan(params.pitch) ? 1.0f : std::clamp(params.pitch, kMinPitch, kMaxPitch);
    params.volume = std::isnan(params.volume) ? 1.0f : std::clamp(params.volume, 0.0f, kMaxVolume);
    // PlayOneShot returns no Voice, so its caller would have no handle to stop a loop with.
    if (oneShot) params.loop = false;
    const glm::vec3& at = params.position;
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) params.position = glm::vec3(0.0f);
    return params;
}

// Gives the slot only while it still plays what the handle was made for. Release and Start each
// raise the generation: a voice made at 5 leaves 6 when released, and the next play has 7, so the
// old handle never reaches it.
AudioDevice::Slot* AudioDevice::Resolve(Voice voice) {
    if (voice.device != serial || voice.slot >= slots.size()) return nullptr;
    Slot& slot = slots[voice.slot];
    return slot.busy && slot.generation == voice.generation ? &slot : nullptr;
}

const AudioDevice::Slot* AudioDevice::Resolve(Voice voice) const {
    return const_cast<AudioDevice*>(this)->Resolve(voice);
}

// In silent mode a busy slot counts as playing, since Update releases it at the clip's end. With
// hardware the source is asked, so a slot may be busy yet no longer playing until it is released.
bool AudioDevice::SlotPlaying(const Slot& slot) const {
    if (!slot.busy) return false;
    if (!hardware) return true;
    hardware->Bind();
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Release(Slot& slot) {
    if (hardware) {
        hardware->Bind();
        // OpenAL refuses to change the buffer of a playing source, so the stop comes first.
        // Detaching lets the buffer be deleted later.
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
    }
    slot.busy = false;
    slot.clip.reset();
    slot.owner = 0;
    ++slot.generation;
}

// Tries free slots, then ended ones, then a steal, so a sounding voice is cut only when nothing
// else is left. The slot returned is not busy and the caller must fill it; -1 means the play is
// dropped.
int AudioDevice::TakeSlot(const AudioClip& clip) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].busy) return static_cast<int>(i);
    // Clips that ended since the last Update still hold their sources.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!SlotPlaying(slots[i])) {
            Release(slots[i]);
            return static_cast<int>(i);
        }
    }
    if (const int victim = StealableSlot(clip.Priority()); victim >= 0) {
        Release(slots[victim]);
        ++stolen;
        return victim;
    }
    ++dropped;
    WarnOnce("pool-full", "audio: all " + std::to_string(slots.size()) +
                              " sources are held by loops or higher-priority clips; dropped '" + clip.Name() +
                              "' (later drops are only counted)");
    return -1;
}

// A burst of one kind (a shower of bills) would otherwise hold every source and silence the kills
// and warnings behind it; loops are the scene's beds and are left alone.
int AudioDevice::StealableSlot(int priority) const {
    // TakeSlot calls this only when every slot is busy, so each `clip` can be read without a null
    // check.
    int victim = -1;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.params.loop || slot.clip->Priority() > priority) continue;
        // The lowest priority wins, then the lowest order. For a new clip of priority 1 and slots
        // of priority 2, 1 and 1 with orders 5, 9 and 7, the first is passed over and the third
        // replaces the second as victim.
        if (victim >= 0) {
            const Slot& chosen = slots[victim];
            const bool lessImportant = slot.clip->Priority() < chosen.clip->Priority();
            const bool older = slot.clip->Priority() == chosen.clip->Priority() && slot.order < chosen.order;
            if (!lessImportant && !older) continue;
        }
        victim = static_cast<int>(i);
    }
    return victim;
}

// Start calls this before TakeSlot, so the slot released here is free for the new play. With a
// limit of 3 and three voices sounding, the oldest ends and the new one makes three again. Clips
// are matched by address, so a copy under another priority is counted apart, and loops are not
// counted.
void AudioDevice::EnforceVoiceLimit(const AudioClip& clip) {
    if (clip.MaxVoices() <= 0) return;
    int sounding = 0;
    Slot* oldest = nullptr;
    for (Slot& slot : slots) {
        if (!slot.busy || slot.clip.get() != &clip || slot.params.loop || !SlotPlaying(slot)) continue;
        ++sounding;
        if (!oldest || slot.order < oldest->order) oldest = &slot;
    }
    if (sounding < clip.MaxVoices() || !oldest) return;
    Release(*oldest);
    ++capped;
}

// Needs hardware and a bound context; the callers see to both. It sends every setting each time,
// because a reused source still has those of its previous voice.
void AudioDevice::ApplyParams(const Slot& slot) const {
    const VoiceParams& params = slot.params;
    alSourcef(slot.source, AL_PITCH, params.pitch);
    alSourcef(slot.source, AL_GAIN, params.volume);
    alSourcei(slot.source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // A voice in the middle sits on the listener itself: no direction, no fall-off.
    alSourcei(slot.source, AL_SOURCE_RELATIVE, params.positional ? AL_FALSE : AL_TRUE);
    const glm::vec3 at = params.positional ? ToOpenAl(params.position) : glm::vec3(0.0f);
    alSource3f(slot.source, AL_POSITION, at.x, at.y, at.z);
    alSourcef(slot.source, AL_REFERENCE_DISTANCE, spatial.referenceDistance);
    alSourcef(slot.source, AL_ROLLOFF_FACTOR, params.positional ? spatial.rolloff : 0.0f);
    alSourcef(slot.source, AL_MAX_DISTANCE, spatial.maxDistance);
}

Voice AudioDevice::Start(const AudioClipPtr& clip, VoiceParams params, uint64_t owner, bool oneShot) {
    if (!clip) {
        WarnOnce("null-clip", "audio: play requested without a clip; ignored");
        return {};
    }
    // A length of zero would also make the fmod in Update yield NaN for a silent loop.
    if (clip->SampleCount() == 0) {
        WarnOnce("empty:" + clip->Name(), "audio: clip '" + clip->Name() + "' is empty; nothing to play");
        return {};
    }
    params = Sanitize(params, oneShot);
    EnforceVoiceLimit(*clip);
    const int index = TakeSlot(*clip);
    if (index < 0) return {};
    Slot& slot = slots[index];
    slot.busy = true;
    slot.oneShot = oneShot;
    slot.owner = owner;
    slot.order = nextOrder++;
    slot.clip = clip;
    slot.params = params;
    slot.position = 0.0f;
    // Raised before the handle is made below, which must carry the new number.
    ++slot.generation;

    if (hardware) {
        hardware->Bind();
        const ALuint buffer = hardware->BufferFor(clip);
        if (buffer != 0) {
            alGetError();
            alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
            ApplyParams(slot);
            alSourcePlay(slot.source);
        }
        // One check covers attaching, parameters and starting. On refusal the slot goes back to
        // the pool and the play is not recorded.
        if (buffer == 0 || alGetError() != AL_NO_ERROR) {
            WarnOnce("al:" + clip->Name(), "audio: OpenAL refused to play '" + clip->Name() + "'");
            Release(slot);
            return {};
        }
    }
    Record(*clip, params, owner, oneShot);
    return Voice(serial, static_cast<uint32_t>(index), slot.generation);
}

Voice AudioDevice::Play(const AudioClipPtr& clip, VoiceParams params, uint64_t owner) {
    return Start(clip, params, owner, false);
}

void AudioDevice::PlayOneShot(const AudioClipPtr& clip, VoiceParams params, uint64_t owner) {
    Start(clip, params, owner, true);
}

// Replaces all parameters, not just changed ones; a handle to an ended voice does nothing. In
// silent mode the values are only stored, and Update reads pitch and loop from them.
void AudioDevice::SetParams(Voice voice, VoiceParams params) {
    Slot* slot = Resolve(voice);
    if (!slot) return;
    slot->params = Sanitize(params, slot->oneShot);
    if (!hardware) return;
    hardware->Bind();
    ApplyParams(*slot);
}

void AudioDevice::Stop(Voice voice) {
    if (Slot* slot = Resolve(voice)) Release(*slot);
}

void AudioDevice::StopOwner(uint64_t owner) {
    // 0 stands for no owner, and Release writes it into free slots, so it must not match here.
    if (owner == 0) return;
    for (Slot& slot : slots)
        if (slot.busy && slot.owner == owner) Release(slot);
}

void AudioDevice::StopAll() {
    for (Slot& slot : slots)
        if (slot.busy) Release(slot);
}

bool AudioDevice::IsPlaying(Voice voice) const {
    const Slot* slot = Resolve(voice);
    return slot && SlotPlaying(*slot);
}

bool AudioDevice::IsOwnerPlaying(uint64_t owner) const {
    if (owner == 0) return false;
    return std::any_of(slots.begin(), slots.end(),
                       [&](const Slot& slot) { return slot.owner == owner && SlotPlaying(slot); });
}

void AudioDevice::Update(float deltaSeconds) {
    // A negative or NaN step counts as zero, so silent voices never run backwards.
    const float step = deltaSeconds > 0.0f ? deltaSeconds : 0.0f;
    for (Slot& slot : slots) {
        if (!slot.busy) continue;
        if (hardware) {
            if (!SlotPlaying(slot)) Release(slot);
            continue;
        }
        // Position is in seconds of the clip: half a second at pitch 2 advances it by 1. A loop of
        // length 2 that reaches 2.3 goes on from 0.3, while any other voice is released there.
        slot.position += step * slot.params.pitch;
        const float length = slot.clip->Length();
        if (slot.params.loop)
            slot.position = std::fmod(slot.position, length);
        else if (slot.position >= length)
            Release(slot);
    }
    // Comes after the loop because a release there may drop the last reference to a clip.
    if (hardware) hardware->DropUnusedBuffers();
}

void AudioDevice::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    const auto finite = [](const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    const float minimum = 1e-6f;
    // Parallel directions have a zero cross product and fix no orientation: forward and up both
    // (0, 1, 0) are refused. The length tests also keep normalize below from dividing by zero.
    if (!finite(position) || !finite(forward) || !finite(up) || glm::length(forward) < minimum ||
        glm::length(glm::cross(forward, up)) < minimum) {
        WarnOnce("listener", "audio: the listener was given no usable place or facing; it stays where it was");
        return;
    }
    // Stored before the hardware test, so a silent device keeps the position too.
    listenerPosition = position;
    if (!hardware) return;
    hardware->Bind();
    const glm::vec3 f = ToOpenAl(glm::normalize(forward));
    const glm::vec3 u = ToOpenAl(glm::normalize(up));
    const glm::vec3 at = ToOpenAl(position);
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Only stores the distances; ApplyParams passes them on, so a sounding voice takes them at its
// next SetParams. The last line relies on the reference already being corrected: reference 5 with
// maximum 3 gives a maximum of 5.
void AudioDevice::SetSpatial(const SpatialSettings& settings) {
    spatial.referenceDistance = std::max(settings.referenceDistance, 0.01f);
    spatial.rolloff = std::max(settings.rolloff, 0.0f);
    spatial.maxDistance = std::max(settings.maxDistance, spatial.referenceDistance);
}

void AudioDevice::SetMasterVolume(float volume) {
    // Written as >= so that NaN fails the test and becomes 0, as a negative volume does.
    masterVolume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    if (!hardware) return;
    hardware->Bind();
    alListenerf(AL_GAIN, masterVolume);
}

int AudioDevice::ActiveVoiceCount() const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [&](const Slot& slot) { return SlotPlaying(slot); }));
}

int AudioDevice::PlayingCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](const Slot& slot) {
        // The busy test goes first because a free slot has no clip to read a name from.
        return slot.busy && slot.clip->Name() == clipName && SlotPlaying(slot);
    }));
}

// Counts plays started under this name, ended ones included, since the last ClearBookkeeping.
int AudioDevice::PlayCount(std::string_view clipName) const {
    auto found = playCounts.find(clipName);
    return found == playCounts.end() ? 0 : found->second;
}

void AudioDevice::Record(const AudioClip& clip, const VoiceParams& params, uint64_t owner, bool oneShot) {
    ++totalPlays;
    ++playCounts[clip.Name()];
    history.push_back(PlayRecord{clip.Name(), params.pitch, params.volume, params.loop, oneShot, params.positional,
                                 params.position, owner});
    // Each call adds one record, so dropping one from the front is enough to hold the limit.
    if (history.size() > kHistoryLimit) history.pop_front();
}

// Voices go on sounding and `nextOrder` is kept, so their ages still compare correctly. Emptying
// `warned` lets each warning be logged once more.
void AudioDevice::ClearBookkeeping() {
    totalPlays = 0;
    stolen = 0;
    dropped = 0;
    capped = 0;
    playCounts.clear();
    history.clear();
    warned.clear();
}

void AudioDevice::WarnOnce(const std::string& key, const std::string& line) {
    // The key decides, not the text: full-pool lines name different clips but share one key, so
    // only the first is logged.
    if (warned.insert(key).second) Log::Write(line);
}

}  // namespace korvex
