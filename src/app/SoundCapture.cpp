/*
 * Gathers a run's audio and two per-frame readings in memory, then writes them out at the end.
 * CaptureFrame grows the speed and zombie lists together and Finish pairs them by index, so row i
 * of the table describes captured frame i, counted from 0.
 */
#include "app/SoundCapture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/HeadlessLoop.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/WaveFileWriter.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "weapons/DetectZombiesTouchingFront.h"

namespace korvex {
namespace {

// Adding 0.5 before the cast rounds to the nearest sample: a product just under 735 would
// otherwise be cut to 734 in every frame.
constexpr int kSamplesPerFrame = static_cast<int>(AudioDevice::kLoopbackRate * HeadlessLoop::kFrameTime + 0.5f);

int ZombiesOnTheBlades() {
    const DetectZombiesTouchingFront* front = DetectZombiesTouchingFront::instance;
    if (!front) return 0;
    return static_cast<int>(std::count_if(front->zombies.begin(), front->zombies.end(),
                                          [](const Ref<GameObject>& zombie) { return zombie.Get() != nullptr; }));
}

}  // namespace

SoundCapture::SoundCapture(std::string wavePath) : path(std::move(wavePath)) {}

void SoundCapture::CaptureFrame() {
    AudioDevice::Get().RenderMix(kSamplesPerFrame, sound);
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    // Without a vehicle a zero is still stored; skipping it would shift later speeds against the
    // touching counts.
    speeds.push_back(driving ? driving->forwardVelocity : 0.0f);
    touching.push_back(ZombiesOnTheBlades());
}

bool SoundCapture::Finish() const {
    if (!WriteWaveFile(path, sound, AudioDevice::kLoopbackChannels, AudioDevice::kLoopbackRate)) {
        std::fprintf(stderr, "korvex: could not write the sound capture %s\n", path.c_str());
        return false;
    }
    std::ofstream frames(path + ".frames.csv", std::ios::trunc);
    frames << "frame,speed,touching\n";
    for (size_t i = 0; i < speeds.size(); ++i) frames << i << ',' << speeds[i] << ',' << touching[i] << '\n';
    // A failed open leaves the stream failed through the writes, so this test catches it too.
    if (!frames) {
        std::fprintf(stderr, "korvex: could not write %s.frames.csv\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace korvex
