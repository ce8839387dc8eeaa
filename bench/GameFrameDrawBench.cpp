// What a whole game frame asks of the GPU: the draw calls and triangles the renderer's own counts
// give while the autopilot plays a world (the headless renderer batches exactly as a window's does).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FreshGame.h"
#include "app/Autopilot.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/Graphics.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_GameFrameDrawCallsAndTriangles(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    bench::FreshGame(world, world);
    bench::LoadWithAutopilot();
    Engine& engine = Engine::Get();
    for (int i = 0; i < bench::kIntoTheZombiesFrames; ++i) engine.RunFrame(kFrame);
    double drawCalls = 0.0;
    double triangles = 0.0;
    uint32_t mostDrawCalls = 0;
    for (auto _ : state) {
        engine.RunFrame(kFrame);
        const RenderStats& stats = Graphics::Get().GetRenderer().Stats();
        drawCalls += stats.drawCalls;
        triangles += static_cast<double>(stats.triangles);
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["drawCalls"] = drawCalls / frames;
    state.counters["maxDrawCalls"] = mostDrawCalls;
    state.counters["triangles"] = triangles / frames;
    Engine::Reset();
}
BENCHMARK(BM_GameFrameDrawCallsAndTriangles)
    ->Arg(0)
    ->Arg(9)
    ->ArgName("world")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

}  // namespace
}  // namespace korvex
