#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/FrameRecorder.h"

namespace korvex {

/// A recording for an advert: every frame as a numbered PNG, the game's sound mixed into
/// "audio.wav", then, when ffmpeg is installed, both joined into "clip.mp4" (H.264, 60 fps).
/// Frames advance at the fixed 1/60 s step, so each one owns exactly 1/60 s of sound.
class AdvertRecording {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kProgressEvery = 60;  // frames between progress lines

    /// `folder` exists and is writable; `frames` is the planned length, for the progress line.
    AdvertRecording(std::filesystem::path folder, int frames);

    /// After the frame is drawn, before it is shown: queues its picture and mixes its sound.
    void CaptureFrame(const glm::ivec2& size);
    /// Writes the frames and the sound out and joins the clip; false when a frame, the sound or an
    /// installed ffmpeg failed (a missing ffmpeg is not a failure: the frames stay).
    bool Finish();

    /// Interleaved stereo samples mixed so far.
    const std::vector<int16_t>& Sound() const { return sound; }

private:
    void PrintProgress();
    /// True when joined, or when ffmpeg is not installed (said in one line).
    bool JoinClip() const;

    std::filesystem::path folder;
    int plannedFrames;
    int captured = 0;
    std::chrono::steady_clock::time_point started;
    FrameRecorder recorder;
    std::vector<int16_t> sound;
};

}  // namespace korvex
