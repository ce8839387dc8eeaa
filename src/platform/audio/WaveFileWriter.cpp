/*
 * Builds the 44-byte RIFF/WAVE header in memory with small byte-appending helpers, then writes it
 * and the raw samples through one CheckedFile. The limits are checked first, so a refused call
 * returns before the file object exists.
 */
#include "platform/audio/WaveFileWriter.h"

#include <bit>
#include <limits>

#include "platform/CheckedFile.h"
#include "platform/Log.h"

namespace korvex {
namespace {

// Lowest byte first, as RIFF wants: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
// A four-letter literal is five chars long; its closing zero is left out.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate) {
    // What the RIFF size counts besides the samples: 4 for WAVE, 8 + 16 for the fmt chunk, 8 for
    // the data chunk's tag and size.
    constexpr uint64_t kHeaderBytes = 36;
    const uint64_t dataBytes = samples.size() * sizeof(int16_t);
    if (channels < 1 || sampleRate < 1 || dataBytes + kHeaderBytes > std::numeric_limits<uint32_t>::max()) {
        Log::Write("WaveFile: cannot describe " + std::to_string(samples.size()) + " samples in " + path);
        return false;
    }
    std::vector<uint8_t> header;
    PutTag(header, "RIFF");
    PutU32(header, static_cast<uint32_t>(kHeaderBytes + dataBytes));
    PutTag(header, "WAVE");
    PutTag(header, "fmt ");
    PutU32(header, 16);
    PutU16(header, 1);  // PCM
    PutU16(header, static_cast<uint16_t>(channels));
    PutU32(header, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44,100 Hz stereo gives 176,400 and 4.
    PutU32(header, static_cast<uint32_t>(sampleRate * channels * sizeof(int16_t)));
    PutU16(header, static_cast<uint16_t>(channels * sizeof(int16_t)));
    PutU16(header, 16);
    PutTag(header, "data");
    PutU32(header, static_cast<uint32_t>(dataBytes));

    static_assert(std::endian::native == std::endian::little, "samples go out as the machine holds them");
    CheckedFile file(path);
    file.Write(header);
    file.Write({reinterpret_cast<const uint8_t*>(samples.data()), static_cast<size_t>(dataBytes)});
    const bool written = file.Close();
    if (!written) Log::Write("WaveFile: " + file.Error());
    return written;
}

}  // namespace korvex
