/*
 * Runs a CameraBrain against two virtual cameras that follow one object, and checks where it
 * stands before, during and after a blend.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/render/VirtualCamera.h"

namespace korvex::test {
namespace {

class VirtualCameras : public EngineFixture {
protected:
    VirtualCamera* MakeRig(const char* name, GameObject* target, float distance, int priority) {
        GameObject* object = GameObject::Create(name);
        object->transform.SetEulerAngles({90, 0, 0});  // straight down
        auto* rig = object->AddComponent<VirtualCamera>();
        rig->follow = target;
        rig->cameraDistance = distance;
        // With the view straight down, height is offset plus distance: 1 + 20 = 21 for the first
        // rig and 1 + 8 = 9 for the second.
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

    // Priority 20 beats 10, so this rig becomes live and starts a blend.
    VirtualCamera* shop = MakeRig("shop", car, 8.0f, 20);
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    float midway = brain->transform().Position().y;
    EXPECT_GT(midway, 9.0f);
    EXPECT_LT(midway, 21.0f);
    // Longer than the 0.5 s blend, so the camera has arrived.
    Seconds(0.6);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->transform().Position().y, 9.0f, 1e-3f);

    // Disabling the live rig hands control back to the one with lower priority.
    shop->SetEnabled(false);
    Seconds(0.6);
    EXPECT_EQ(VirtualCamera::Live(), gameplay);
    EXPECT_NEAR(brain->transform().Position().y, 21.0f, 1e-3f);
}

}  // namespace
}  // namespace korvex::test
