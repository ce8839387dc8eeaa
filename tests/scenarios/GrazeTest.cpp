// The vehicle slides along a fence or wall it grazes instead of stopping dead on it; driven straight
// into one it stops, and it never passes through. Real physics, the real vehicle in the first world.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

// The farm paddock's south fence runs along x at this z, from x = -68 to -40, with a gap at -58..-50:
// the grazes run west along its western stretch, from its east end.
constexpr float kFenceZ = 58.0f;
constexpr float kWestStretchEastX = -58.0f;

class Graze : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(true);
        GameCells::Get().adsEnabled.SetValue(false);
        for (int frame = 0; frame < 600 && !KorvexController::instance; ++frame) Frames(1);
        ASSERT_NE(KorvexController::instance, nullptr);
        Seconds(1.0);
    }
    void TearDown() override {
        Input::Get().InjectAxes({0.0f, 0.0f});
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    static Rigidbody& Body() { return *KorvexController::instance->gameObject().GetComponent<Rigidbody>(); }
    static glm::vec3 VehicleAt() { return KorvexController::instance->transform().Position(); }

    /// Puts the vehicle at (x, z) heading along `direction`, already at full speed, and holds the
    /// stick that way for `seconds`.
    void DriveFrom(float x, float z, const glm::vec3& direction, double seconds) {
        KorvexController& vehicle = *KorvexController::instance;
        vehicle.gasFillAmount = 1.0f;
        vehicle.transform().SetPosition({x, vehicle.transform().Position().y, z});
        vehicle.transform().SetRotation(Transform::LookRotation(direction, {0.0f, 1.0f, 0.0f}));
        Body().SetAngularVelocity(glm::vec3(0.0f));
        PlayerTopDownDrivingController& driving = *PlayerTopDownDrivingController::instance;
        driving.currentSpeed = driving.targetSpeed;
        Body().SetVelocity(direction * driving.targetSpeed);
        Input::Get().InjectAxes({direction.x, direction.z});
        Seconds(seconds);
    }

    static float FullSpeed() { return PlayerTopDownDrivingController::instance->targetSpeed; }
};

TEST_F(Graze, AtThirtyToFortyFiveDegreesTheVehicleKeepsMostOfItsSpeedAlongTheFence) {
    for (float degrees : {30.0f, 45.0f}) {
        SCOPED_TRACE(degrees);
        // Heading west and north into the fence from south of it, close enough to meet it in a few metres.
        const float radians = glm::radians(degrees);
        const glm::vec3 direction(-std::cos(radians), 0.0f, std::sin(radians));
        const float startZ = kFenceZ - 3.0f;
        DriveFrom(kWestStretchEastX + 1.0f, startZ, direction, 0.6);
        // Its centre stops about 2 m short of the fence line when its corner touches.
        ASSERT_GT(VehicleAt().z, kFenceZ - 2.5f) << "the vehicle never reached the fence";
        // Against the fence now: over the next half second it keeps sliding west.
        const glm::vec3 from = VehicleAt();
        Seconds(0.5);
        const float along = from.x - VehicleAt().x;
        EXPECT_GT(along / 0.5f, 0.5f * FullSpeed()) << "slid only " << along << " m in 0.5 s";
        EXPECT_LT(VehicleAt().z, kFenceZ) << "the vehicle passed through the fence";
    }
}

TEST_F(Graze, HeadOnTheVehicleStopsAtTheFenceAndStaysOnItsSideEvenAtFortyMetresPerSecond) {
    for (float driveSpeed : {KorvexController::instance->driveSpeed, 40.0f}) {
        SCOPED_TRACE(driveSpeed);
        KorvexController::instance->driveSpeed = driveSpeed;
        DriveFrom(-64.0f, kFenceZ - 8.0f, {0.0f, 0.0f, 1.0f}, 1.5);
        const glm::vec3 from = VehicleAt();
        Seconds(0.5);
        EXPECT_LT(glm::length(glm::vec2(VehicleAt().x - from.x, VehicleAt().z - from.z)), 0.5f);
        EXPECT_LT(VehicleAt().z, kFenceZ);
    }
}

}  // namespace
}  // namespace korvex::test
