#include <benchmark/benchmark.h>

#include <cmath>

#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/vehicles/DrivingContent.h"
#include "content/vehicles/MoneyVacuumContent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/FollowTargetWithEasing.h"
#include "vehicle/KorvexController.h"
#include "vehicle/MoneyVacuum.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {
namespace {

constexpr const char* kBill = "Bench/Bill";
constexpr int kBills = 300;
constexpr float kFrame = 1.0f / 60.0f;

// A driving vehicle with its money attractor and 300 bills lying inside its sphere, with the stack
// full: either flashing (every bill frozen in place) or just past the flashing (each bill checks its
// distance every 0.03 s, the sphere pulls none while `moneyFull` holds).
void RunPickups(benchmark::State& state, bool stackFull) {
    Engine::Reset();
    CellStores::ResetAll();
    GameCells& cells = GameCells::Get();
    cells.Reload();
    Engine::Get().Templates().Register(kBill, [](Transform* parent) {
        GameObject* bill = GameObject::Create("Bill", parent);
        bill->SetTag("Money");
        bill->AddComponent<SphereCollider>()->SetTrigger(true);
        auto* follow = bill->AddComponent<FollowTargetWithEasing>();
        follow->delayToStartFollowing = 0.0f;
        return bill;
    });
    KorvexController vehicleState;  // stands in for the controller: only its flags are read
    vehicleState.cashFlashingRed = stackFull;
    vehicleState.currentCollectRadius = stackFull ? 12.0f : 0.5f;
    KorvexController::instance = &vehicleState;
    cells.moneyFull.SetValue(true);

    Input::Get().SetGamepadDeadzone(0.0f);
    GameObject::Create("Joystick")->AddComponent<Joystick>();
    GameObject* vehicle = GameObject::Create("Vehicle");
    auto* body = vehicle->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    AddDrivingController(*vehicle, *body)->targetSpeed = 2.0f;
    BuildMoneyVacuum(*vehicle, cells).sphere->SetRadius(12.0f);
    for (int i = 0; i < kBills; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = 2.0f + 8.0f * std::sqrt(static_cast<float>(i) / kBills);
        Engine::Get().Pool().Take(kBill, {radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    Input::Get().InjectAxes({0.3f, 0.2f});
    for (int i = 0; i < 30; ++i) Engine::Get().RunFrame(kFrame);  // past the delays and first contacts

    for (auto _ : state) Engine::Get().RunFrame(kFrame);

    KorvexController::instance = nullptr;
    Input::Get().InjectAxes({0.0f, 0.0f});
    Engine::Reset();
    CellStores::ResetAll();
    cells.Reload();
}

void BM_FrameWith300BillsFrozenByAFullStack(benchmark::State& state) { RunPickups(state, true); }
BENCHMARK(BM_FrameWith300BillsFrozenByAFullStack)->Unit(benchmark::kMicrosecond);

void BM_FrameWith300BillsCheckingTheirDistance(benchmark::State& state) { RunPickups(state, false); }
BENCHMARK(BM_FrameWith300BillsCheckingTheirDistance)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
