#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

/// Writes interleaved 16-bit PCM as a plain RIFF/WAVE file. False, with one log line, when the
/// file cannot be written or the sound is longer than a .wav can say (4 GiB).
bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate);

}  // namespace korvex
