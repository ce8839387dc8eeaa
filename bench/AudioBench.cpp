#include <benchmark/benchmark.h>

#include "content/SoundLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"

namespace korvex {
namespace {

// The whole clip set is made at start-up; the goal is under 200 ms.
void BM_SynthesiseEveryClip(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        SoundLibrary library;
        samples = 0;
        for (const AudioClipPtr& clip : library.All()) samples += clip->Samples().size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["clipSeconds"] = static_cast<double>(samples) / AudioClip::kSampleRate;
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// A frame's audio work in a busy fight: a full pool of one-shots advancing, a few kills a frame.
void BM_SilentDeviceFrameWithFullPool(benchmark::State& state) {
    AudioDevice device(AudioMode::Silent);
    Synth synth(0.3f);
    synth.Add(Note{.duration = 0.3f});
    const AudioClipPtr clip = synth.Build("splat");
    for (int i = 0; i < device.SourceCount(); ++i) device.PlayOneShot(clip);
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) device.PlayOneShot(clip, {.pitch = 1.0f + 0.1f * static_cast<float>(i)});
        device.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SilentDeviceFrameWithFullPool)->Unit(benchmark::kMicrosecond);

// A shower of bills: every source held by a pooled sound object's voice, a dozen more bills and a
// couple of kills a frame, each of which has to find a voice to take.
void BM_SilentDeviceFrameInABillShower(benchmark::State& state) {
    AudioDevice device(AudioMode::Silent);
    Synth synth(0.5f);
    synth.Add(Note{.duration = 0.5f});
    const AudioClipPtr bill = synth.Build("bill");
    const AudioClipPtr kill = synth.Build("kill");
    for (int i = 0; i < device.SourceCount(); ++i) device.Play(bill);
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) device.Play(bill, {.pitch = 0.5f + 0.1f * static_cast<float>(i)});
        for (int i = 0; i < 2; ++i) device.PlayOneShot(kill);
        device.Update(1.0f / 60.0f);
    }
    state.counters["stolen"] = device.StolenCount();
    state.counters["dropped"] = device.DroppedCount();
}
BENCHMARK(BM_SilentDeviceFrameInABillShower)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
