/*
 * Assembles a 44-byte header in memory, then writes it and the samples to the file. Sizes are
 * checked before the file is opened, so a rejected sound leaves an existing file untouched. A
 * write that fails midway can leave a partial file behind.
 */
#include "platform/audio/WaveFileWriter.h"

#include <bit>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/Log.h"

namespace korvex {
namespace {

// Emits the lowest byte first, as RIFF requires, whatever the machine's own byte order.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
// The array size admits only four-letter literals; their terminating zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate) {
    constexpr uint64_t kHeaderBytes = 36;
    const uint64_t dataBytes = samples.size() * sizeof(int16_t);
    if (channels < 1 || sampleRate < 1 || dataBytes + kHeaderBytes > std::numeric_limits<uint32_t>::max()) {
        Log::Write("WaveFile: cannot describe " + std::to_string(samples.size()) + " samples in " + path);
        return false;
    }
    std::vector<uint8_t> header;
    PutTag(header, "RIFF");
    // Counts all that follows this field: 100 samples take 200 bytes, giving 236.
    PutU32(header, static_cast<uint32_t>(kHeaderBytes + dataBytes));
    PutTag(header, "WAVE");
    PutTag(header, "fmt ");
    PutU32(header, 16);
    PutU16(header, 1);  // PCM
    PutU16(header, static_cast<uint16_t>(channels));
    PutU32(header, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(header, static_cast<uint32_t>(sampleRate * channels * sizeof(int16_t)));
    PutU16(header, static_cast<uint16_t>(channels * sizeof(int16_t)));
    PutU16(header, 16);
    PutTag(header, "data");
    PutU32(header, static_cast<uint32_t>(dataBytes));

    // unique_ptr skips its deleter on null, so a failed fopen never reaches fclose.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    static_assert(std::endian::native == std::endian::little, "samples go out as the machine holds them");
    const bool written = file && std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
                         std::fwrite(samples.data(), sizeof(int16_t), samples.size(), file.get()) == samples.size();
    if (!written) Log::Write("WaveFile: cannot write " + path);
    return written;
}

}  // namespace korvex
