/*
 * Times making one copy of a registered template, tree and components included. The builder is
 * registered under a path, and the timed loop instantiates by that same path. Copies pile up in
 * the engine, so the loop periodically resets it with the clock stopped.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"

namespace korvex {
namespace {

class Marker : public Component {
public:
    void Awake() override { ++awakes; }
    int awakes = 0;
};

// A zombie-like tree: root, body and 18 parts, each part with a component.
GameObject* BuildTwentyObjects(Transform* parent) {
    GameObject* root = GameObject::Create("Zombie", parent);
    root->AddComponent<Marker>();
    // The body gets no Marker, so one tree has 20 objects but 19 markers.
    GameObject* body = GameObject::Create("Body", &root->transform);
    for (int i = 0; i < 18; ++i) {
        GameObject* part = GameObject::Create("Part", &body->transform);
        part->transform.SetLocalPosition({0.1f * i, 0.0f, 0.0f});
        part->AddComponent<Marker>();
    }
    return root;
}

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    Engine::Reset();
    Engine& engine = Engine::Get();
    engine.Templates().Register("Bench/Zombie", &BuildTwentyObjects);
    int made = 0;
    for (auto _ : state) {
        GameObject* zombie = engine.Templates().Instantiate("Bench/Zombie", {1, 0, 1}, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(zombie);
        // Keep the world small: clear it now and then outside the measured work.
        if (++made % 1000 == 0) {
            // Up to 1,000 copies, about 20,000 objects, gather between resets. The template is
            // registered again before timing resumes, since the next pass instantiates it by path.
            state.PauseTiming();
            Engine::Reset();
            engine.Templates().Register("Bench/Zombie", &BuildTwentyObjects);
            state.ResumeTiming();
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
