/*
 * Times one take and return of a small pooled effect. The template is registered on the engine
 * after its reset, and one instance is prewarmed, which is enough because each iteration returns
 * the effect before the next takes it.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"

namespace korvex {
namespace {

constexpr const char* kEffect = "Bench/Effect";
constexpr int kEffectParts = 5;

class Spin : public Component {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

void RegisterEffect() {
    Engine::Get().Templates().Register(kEffect, [](Transform* parent) {
        GameObject* root = GameObject::Create("Effect", parent);
        root->AddComponent<Spin>();
        // Counting starts at 1 because the root is itself one of the five objects, leaving four
        // children.
        for (int i = 1; i < kEffectParts; ++i) GameObject::Create("Part", &root->transform);
        return root;
    });
}

// Taking a pooled five-object effect and returning it at once: the reuse path.
void BM_TakeAndReturn(benchmark::State& state) {
    Engine::Reset();
    RegisterEffect();
    ObjectPool& pool = Engine::Get().Pool();
    // Keeps the first build of the effect out of the timed loop.
    pool.Prewarm(kEffect, 1);
    for (auto _ : state) {
        GameObject* effect = pool.Take(kEffect, {1, 0, 2});
        pool.Return(effect);
    }
    Engine::Reset();
}
BENCHMARK(BM_TakeAndReturn)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace korvex
