// CPU cost of building and submitting a crowded frame in the headless renderer: the goal is at
// most 2 ms for 5,000 zombies, each with its own colour, in at most 20 draw calls.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace korvex {
namespace {

constexpr int kZombies = 5000;
constexpr float kSpacing = 0.8f;  // metres between zombies on the grid

// About the size and triangle count of a zombie model: body, head, two arms, two legs.
MeshData ZombieMesh() {
    MeshBuilder builder;
    builder.RoundedBox({0.5f, 0.6f, 0.3f}, 0.06f, 1, MeshPart::At({0, 1.05f, 0}));
    builder.RoundedBox({0.36f, 0.36f, 0.36f}, 0.06f, 1, MeshPart::At({0, 1.58f, 0}));
    for (float side : {-1.0f, 1.0f}) {
        builder.Box({0.14f, 0.6f, 0.14f},
                    MeshPart::At({0.32f * side, 1.1f, -0.15f}, {-70, 0, 0}).Swing(0.3f * side, 1.3f));
        builder.Box({0.18f, 0.75f, 0.18f}, MeshPart::At({0.12f * side, 0.375f, 0}).Swing(0.5f * side, 0.75f));
    }
    return builder.Build();
}

glm::vec3 GridPosition(int i) { return {(i % 100) * kSpacing - 40.0f, 0.0f, (i / 100) * kSpacing}; }

CameraView OverTheCrowd() {
    CameraView camera;
    camera.position = {0, 45, -30};
    camera.rotation = glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
    return camera;
}

void Report(benchmark::State& state, const RenderStats& stats) {
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["batches"] = stats.batches;
    state.counters["instances"] = stats.instances;
}

// The renderer alone: a model matrix and colours per zombie, submitted and batched.
void BM_HeadlessFrameOf5000ColouredZombies(benchmark::State& state) {
    MeshLibrary meshes;
    const MeshId zombie = meshes.Register("Zombie", ZombieMesh());
    Renderer renderer(meshes);
    Random::Seed(3);
    std::vector<glm::vec4> colors;
    for (int i = 0; i < kZombies; ++i)
        colors.emplace_back(Random::Range(0.0f, 1.0f), 0.8f, Random::Range(0.0f, 1.0f), 1);
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 1.0f / 60.0f;
        renderer.BeginFrame(OverTheCrowd());
        DrawItem item;
        item.mesh = zombie;
        for (int i = 0; i < kZombies; ++i) {
            item.model =
                glm::rotate(glm::translate(glm::mat4(1.0f), GridPosition(i)), phase + i, glm::vec3(0, 1, 0));
            item.colors.base = colors[static_cast<size_t>(i)];
            item.animationPhase = phase + static_cast<float>(i) * 0.1f;
            renderer.Submit(item);
        }
        renderer.EndFrame();
    }
    Report(state, renderer.Stats());
}
BENCHMARK(BM_HeadlessFrameOf5000ColouredZombies)->Unit(benchmark::kMicrosecond);

// The whole render hook: walking 5,000 mesh renderer components with their own materials.
void BM_RenderHookOver5000ZombieComponents(benchmark::State& state) {
    Engine::Reset();
    Graphics& graphics = Graphics::Get();
    const MeshId zombie = graphics.Meshes().Register("Zombie", ZombieMesh());
    GameObject* eye = GameObject::Create("Main Camera");
    const CameraView view = OverTheCrowd();
    eye->transform.SetPositionAndRotation(view.position, view.rotation);
    eye->AddComponent<Camera>();
    auto skin = Material::Make();
    std::vector<Transform*> bodies;
    Random::Seed(4);
    for (int i = 0; i < kZombies; ++i) {
        GameObject* body = GameObject::Create("Zombie");
        body->transform.SetPosition(GridPosition(i));
        auto* renderer = body->AddComponent<MeshRenderer>(zombie, skin);
        renderer->Material().SetColor({Random::Range(0.0f, 1.0f), 0.8f, 0.3f, 1});
        bodies.push_back(&body->transform);
    }
    const bool moving = state.range(0) != 0;
    float step = 0.0f;
    for (auto _ : state) {
        if (moving) {
            // Every zombie walks a little, so every world matrix is recomputed inside the walk.
            state.PauseTiming();
            step += 0.01f;
            for (size_t i = 0; i < bodies.size(); ++i)
                bodies[i]->SetPosition(GridPosition(static_cast<int>(i)) + glm::vec3(0, 0, step));
            state.ResumeTiming();
        }
        graphics.RenderFrame();
    }
    Report(state, graphics.GetRenderer().Stats());
    Engine::Reset();
}
BENCHMARK(BM_RenderHookOver5000ZombieComponents)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("moving")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
