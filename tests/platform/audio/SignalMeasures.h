#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

// Measures that stand in for listening: loudness, brightness, continuity.
namespace korvex::signal {

inline std::vector<float> ToFloat(const AudioClip& clip) {
    std::vector<float> out(clip.Samples().size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = clip.Samples()[i] / 32767.0f;
    return out;
}

/// Root mean square of samples [first, first + count), clipped to the buffer.
inline float Rms(const std::vector<float>& samples, size_t first = 0, size_t count = SIZE_MAX) {
    const size_t end = std::min(samples.size(), count == SIZE_MAX ? samples.size() : first + count);
    if (first >= end) return 0.0f;
    double sum = 0.0;
    for (size_t i = first; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(end - first)));
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

/// Sign changes per second over [first, first + count): about twice the dominant frequency.
inline float ZeroCrossingsPerSecond(const std::vector<float>& samples, size_t first = 0,
                                    size_t count = SIZE_MAX) {
    const size_t end = std::min(samples.size(), count == SIZE_MAX ? samples.size() : first + count);
    if (end <= first + 1) return 0.0f;
    int crossings = 0;
    for (size_t i = first + 1; i < end; ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    return crossings * static_cast<float>(AudioClip::kSampleRate) / static_cast<float>(end - first);
}

/// The loudest RMS over consecutive windows of `window` samples.
inline float LoudestWindowRms(const std::vector<float>& samples, size_t window) {
    float loudest = 0.0f;
    for (size_t first = 0; first < samples.size(); first += window)
        loudest = std::max(loudest, Rms(samples, first, window));
    return loudest;
}

/// The largest step between neighbouring samples.
inline float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

inline size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate));
}

}  // namespace korvex::signal
