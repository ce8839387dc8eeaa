#pragma once
#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/TemplateRegistry.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {

/// A fresh engine, fresh cells, a joystick steered through the gamepad stick (no dead zone, so the
/// injected axes are the axes read), and a detached vehicle-controller stand-in whose fields a test
/// sets (the real controller builds models on Awake).
class VehicleFixture : public EngineFixture {
protected:
    struct StepCounter : Component {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        Input::Get().SetGamepadDeadzone(0.0f);
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        joystick->usePointer = false;
        joystick->useKeys = false;
        steps = GameObject::Create("Step Counter")->AddComponent<StepCounter>();
    }
    void TearDown() override {
        if (KorvexController::instance == &vehicleStandIn) KorvexController::instance = nullptr;
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    /// The stick is read in the next frame's Input phase.
    void Stick(const glm::vec2& axes) { Input::Get().InjectAxes(axes); }
    /// Runs frames until `count` more physics steps have run (frames of 1/60 s, steps of 0.02 s).
    void PhysicsSteps(int count) {
        const int until = steps->count + count;
        while (steps->count < until) Frames(1);
    }
    /// A dynamic body without gravity, so tests see only what the code writes.
    static Rigidbody* FloatingBody(GameObject& object) {
        auto* body = object.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }
    void UseVehicleStandIn() { KorvexController::instance = &vehicleStandIn; }

    GameCells& cells = GameCells::Get();
    Joystick* joystick = nullptr;
    StepCounter* steps = nullptr;
    KorvexController vehicleStandIn;
};

}  // namespace korvex::test
