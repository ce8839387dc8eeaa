#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace korvex {

/// A headless run's sound track: each frame mixes one frame's worth of the loopback device's stereo
/// output, and notes how fast the vehicle went and how many zombies were on its blades, so a check
/// can find the engine and the saws in the mix. `Finish` writes FILE (16-bit stereo .wav) and
/// FILE.frames.csv ("frame,speed,touching", metres per second and zombies).
class SoundCapture {
public:
    explicit SoundCapture(std::string wavePath);
    /// After each frame.
    void CaptureFrame();
    /// Writes both files; false (with one line on stderr) when one could not be written.
    bool Finish() const;

private:
    std::string path;
    std::vector<int16_t> sound;
    std::vector<float> speeds;
    std::vector<int> touching;
};

}  // namespace korvex
