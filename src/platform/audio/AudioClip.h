#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvex {

/// A named sound: mono 16-bit PCM at `kSampleRate`. Immutable once made; shared by every source that
/// plays it (a playing voice keeps its clip alive). The device uploads it to an OpenAL buffer on first
/// play, so a clip costs nothing on a silent device.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// `priority`: how much the clip matters when every source is busy; a play may take the voice of
    /// a clip of the same or a lower priority, never of a higher one. 0 is the least.
    AudioClip(std::string name, std::vector<int16_t> samples, int priority = 0);
    /// The same sound under another priority and voice limit (the samples are copied).
    AudioClip(const AudioClip& sound, int priority, int maxVoices = 0);

    const std::string& Name() const { return name; }
    int Priority() const { return priority; }
    /// Most voices of this clip sounding at once; a play past it takes the oldest one's source. 0 = no limit.
    int MaxVoices() const { return maxVoices; }
    const std::vector<int16_t>& Samples() const { return samples; }
    int SampleCount() const { return static_cast<int>(samples.size()); }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }

private:
    std::string name;
    std::vector<int16_t> samples;
    int priority = 0;
    int maxVoices = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace korvex
