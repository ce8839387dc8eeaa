/*
 * Checks where a `CameraBrain` ends up when virtual cameras compete, and how one virtual camera
 * places itself for different window shapes. The first test runs frames so that the brain moves
 * itself to the live camera, blending when that changes; the second asks the camera directly for
 * its desired pose and runs no frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "platform/render/VirtualCamera.h"

namespace korvex::test {
namespace {

class VirtualCameras : public EngineFixture {
protected:
    // Because the rig looks straight down, backing off along the view means going up: the camera's
    // height is the target's height plus the 1 m offset plus `distance`, so 20 gives 21 and 8
    // gives 9.
    VirtualCamera* MakeRig(const char* name, GameObject* target, float distance, int priority) {
        GameObject* object = GameObject::Create(name);
        object->transform.SetEulerAngles({90, 0, 0});  // straight down
        auto* rig = object->AddComponent<VirtualCamera>();
        rig->follow = target;
        rig->cameraDistance = distance;
        rig->trackedObjectOffset = {0, 1, 0};
        rig->priority = priority;
        return rig;
    }
};

TEST_F(VirtualCameras, TheBrainFollowsTheLiveCameraAndBlendsWhenItChanges) {
    GameObject* car = GameObject::Create("car");
    car->transform.SetPosition({5, 0, 5});
    VirtualCamera* gameplay = MakeRig("gameplay", car, 20.0f, 10);
    auto* brain = GameObject::Create("main camera")->AddComponent<CameraBrain>();
    brain->blendTime = 0.5f;
    Frames(1);
    EXPECT_NEAR(brain->transform().Position().y, 21.0f, 1e-3f) << "tracked point 1 m up, 20 m back along the view";
    EXPECT_NEAR(brain->transform().Position().x, 5.0f, 1e-3f);

    // Priority 20 beats 10, so this rig takes over, and one frame later the brain must lie
    // strictly between the two heights; 0.6 s then outlasts the 0.5 s blend.
    VirtualCamera* shop = MakeRig("shop", car, 8.0f, 20);
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    float midway = brain->transform().Position().y;
    EXPECT_GT(midway, 9.0f);
    EXPECT_LT(midway, 21.0f);
    Seconds(0.6);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->transform().Position().y, 9.0f, 1e-3f);

    shop->SetEnabled(false);
    Seconds(0.6);
    EXPECT_EQ(VirtualCamera::Live(), gameplay);
    EXPECT_NEAR(brain->transform().Position().y, 21.0f, 1e-3f);
}

TEST_F(VirtualCameras, ANarrowWindowBacksTheCameraOffToKeepItsWidthAndTiltsItToItsTallPitch) {
    GameObject* hub = GameObject::Create("hub");
    GameObject* object = GameObject::Create("overview");
    object->transform.SetEulerAngles({12, 30, 0});
    auto* overview = object->AddComponent<VirtualCamera>();
    overview->follow = hub;
    overview->cameraDistance = 40.0f;
    overview->minHalfWidth = 18.0f;
    overview->tallPitch = 55.0f;
    struct Case {
        glm::ivec2 screen;
        float distance;  // metres from the aim
        float pitch;     // degrees
    };
    // At 60 degrees high, a 1280x720 lens shows 41 m either side at 40 m: the distance holds. A
    // 720x1280 lens shows 0.325 m per metre: 18 m needs 55.4 m.
    for (const Case c : {Case{{1280, 720}, 40.0f, 12.0f}, Case{{720, 1280}, 55.43f, 55.0f}, Case{{1000, 1000}, 40.0f, 12.0f}}) {
        // The square window shows 40 * tan(30 degrees) = 23.1 m either side, more than the 18 m
        // needed, so it keeps both its distance and its own pitch.
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        CameraView lens;
        lens.screenSize = c.screen;
        const glm::vec3 at = overview->DesiredPosition(lens);
        EXPECT_NEAR(glm::length(at), c.distance, 0.05f);
        const glm::vec3 forward = overview->DesiredRotation(lens) * glm::vec3(0, 0, 1);
        // The view direction is +z and a positive pitch lowers it, hence the minus sign.
        EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), c.pitch, 0.01f);
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 30.0f, 0.01f) << "the heading stays";
    }
}

}  // namespace
}  // namespace korvex::test
