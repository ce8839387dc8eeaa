/*
 * Measures what a frame costs while a large set of coroutines stays suspended: they are started
 * once, before the timed loop, so only the per-frame upkeep is counted.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"

namespace korvex {
namespace {

class Sleeper : public Component {
public:
    // At 1/60 s a frame this wait takes about 60 million frames to come due.
    Sequence SleepLong() { co_await WaitSeconds(1.0e6f); }
};

// A frame in which none of 100,000 waiting sequences is due.
void BM_FrameWith100kWaitingSequences(benchmark::State& state) {
    Engine::Reset();
    Sleeper* sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    for (int i = 0; i < 100000; ++i) sleeper->StartSequence(sleeper->SleepLong());
    Engine& engine = Engine::Get();
    for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
    state.counters["waiting"] = static_cast<double>(engine.Sequences().RunningCount());
    Engine::Reset();
}
BENCHMARK(BM_FrameWith100kWaitingSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
