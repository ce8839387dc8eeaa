// The navigation rebake around the vehicle in the first world: the sections near the vehicle
// emptied, the surface around it put back, and at the clear the sections put back, a few tiles a
// frame. A cycle's total and its dearest frame are what a charger's attack costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "FreshGame.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "levels/RebakeNavMeshes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

RebakeNavMeshes* LoadedFirstWorld() {
    Log::SetEcho(false);
    bench::FreshGame();
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(kFrame);
    for (GameObject* object : Engine::Get().Objects())
        if (auto* rebake = object->GetComponent<RebakeNavMeshes>()) return rebake;
    return nullptr;
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

struct FrameCost {
    double wall = 0.0;  // milliseconds, preemption on a busy machine included
    double cpu = 0.0;   // milliseconds of this thread's own work
};

/// One frame's share of the work: the call (if any), then the surface's per-frame step.
template <class Call>
FrameCost TimedFrame(NavSurface& surface, Call call) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    call();
    surface.Update();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ThreadCpuMilliseconds() - cpuStart};
}

// Arg 0: the vehicle inside the suburb; arg 1: on the main road between the farm and the suburb.
void BM_RebakeAroundTheVehicle(benchmark::State& state) {
    RebakeNavMeshes* rebake = LoadedFirstWorld();
    if (!rebake || !KorvexController::instance) {
        state.SkipWithError("no rebake or vehicle in the game scene");
        return;
    }
    const glm::vec3 spot = state.range(0) == 0 ? glm::vec3(66.0f, 0.0f, 86.0f) : glm::vec3(0.0f, 0.0f, 86.0f);
    KorvexController::instance->transform().SetPosition(spot);
    NavSurface& surface = *NavigationService::Get().Surface();
    double worstWall = 0.0, worstCpu = 0.0, total = 0.0;
    int frames = 0;
    size_t emptied = 0;
    for (auto _ : state) {
        double cycle = 0.0;
        auto frame = [&](auto call) {
            const FrameCost cost = TimedFrame(surface, call);
            worstWall = std::max(worstWall, cost.wall);
            worstCpu = std::max(worstCpu, cost.cpu);
            cycle += cost.wall;
            ++frames;
        };
        frame([&] { rebake->RebakeNavMeshNow(); });
        emptied = rebake->navMeshSurfaces.size();
        while (surface.RestoresPending()) frame([] {});
        frame([&] { rebake->ClearNavMesh(); });
        while (surface.RestoresPending()) frame([] {});
        total += cycle;
        state.SetIterationTime(cycle / 1000.0);
    }
    const double cycles = static_cast<double>(state.iterations());
    state.counters["cycle_ms"] = total / cycles;
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["worst_frame_wall_ms"] = worstWall;
    state.counters["frames_per_cycle"] = frames / cycles;
    state.counters["sections_emptied"] = static_cast<double>(emptied);
    Engine::Reset();
}
BENCHMARK(BM_RebakeAroundTheVehicle)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvex
