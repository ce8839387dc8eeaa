/*
 * Measures the tween manager with 10,000 tweens alive: advancing them by one frame, through the
 * move shortcut and through getter and setter callbacks, and starting and killing a few among
 * them. The advance cases call the manager directly instead of running a whole engine frame, which
 * keeps other frame work out of the figure.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"

namespace korvex {
namespace {

constexpr int kTweenCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<GameObject*> MakeMovers() {
    std::vector<GameObject*> movers;
    movers.reserve(kTweenCount);
    for (int i = 0; i < kTweenCount; ++i) movers.push_back(GameObject::Create("mover"));
    return movers;
}

// One frame's advance of 10,000 running world-position moves (looping, so none ends).
void BM_Advance10kMoveTweens(benchmark::State& state) {
    Engine::Reset();
    for (GameObject* mover : MakeMovers())
        DoMove(mover->transform, {10, 0, 5}, 2.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    TweenManager& tweens = Engine::Get().Tweens();
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    Engine::Reset();
}
BENCHMARK(BM_Advance10kMoveTweens)->Unit(benchmark::kMicrosecond);

// The same through the generic getter / setter path (what colour and fill shortcuts use).
void BM_Advance10kGenericFloatTweens(benchmark::State& state) {
    Engine::Reset();
    // Sized once and never grown: the callbacks below hold references to its elements, which a
    // reallocation would leave dangling. The reset at the end comes before the vector is
    // destroyed.
    std::vector<float> values(kTweenCount, 0.0f);
    for (float& value : values)
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetLoops(-1, LoopType::Yoyo);
    TweenManager& tweens = Engine::Get().Tweens();
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    Engine::Reset();
}
BENCHMARK(BM_Advance10kGenericFloatTweens)->Unit(benchmark::kMicrosecond);

// Killing the three tweens of one object among 10,000 others, and starting them again.
void BM_KillTargetAmong10k(benchmark::State& state) {
    Engine::Reset();
    // Endless loops keep these 10,000 moves alive however many passes run, so the kill always
    // faces the same crowd.
    for (GameObject* mover : MakeMovers()) DoMove(mover->transform, {10, 0, 5}, 2.0f).SetLoops(-1);
    GameObject* target = GameObject::Create("target");
    TweenManager& tweens = Engine::Get().Tweens();
    for (auto _ : state) {
        DoMove(target->transform, {1, 0, 0}, 1.0f);
        DoScale(target->transform, 2.0f, 1.0f);
        DoRotate(target->transform, {0, 90, 0}, 1.0f);
        Tweens::Kill(target);
        // Zero time leaves the other moves where they are. Without this step every pass would
        // leave three more killed slots behind, and later passes would measure a growing list.
        state.PauseTiming();
        tweens.Advance(0.0f, 0.0f);  // recycles the killed slots
        state.ResumeTiming();
    }
    Engine::Reset();
}
BENCHMARK(BM_KillTargetAmong10k)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
