#include <gtest/gtest.h>

#include <string>

#include "VehicleTestSupport.h"
#include "content/vehicles/CameraControllerContent.h"
#include "content/vehicles/CameraTuning.h"
#include "platform/Transform.h"
#include "platform/render/VirtualCamera.h"
#include "vehicle/CameraController.h"

namespace korvex::test {
namespace {

class Cameras : public VehicleFixture {
protected:
    // Leaves the controller unbuilt, so a test can still change what the first frame reads: the
    // capacity level, the stack or the vehicle instance.
    void SetUp() override {
        VehicleFixture::SetUp();
        UseVehicleStandIn();
        vehicle = GameObject::Create("Vehicle");
        gameplay = GameObject::Create("Gameplay Camera");
        framing = gameplay->AddComponent<VirtualCamera>();
        framing->follow = vehicle;
        mainCamera = GameObject::Create("Main Camera");
        cells.cameraDistance.SetValue(22.0f);
        cells.cameraTilt.SetValue(50.0f);
        cells.cameraSideTilt.SetValue(10.0f);
    }
    // Call this before anything that reads controller, which is null until then. The 4 is the
    // number of shop cameras, so their indices run from 0 to 3.
    CameraController* Build() {
        controller = BuildCameraController(cells, {gameplay, mainCamera, vehicle, 4});
        Frames(1);  // Start frames the view and closes the shop camera
        return controller;
    }
    // A null reference counts as inactive, so a check for "not showing" holds whether the camera
    // is switched off or absent.
    bool Active(const Ref<GameObject>& camera) const { return camera && camera->ActiveSelf(); }
    // Counting over the whole list catches a second shop camera left on, which a check of the
    // expected one alone would miss.
    int ActiveShopCams() const {
        int count = 0;
        for (const Ref<GameObject>& camera : controller->shopCamsPerLevel) count += Active(camera) ? 1 : 0;
        return count;
    }

    GameObject* vehicle = nullptr;
    GameObject* gameplay = nullptr;
    VirtualCamera* framing = nullptr;
    GameObject* mainCamera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(Cameras, TheGameplayCameraBacksOffPerLoadLevelAndLiftsItsAimWithTheFirstStack) {
    cells.korvexCapacityLevel.SetValue(2);
    vehicleStandIn.amountInFirstStack = 20;
    Build();
    // Each level adds one step to the 22 from the distance cell, so level 2 adds two and level 0
    // would leave 22.
    EXPECT_FLOAT_EQ(framing->cameraDistance, 22.0f + 2 * CameraTuning::kAdditionalDistancePerLevel);
    EXPECT_FLOAT_EQ(framing->trackedObjectOffset.y, CameraTuning::kCameraGoUpAmountPerCash * 20 + 2.0f);
    const glm::vec3 euler = gameplay->transform.EulerAngles();
    EXPECT_NEAR(euler.x, 50.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 10.0f, 1e-3f);
    // Folds a roll of a full turn to zero: 360 + 360 leaves 0 after the fmod.
    EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

// The view aims ahead of the vehicle along the camera's heading, so the ground in front shows.
TEST_F(Cameras, TheGameplayCameraAimsAheadOfTheVehicleAlongItsHeading) {
    for (const float heading : {0.0f, 90.0f, -30.0f}) {
        SCOPED_TRACE(heading);
        cells.cameraSideTilt.SetValue(heading);
        // Builds on the first pass only. Later passes reuse the controller, so UpdateCam is called
        // by hand rather than relying on the side tilt cell to reframe by itself.
        if (!controller) Build();
        controller->UpdateCam();
        const glm::vec3 offset = framing->trackedObjectOffset;
        // The height is left out because it follows the cash stack; only the offset on the ground
        // has a fixed length.
        EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), CameraTuning::kAimAheadDistance, 1e-4f);
        const glm::vec3 cameraForward = gameplay->transform.Forward();
        // The camera is pitched 50 degrees down, so its forward vector is flattened before
        // comparing. A dot product above 0.999 allows about 2.5 degrees of error.
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(offset.x, offset.z)),
                           glm::normalize(glm::vec2(cameraForward.x, cameraForward.z))),
                  0.999f)
            << "the aim lies ahead on the ground, in the direction the camera looks";
    }
}

TEST_F(Cameras, FramingWaitsForTheVehicleController) {
    // Must be cleared before Build, whose frame would otherwise do the framing. The distance of 5
    // is a marker: any framing would replace it with at least 22.
    KorvexController::instance = nullptr;
    framing->cameraDistance = 5.0f;
    Build();
    EXPECT_FLOAT_EQ(framing->cameraDistance, 5.0f);
}

TEST_F(Cameras, ACapacityUpgradeReframesTheView) {
    Build();
    // No frame runs between the change and the check, so the cell's listener has to reframe at
    // once.
    cells.korvexCapacityLevel.SetValue(3);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 22.0f + 3 * CameraTuning::kAdditionalDistancePerLevel);
}

TEST_F(Cameras, TheShopCameraOfTheCapacityLevelTakesOverAndClosingRestoresGameplay) {
    cells.korvexCapacityLevel.SetValue(1);
    Build();
    EXPECT_TRUE(gameplay->ActiveSelf());
    EXPECT_EQ(ActiveShopCams(), 0);
    controller->OpenShopCam();
    EXPECT_TRUE(controller->inShopCam);
    EXPECT_FALSE(gameplay->ActiveSelf());
    // The capacity level is used directly as the index into the shop cameras.
    EXPECT_TRUE(Active(controller->shopCamsPerLevel[1]));
    EXPECT_EQ(ActiveShopCams(), 1);
    controller->CloseShopCam();
    EXPECT_FALSE(controller->inShopCam);
    EXPECT_TRUE(gameplay->ActiveSelf());
    EXPECT_EQ(ActiveShopCams(), 0);
}

TEST_F(Cameras, AnUpgradeInTheShopMovesToTheNextLevelsShopCamera) {
    Build();
    controller->OpenShopCam();
    // The shop was opened at level 0, so camera 0 has to go off as camera 2 comes on; the count of
    // one proves both.
    cells.korvexCapacityLevel.SetValue(2);  // the purchase; the listener calls UpgradedCharacter
    EXPECT_TRUE(Active(controller->shopCamsPerLevel[2]));
    EXPECT_EQ(ActiveShopCams(), 1);
}

TEST_F(Cameras, ACapacityLevelPastTheShopCamerasUsesTheLastWithOneLogLine) {
    Build();
    cells.korvexCapacityLevel.SetValue(99);
    // Drops whatever Build and the level change logged, so the count covers OpenShopCam alone.
    // Level 99 then falls back to index 3, the last of four.
    Log::Clear();
    controller->OpenShopCam();
    EXPECT_TRUE(Active(controller->shopCamsPerLevel[3]));
    EXPECT_EQ(Log::Count("shopCamsPerLevel"), 1);
}

// One row of the zoom test: a load level and which of the two field cameras it must show. Both
// flags are checked, so a row also fails if the wrong camera stays on.
struct ZoomCase {
    int loadLevel;
    bool notUpgradedActive;
    bool fullyUpgradedActive;
};

class FakeCameraZoom : public Cameras, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(FakeCameraZoom, ZoomingIntoTheFieldPicksTheFieldCameraOfTheLoadLevel) {
    cells.fakeCamerasEnabled.SetValue(true);
    Build();
    EXPECT_TRUE(Active(controller->fakeCamInHub));
    // Changed after Build, so the zoom has to read the level when it is called and not keep the
    // one from the start.
    cells.korvexCapacityLevel.SetValue(GetParam().loadLevel);
    controller->CheckZoomInFieldCam();
    EXPECT_FALSE(Active(controller->fakeCamInHub));
    EXPECT_EQ(Active(controller->fakeCamInFieldNotUpgraded), GetParam().notUpgradedActive);
    EXPECT_EQ(Active(controller->fakeCamInFieldFullyUpgraded), GetParam().fullyUpgradedActive);
    controller->CheckZoomOutHubCam();
    EXPECT_TRUE(Active(controller->fakeCamInHub));
    EXPECT_FALSE(Active(controller->fakeCamInFieldNotUpgraded));
    EXPECT_FALSE(Active(controller->fakeCamInFieldFullyUpgraded));
}

// Levels 2 and 3 bracket the switch to the fully upgraded camera; 0 and 5 show that the choice
// holds on either side of it.
INSTANTIATE_TEST_SUITE_P(LoadLevels, FakeCameraZoom,
                         ::testing::Values(ZoomCase{0, true, false}, ZoomCase{2, true, false},
                                           ZoomCase{3, false, true}, ZoomCase{5, false, true}));

TEST_F(Cameras, WithFakeCamerasTheShopSwapsTheHubCameraForTheShoppingOne) {
    cells.fakeCamerasEnabled.SetValue(true);
    Build();
    controller->OpenShopCam();
    EXPECT_TRUE(Active(controller->fakeShoppingCam));
    EXPECT_FALSE(Active(controller->fakeCamInHub));
    EXPECT_TRUE(gameplay->ActiveSelf());  // the real cameras are left alone
    EXPECT_EQ(ActiveShopCams(), 0);
    controller->CloseShopCam();
    EXPECT_FALSE(Active(controller->fakeShoppingCam));
    EXPECT_TRUE(Active(controller->fakeCamInHub));
}

TEST_F(Cameras, WithoutFakeCamerasZoomingDoesNothing) {
    Build();
    controller->CheckZoomInFieldCam();
    controller->CheckZoomOutHubCam();
    EXPECT_FALSE(Active(controller->fakeCamInHub));
    EXPECT_FALSE(Active(controller->fakeCamInFieldNotUpgraded));
    EXPECT_FALSE(Active(controller->fakeCamInFieldFullyUpgraded));
}

TEST_F(Cameras, TheShopCameraBecomesTheLiveView) {
    Build();
    // Taken before the shop opens, so the second check shows a real change of view and not a
    // camera that was live all along.
    EXPECT_EQ(VirtualCamera::Live(), framing);
    controller->OpenShopCam();
    EXPECT_EQ(VirtualCamera::Live(), controller->shopCamsPerLevel[0]->GetComponent<VirtualCamera>());
}

TEST_F(Cameras, ThePickupFloatPointRidesOnTheMainCamera) {
    Build();
    // Stops the test here on a null target, because the next line dereferences it.
    ASSERT_TRUE(controller->rvCollectibleCameraTarget);
    EXPECT_EQ(controller->rvCollectibleCameraTarget->transform.Parent(), &mainCamera->transform);
    EXPECT_EQ(CameraController::instance, controller);
}

}  // namespace
}  // namespace korvex::test
