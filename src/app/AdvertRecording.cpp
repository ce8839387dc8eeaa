/*
 * Pairs each captured picture with a fixed number of sound samples, so the two stay in step by
 * count and not by the clock. Pictures go to the recorder as they come, while the sound gathers in
 * one memory buffer until Finish. Finish completes the pictures first, then writes the sound, and
 * has ffmpeg join them only if nothing is missing. The wall clock serves the progress estimate
 * alone.
 */
#include "app/AdvertRecording.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/ExternalProgram.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/WaveFileWriter.h"

namespace korvex {
namespace {

// A loopback rate of 48000 would give 800 samples a frame. A rate that 60 does not divide would
// drop a remainder each frame, and the sound would drift from the picture.
constexpr int kSamplesPerFrame = AudioDevice::kLoopbackRate / AdvertRecording::kFrameRate;
static_assert(kSamplesPerFrame * AdvertRecording::kFrameRate == AudioDevice::kLoopbackRate,
              "every frame must own a whole number of sound samples");

// hardware_concurrency may return 0 when the count is unknown; the lower bound turns the resulting
// -1 into one thread.
int EncoderThreads() {
    // One core stays with the game's own frame loop.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

// ffmpeg reads '%' in an image pattern as a placeholder; the folder's own ones are literal.
std::string FramePattern(const std::filesystem::path& folder) {
    // A folder named "50%" becomes "50%%". The frame number's own placeholder is appended after
    // the escaping, so it stays active.
    std::string escaped;
    for (char c : folder.string()) escaped += c == '%' ? std::string("%%") : std::string(1, c);
    return escaped + "/frame_%05d.png";
}

}  // namespace

// The recorder is built from the member folder, not the moved-from parameter; this relies on
// folder being declared before recorder in the class.
AdvertRecording::AdvertRecording(std::filesystem::path folderPath, int frames)
    : folder(std::move(folderPath)),
      plannedFrames(std::max(frames, 1)),
      started(std::chrono::steady_clock::now()),
      recorder(folder, EncoderThreads()) {
    // Reserves the whole planned length up front, to avoid regrowing a large buffer in
    // mid-recording. The cast comes first so that the product is computed in size_t and not in
    // int.
    sound.reserve(static_cast<size_t>(plannedFrames) * kSamplesPerFrame * AudioDevice::kLoopbackChannels);
}

void AdvertRecording::CaptureFrame(const glm::ivec2& size) {
    recorder.CaptureBackBuffer(size);
    AudioDevice::Get().RenderMix(kSamplesPerFrame, sound);
    ++captured;
    // With 150 frames planned, lines appear at 60, 120 and 150. Counting before this check also
    // keeps PrintProgress from dividing by zero.
    if (captured % kProgressEvery == 0 || captured == plannedFrames) PrintProgress();
}

void AdvertRecording::PrintProgress() {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Mean time per frame so far times the frames left: 60 of 600 done in 30 s gives 0.5 * 540 =
    // 270 s. Running past the plan shows 0, not a negative time.
    const double left = elapsed / captured * std::max(plannedFrames - captured, 0);
    std::printf("record: %d/%d frames, %.0f s left\n", captured, plannedFrames, left);
    std::fflush(stdout);
}

// The sound is written and both failures are reported even when frames are missing; only the
// joining is skipped.
bool AdvertRecording::Finish() {
    const int written = recorder.Finish();
    const std::string audioPath = (folder / "audio.wav").string();
    const bool soundWritten =
        WriteWaveFile(audioPath, sound, AudioDevice::kLoopbackChannels, AudioDevice::kLoopbackRate);
    std::printf("record: %d frames and %s in %s\n", written, soundWritten ? "audio.wav" : "no sound",
                folder.string().c_str());
    if (written != captured)
        std::fprintf(stderr, "korvex: the recording is incomplete: %d of %d frames could not be written (%s)\n",
                     captured - written, captured, recorder.FirstError().c_str());
    if (!soundWritten) std::fprintf(stderr, "korvex: the recording's sound could not be written to %s\n", audioPath.c_str());
    // A clip of missing frames would only hide the failure.
    return written == captured && soundWritten && JoinClip();
}

bool AdvertRecording::JoinClip() const {
    const std::string clip = (folder / "clip.mp4").string();
    // Only the picture input is a pattern, so the audio path goes in unescaped. The frame limit
    // keeps leftover higher-numbered pictures in the folder out of the clip.
    const int status = ExternalProgram::Run({"ffmpeg", "-y", "-loglevel", "error", "-framerate", std::to_string(kFrameRate),
                                   "-i", FramePattern(folder), "-i", (folder / "audio.wav").string(),
                                   "-frames:v", std::to_string(captured), "-c:v", "libx264", "-pix_fmt",
                                   "yuv420p", "-c:a", "aac", "-shortest", clip});
    if (status < 0) {
        std::printf("record: ffmpeg is not installed; the frames and audio.wav are kept, no clip.mp4\n");
        return true;
    }
    if (status != 0) {
        std::fprintf(stderr, "korvex: ffmpeg could not join the clip (status %d); the frames and audio.wav are kept\n",
                     status);
        return false;
    }
    std::printf("record: clip %s\n", clip.c_str());
    return true;
}

}  // namespace korvex
