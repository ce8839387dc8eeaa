/*
 * Tests the parts that make the vehicle look alive, each on a few bare objects instead of a full
 * model: wheels, body shake, the sideways speed parameter and the body material. A test sets the
 * input directly, as a field, a cell or a stick axis, runs frames and reads the resulting
 * transform, animator value or material. Expected numbers rest on frames of 1/60 s. The stick is
 * read in the next frame, so a check right after Stick would see the old axes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleTestSupport.h"
#include "cells/components/DataListeners.h"
#include "content/vehicles/DrivingContent.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/GetVelocity.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "vehicle/ShakeVehicleController.h"
#include "vehicle/SteeringMath.h"
#include "vehicle/TireController.h"
#include "vehicle/UpdateMaterialBasedOnSpeed.h"
#include "levels/WorldVehiclePaints.h"
#include "vehicle/UpdateTireRotationBasedOnJoystick.h"

namespace korvex::test {
namespace {

// Brings the heading into -180 to 180 so that turns to the left compare as negative numbers: 350
// becomes -10.
float LocalHeading(const GameObject& object) {
    float heading = object.transform.LocalEulerAngles().y;
    return heading > 180.0f ? heading - 360.0f : heading;
}

// ---- Front wheels and wheel spin

struct SteeringCase {
    float steeringAngle;
    float wheelAngle;
};

class FrontWheelAngle : public ::testing::TestWithParam<SteeringCase> {};

// The sign flips and the limit applies after the division: -45 gives 15, while 500 would give
// about -167 and is held at -30.
TEST_P(FrontWheelAngle, IsMinusAThirdOfTheSteeringAngleWithinThirtyDegrees) {
    EXPECT_NEAR(TireController::FrontWheelAngle(GetParam().steeringAngle), GetParam().wheelAngle, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, FrontWheelAngle,
                         ::testing::Values(SteeringCase{0, 0}, SteeringCase{-45, 15}, SteeringCase{60, -20},
                                           SteeringCase{-90, 30}, SteeringCase{500, -30},
                                           SteeringCase{-1000, 30}));

class Wheels : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        GameObject* vehicle = GameObject::Create("Vehicle");
        driving = vehicle->AddComponent<PlayerTopDownDrivingController>();
        driving->canWalk = false;  // the test sets the steering state itself
        front = GameObject::Create("Front Tire", &vehicle->transform);
        // A tilt of its own on the front wheel, so a test can tell whether steering overwrites the
        // whole rotation or just the heading.
        front->transform.SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
        wheel = GameObject::Create("Wheel", &vehicle->transform);
        tires = AddTireController(*vehicle, {front}, {wheel});
    }
    PlayerTopDownDrivingController* driving = nullptr;
    GameObject* front = nullptr;
    GameObject* wheel = nullptr;
    TireController* tires = nullptr;
};

TEST_F(Wheels, FrontWheelsTurnTowardTheSteeringAngleAtTheTurningRate) {
    driving->steeringAngle = -90.0f;  // full lock to the right: +30 degrees
    Frames(1);
    // After a single frame the wheel has covered one sixtieth of its turning rate, which shows
    // that it moves gradually instead of jumping. A second later it must rest at 30 without
    // overshooting.
    EXPECT_NEAR(LocalHeading(*front), tires->turningRate / 60.0f, 0.05f);
    Seconds(1.0);
    EXPECT_NEAR(LocalHeading(*front), 30.0f, 0.05f);
    EXPECT_NEAR(front->transform.LocalEulerAngles().x, 10.0f, 0.05f);  // its own tilt is kept
}

TEST_F(Wheels, EveryWheelSpinsByTheBodySpeedInDegreesEachFrame) {
    // The speed is used directly as degrees per frame, not scaled by frame time: three frames at
    // 12 give 36.
    driving->forwardVelocity = 12.0f;
    Frames(3);
    // The angle is taken from where the wheel's forward axis points, which avoids the ambiguity of
    // Euler angles. Positive spin tips that axis downwards, hence the minus on y.
    const glm::vec3 forward = wheel->transform.LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(-forward.y, forward.z)), 36.0f, 0.01f);
}

TEST_F(Wheels, AStickDrivenWheelReachesFullLockAtHalfDeflection) {
    GameObject* single = GameObject::Create("Single Wheel");
    auto* stickWheel = single->AddComponent<UpdateTireRotationBasedOnJoystick>();
    // Nobody assigns the joystick here; the component has to find the fixture's by itself.
    EXPECT_EQ(stickWheel->joystick.Get(), joystick);
    Stick({0.5f, 0.0f});
    Frames(30);
    // The wheel turns 50 degrees per unit of deflection: 0.5 gives the full 25, and -0.2 gives -10
    // below. Thirty frames leave time to settle.
    EXPECT_NEAR(LocalHeading(*single), 25.0f, 0.01f);
    Stick({-0.2f, 0.0f});
    Frames(30);
    EXPECT_NEAR(LocalHeading(*single), -10.0f, 0.01f);
}

// ---- Shake

class Shake : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        vehicle = GameObject::Create("Vehicle");
        body = GameObject::Create("Body", &vehicle->transform);
        body->transform.SetLocalPosition(kRest);
    }
    // Deliberately not the origin, so a shake that put the body back at zero instead of at its
    // resting place would fail.
    static constexpr glm::vec3 kRest{0.0f, 0.5f, 0.0f};
    GameObject* vehicle = nullptr;
    GameObject* body = nullptr;
};

TEST_F(Shake, TheToughZombieCellShakesTheBodyAndStoppingPutsItBackAtRest) {
    AddBodyShake(*vehicle, body->transform, cells);
    cells.hittingToughZombie.SetValue(true);
    float moved = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Keeps the largest offset of 20 frames, since a shaking body may be close to rest in any
        // single one.
        moved = std::max(moved, glm::distance(body->transform.LocalPosition(), kRest));
    }
    EXPECT_GT(moved, 0.01f);
    cells.hittingToughZombie.SetValue(false);
    // No frame has run since the cell changed, so stopping must restore the position in the same
    // call. The ten frames after it show that no leftover tween moves the body again.
    EXPECT_NEAR(glm::distance(body->transform.LocalPosition(), kRest), 0.0f, 1e-5f);
    Frames(10);
    EXPECT_NEAR(glm::distance(body->transform.LocalPosition(), kRest), 0.0f, 1e-5f);
}

TEST_F(Shake, BecomingActiveWhileGrindingStartsTheShake) {
    ShakeVehicleController* shake = AddBodyShake(*vehicle, body->transform, cells);
    EXPECT_FALSE(shake->shakeTween.IsActive());
    // While the object is inactive the cell's change goes unheard, so on activation the component
    // must look at the cell's present value.
    vehicle->SetActive(false);
    cells.hittingToughZombie.SetValue(true);  // the listener is off with the object
    vehicle->SetActive(true);
    EXPECT_TRUE(shake->shakeTween.IsActive());
}

TEST_F(Shake, RestartingTheShakeLeavesOneShakeRunningFromRest) {
    ShakeVehicleController* shake = AddBodyShake(*vehicle, body->transform, cells);
    shake->StartShaking();
    // Moves the body off its rest before the restart. A second shake that took this displaced
    // position as its rest would leave the body there after stopping.
    Frames(5);
    shake->StartShaking();
    EXPECT_EQ(Tweens::Count(body), 1);
    shake->StopShaking();
    EXPECT_NEAR(glm::distance(body->transform.LocalPosition(), kRest), 0.0f, 1e-5f);
}

// ---- Sideways speed parameter

class SidewaysSpeed : public VehicleFixture {};

TEST_F(SidewaysSpeed, EasesIntoTheXvelParameter) {
    GameObject* figure = GameObject::Create("Figure");
    // With this yaw, world and local axes differ, so a component measuring world x would see no
    // movement at all.
    figure->transform.SetEulerAngles({0.0f, 90.0f, 0.0f});  // its x axis points along world -Z
    auto* animator = figure->AddComponent<Animator>();
    auto* velocity = figure->AddComponent<GetVelocity>();
    velocity->anim = animator;
    velocity->smoothSpeed = 6.0f;
    Frames(1);                                         // Start records the first position
    figure->transform.Translate({0.0f, 0.0f, -0.1f});  // 6 m/s along its own +x at 1/60 s
    Frames(1);
    // The speed is 0.1 / (1/60) = 6, and one frame of smoothing covers 6 x 1/60 = 0.1 of the way
    // from 0, giving 0.6.
    EXPECT_NEAR(animator->GetFloat("Xvel"), 6.0f * (6.0f / 60.0f), 1e-3f);
}

TEST_F(SidewaysSpeed, APausedGameMeasuresNothing) {
    GameObject* figure = GameObject::Create("Figure");
    auto* animator = figure->AddComponent<Animator>();
    figure->AddComponent<GetVelocity>()->anim = animator;
    Frames(1);
    // With a frame time of 0, dividing the distance by it would give an infinite speed. The
    // parameter must stay at 0 although the figure moved a whole unit.
    Time::SetTimeScale(0.0f);  // the console's pause: a frame time of 0
    figure->transform.Translate({1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(animator->GetFloat("Xvel"), 0.0f);
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

// ---- Speed-level body material

class BodyMaterial : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        UseVehicleStandIn();
        for (glm::vec4 color : {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1)}) {
            MaterialPtr material = Material::Make();
            material->SetColor(color);
            vehicleStandIn.matsForSpeedChange.push_back(material);
        }
        GameObject* body = GameObject::Create("Body");
        renderer = body->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Box));
        paint = body->AddComponent<UpdateMaterialBasedOnSpeed>();
        paint->carSpeedLevel = &cells.currentLevelSpeedUpgrade;
    }
    MeshRenderer* renderer = nullptr;
    UpdateMaterialBasedOnSpeed* paint = nullptr;
};

TEST_F(BodyMaterial, TheBodyWearsTheMaterialOfItsSpeedLevel) {
    cells.currentLevelSpeedUpgrade.SetValue(1);
    Frames(1);
    EXPECT_EQ(renderer->SharedMaterial(), vehicleStandIn.matsForSpeedChange[1]);
    EXPECT_EQ(paint->carColor, glm::vec4(0, 1, 0, 1));
}

TEST_F(BodyMaterial, ASpeedLevelPastTheListTakesTheLastMaterialWithOneLogLine) {
    // Far past the three materials, so the index must be held at 2, the blue one, rather than read
    // beyond the vector.
    cells.currentLevelSpeedUpgrade.SetValue(99);
    Frames(1);
    EXPECT_EQ(renderer->SharedMaterial(), vehicleStandIn.matsForSpeedChange[2]);
    EXPECT_EQ(Log::Count("matsForSpeedChange"), 1);
}

TEST_F(BodyMaterial, RepaintingTouchesThisBodyOnlyNotTheSharedMaterial) {
    Frames(1);
    paint->SetVehicleColor({1, 1, 0, 1});
    EXPECT_EQ(paint->VehicleColor(), glm::vec4(1, 1, 0, 1));
    // The shared material is still red, so the yellow went to a copy belonging to this body. Other
    // users of the material keep their colour.
    EXPECT_EQ(vehicleStandIn.matsForSpeedChange[0]->Color(), glm::vec4(1, 0, 0, 1));
}

// A world with its own paints repaints the speed-level materials the body wears; a list shorter than
// the materials repaints what it has and says so once.
TEST_F(BodyMaterial, AWorldsPaintsRepaintTheSpeedLevelsAndAShortListSaysSoOnce) {
    cells.currentLevelSpeedUpgrade.SetValue(1);
    GameObject* level = GameObject::Create("Level");
    // Two paints for three materials: level 0 turns yellow, level 1 cyan, and level 2 keeps its
    // blue. Unlike SetVehicleColor, this changes the shared materials themselves.
    level->AddComponent<WorldVehiclePaints>()->paints = {glm::vec4(1, 1, 0, 1), glm::vec4(0, 1, 1, 1)};
    Frames(1);
    EXPECT_EQ(paint->VehicleColor(), glm::vec4(0, 1, 1, 1));
    EXPECT_EQ(vehicleStandIn.matsForSpeedChange[0]->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(vehicleStandIn.matsForSpeedChange[2]->Color(), glm::vec4(0, 0, 1, 1)) << "past the list: kept";
    EXPECT_EQ(Log::Count("WorldVehiclePaints"), 1);
}

}  // namespace
}  // namespace korvex::test
