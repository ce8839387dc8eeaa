#pragma once
#include <string>

#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {

/// A vehicle controller that never wakes (no model, no per-frame step) but stacks, stashes and
/// boosts for real, bound to the catalogue's bank and cart cells. It is the instance while it lives.
class DormantVehicle {
public:
    static constexpr const char* kBillTemplate = "Test/Stacked Bill";

    DormantVehicle() {
        Engine::Get().Templates().Register(
            kBillTemplate, [](Transform* parent) { return GameObject::Create("Stacked Bill", parent); });
        object = GameObject::Create("Dormant Vehicle");
        object->SetActive(false);
        controller = object->AddComponent<KorvexController>();
        GameCells& cells = GameCells::Get();
        controller->cashInBank = &cells.cashInBank;
        controller->cashInCart = &cells.cashInCart;
        controller->moneyFull = &cells.moneyFull;
        controller->korvexCapacityLevel = &cells.korvexCapacityLevel;
        controller->moneyVacuumRadiuses = {5.0f};
        KorvexController::instance = controller;
    }
    ~DormantVehicle() {
        if (KorvexController::instance == controller) KorvexController::instance = nullptr;
    }
    DormantVehicle(const DormantVehicle&) = delete;
    DormantVehicle& operator=(const DormantVehicle&) = delete;

    /// Puts `count` bills on the stack without syncing `cashInCart`.
    void Stack(int count) {
        for (int i = 0; i < count; ++i)
            controller->stackedCash.push_back(
                Engine::Get().Pool().Take(kBillTemplate, object->transform.Position()));
    }
    int Stacked() const { return controller->StackedCashCount(); }

    GameObject* object = nullptr;
    KorvexController* controller = nullptr;
};

}  // namespace korvex::test
