#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavSurface.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

glm::vec3 RandomPoint(float halfSize) {
    return {Random::Range(-halfSize, halfSize), 0.0f, Random::Range(-halfSize, halfSize)};
}

/// A square level of `size` metres with `boxes` crates and walls scattered over it.
NavGeometry ScatteredLevel(float size, int boxes) {
    NavGeometry geometry;
    const float half = size * 0.5f;
    geometry.AddGround(-half, -half, half, half);
    for (int i = 0; i < boxes; ++i) {
        NavBox box;
        box.center = RandomPoint(half - 5.0f);
        box.halfExtents = {Random::Range(0.5f, 3.0f), 1.5f, Random::Range(0.5f, 3.0f)};
        box.center.y = box.halfExtents.y;
        box.rotation = glm::angleAxis(Random::Range(0.0f, 3.1415926f), glm::vec3(0, 1, 0));
        geometry.AddBox(box);
    }
    return geometry;
}

// A frame of the awake horde: every agent walking, a sixtieth of them picking a new target.
void BM_CrowdUpdate(benchmark::State& state) {
    Log::SetEcho(false);
    Random::Seed(7);
    const int agents = static_cast<int>(state.range(0));
    NavSurface surface;
    surface.Build(ScatteredLevel(100.0f, 20));
    NavCrowd crowd(surface, agents);
    std::vector<NavAgentId> ids;
    for (int i = 0; i < agents; ++i) {
        ids.push_back(crowd.AddAgent(RandomPoint(45.0f), NavAgentParams{}));
        crowd.SetDestination(ids.back(), RandomPoint(45.0f));
    }
    // Let the first paths settle so the timing is of walking, not of the opening search burst.
    for (int i = 0; i < 120; ++i) crowd.Update(kFrame);
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < agents / 60 + 1; ++i) {
            crowd.SetDestination(ids[next], RandomPoint(45.0f));
            next = (next + 1) % ids.size();
        }
        surface.Update();
        crowd.Update(kFrame);
    }
    state.SetLabel(std::to_string(agents) + " agents");
}
BENCHMARK(BM_CrowdUpdate)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Level load: a 200 x 200 m level with 100 boxes in its geometry.
void BM_SurfaceBuild(benchmark::State& state) {
    Log::SetEcho(false);
    Random::Seed(11);
    const NavGeometry level = ScatteredLevel(200.0f, 100);
    for (auto _ : state) {
        NavSurface surface;
        benchmark::DoNotOptimize(surface.Build(level));
    }
}
BENCHMARK(BM_SurfaceBuild)->Unit(benchmark::kMillisecond);

// The same level, but the 100 blockers arrive as run-time obstacles after the build.
void BM_SurfaceBuildThen100Obstacles(benchmark::State& state) {
    Log::SetEcho(false);
    Random::Seed(11);
    const NavGeometry ground = ScatteredLevel(200.0f, 0);
    std::vector<NavObstacle> crates;
    for (int i = 0; i < 100; ++i)
        crates.push_back(NavObstacle::Box(RandomPoint(95.0f) + glm::vec3(0, 1, 0),
                                          {Random::Range(0.5f, 3.0f), 1.0f, Random::Range(0.5f, 3.0f)},
                                          Random::Range(0.0f, 3.1415926f)));
    for (auto _ : state) {
        NavSurface surface;
        surface.Build(ground);
        for (const NavObstacle& crate : crates) surface.AddObstacle(crate);
        surface.FlushObstacles();
    }
}
BENCHMARK(BM_SurfaceBuildThen100Obstacles)->Unit(benchmark::kMillisecond);

// One crate dropped and later removed at run time: the tiles it touches are rebuilt.
void BM_ObstacleAddAndRemove(benchmark::State& state) {
    Log::SetEcho(false);
    Random::Seed(13);
    NavSurface surface;
    surface.Build(ScatteredLevel(200.0f, 100));
    for (auto _ : state) {
        const NavObstacleId crate = surface.AddObstacle(NavObstacle::Box({10, 1, 10}, {1, 1, 1}));
        surface.FlushObstacles();
        surface.RemoveObstacle(crate);
        surface.FlushObstacles();
    }
}
BENCHMARK(BM_ObstacleAddAndRemove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
