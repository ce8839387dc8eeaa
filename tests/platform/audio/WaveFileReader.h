#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads the .wav files OpenAL Soft's wave driver writes: 16-bit PCM or 32-bit float, plain or
// extensible format, any channel count. Samples come back interleaved in -1..1.
namespace korvex::wave {

struct WaveData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
    std::string error;  // empty when read
};

inline uint32_t ReadU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline WaveData ReadWaveFile(const std::string& path) {
    WaveData out;
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        out.error = "not a RIFF/WAVE file (" + std::to_string(bytes.size()) + " bytes)";
        return out;
    }
    int format = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = ReadU32(&bytes[at + 4]);
        const size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            format = ReadU16(&bytes[body]);
            out.channels = ReadU16(&bytes[body + 2]);
            out.sampleRate = static_cast<int>(ReadU32(&bytes[body + 4]));
            bits = ReadU16(&bytes[body + 14]);
            // Extensible: the real format is the first two bytes of the sub-format GUID.
            if (format == 0xFFFE && body + 26 <= bytes.size()) format = ReadU16(&bytes[body + 24]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // A writer that never finished leaves the size unset: take what is there.
            const size_t end =
                std::min(bytes.size(), size == 0 || size == 0xFFFFFFFFu ? bytes.size() : body + size);
            if (format == 1 && bits == 16) {
                for (size_t i = body; i + 2 <= end; i += 2)
                    out.samples.push_back(static_cast<int16_t>(ReadU16(&bytes[i])) / 32768.0f);
            } else if (format == 3 && bits == 32) {
                for (size_t i = body; i + 4 <= end; i += 4) {
                    const uint32_t raw = ReadU32(&bytes[i]);
                    float value;
                    std::memcpy(&value, &raw, sizeof value);
                    out.samples.push_back(value);
                }
            } else {
                out.error =
                    "unsupported format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
            }
            return out;
        }
        at = body + size + (size & 1u);
    }
    out.error = "no data chunk";
    return out;
}

/// Averages interleaved channels into one.
inline std::vector<float> Downmix(const WaveData& data) {
    std::vector<float> mono;
    if (data.channels <= 0) return mono;
    for (size_t i = 0; i + data.channels <= data.samples.size(); i += data.channels) {
        float sum = 0.0f;
        for (int c = 0; c < data.channels; ++c) sum += data.samples[i + c];
        mono.push_back(sum / static_cast<float>(data.channels));
    }
    return mono;
}

}  // namespace korvex::wave
