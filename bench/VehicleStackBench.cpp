// A frame of the vehicle at its busiest for cash: a full stack of 200 flashing bills and 300 bills
// lying within the attraction radius, frozen until the stack has room again. Budget: 0.3 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/vehicles/DrivingContent.h"
#include "content/vehicles/MoneyVacuumContent.h"
#include "content/vehicles/VehicleContent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStackedBills = 200;
constexpr int kLyingBills = 300;
constexpr int kBillsPerStack = 100;  // two anchors on the level-0 car: a stack of exactly 200
constexpr float kLyingWithin = 5.0f;  // metres from the vehicle, inside the level-0 radius
constexpr double kWarmUpSeconds = 1.0;  // past the bills' pick-up delay

class VehicleWithCash {
public:
    VehicleWithCash() {
        Engine::Reset();
        Random::Seed(11);
        KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells& cells = GameCells::Get();
        cells.Reload();
        RegisterVehicleTemplates();
        RegisterEffectTemplates();
        GameObject::Create("Joystick")->AddComponent<Joystick>();

        GameObject* vehicle = GameObject::Create("Vehicle");
        auto* body = vehicle->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        {
            BuildScope build;
            AddDrivingController(*vehicle, *body);
            const MoneyVacuumParts vacuum = BuildMoneyVacuum(*vehicle, cells);
            controller = AddKorvexController(*vehicle, *body, cells, {nullptr, nullptr, nullptr, vacuum.sphere, nullptr}).controller;
            controller->originalStackMaxAmount = kBillsPerStack;
            WireKorvexControllerEvents(*controller, cells);
        }
        for (int i = 0; i < kStackedBills; ++i) controller->AddCashToStack();

        for (int i = 0; i < kLyingBills; ++i) {
            const float angle = Random::Range(0.0f, 6.2831853f);
            const float radius = Random::Range(1.0f, kLyingWithin);
            // The pickup template carries its own catch volume and flight.
            Engine::Get().Pool().Take(EffectPaths::kCashPickup, {radius * std::cos(angle), 0.2f, radius * std::sin(angle)});
        }
        Run(kWarmUpSeconds);
    }
    ~VehicleWithCash() {
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Engine::Get().RunFrame(kFrame);
    }

    KorvexController* controller = nullptr;
};

void BM_VehicleFrameFullStack200Lying300(benchmark::State& state) {
    VehicleWithCash scene;
    for (auto _ : state) Engine::Get().RunFrame(kFrame);
    state.counters["stacked"] = static_cast<double>(scene.controller->StackedCashCount());
    state.counters["flashing"] = scene.controller->cashFlashingRed ? 1.0 : 0.0;
}
BENCHMARK(BM_VehicleFrameFullStack200Lying300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace korvex
