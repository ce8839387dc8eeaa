#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/UiButton.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

/// The real game scene past the tutorial, the view handed down from the hub overview to play; the
/// vehicle is put where the test needs it and the triggers of the scene do the rest.
class ShopCameraInPlay : public GameSceneInPlay {
protected:
    void SetUp() override {
        GameSceneInPlay::SetUp();
        GameCells::Get().triggerUITransition.Invoke();
        Seconds(4.0);
    }
    static std::string Live() {
        const VirtualCamera* live = VirtualCamera::Live();
        return live ? live->gameObject().Name() : "none";
    }
    /// Puts the vehicle down on the named object (a pad, the hub's gate road) and lets the scene react.
    void PutVehicleAt(const glm::vec3& at) {
        KorvexController& vehicle = *KorvexController::instance;
        vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
        Seconds(0.6);
    }
    /// Onto a shop's pad, and the time the shop takes to park the vehicle on its middle.
    void DriveOnto(const char* pad) {
        PutVehicleAt(GameObject::Find(pad)->transform.Position());
        Seconds(KorvexController::kMoveToPosSeconds);
    }
    void Close(const char* screen) {
        Transform* close = GameObject::Find(screen)->transform.FindDeep("Close");
        ASSERT_NE(close, nullptr) << screen;
        close->gameObject().GetComponent<UiButton>()->Click();
        Seconds(0.6);
    }
    /// Beyond the hub's gate, on the road into the level.
    static glm::vec3 Field() { return GameObject::Find("Gate")->transform.Position() + glm::vec3(0, 0, 25); }
    static glm::vec3 Plaza() { return GameObject::Find("Start Pos")->transform.Position(); }
};

struct ShopCase {
    const char* pad;
    const char* screen;
};
const ShopCase kShops[] = {
    {"Upgrade Pad", "Upgrade Screen"},
    {"Vehicle Shop Pad", "Garage Screen"},
    {"Weapons Shop Pad", "Weapons Screen"},
};

TEST_F(ShopCameraInPlay, EachShopOpensUnderTheShopCameraOfTheCapacityLevelAndClosingGivesPlayItsViewBack) {
    ASSERT_EQ(Live(), "Gameplay Camera");
    for (int capacity : {0, 2, 4}) {  // 4: the top level
        GameCells::Get().korvexCapacityLevel.SetValue(capacity);
        for (const ShopCase& c : kShops) {
            SCOPED_TRACE(std::string(c.pad) + " at capacity " + std::to_string(capacity));
            DriveOnto(c.pad);
            ASSERT_TRUE(GameObject::Find(c.screen)->transform.FindDeep("Panel")->gameObject().ActiveSelf());
            EXPECT_EQ(Live(), "Shop Cam Level " + std::to_string(capacity));
            Close(c.screen);
            EXPECT_EQ(Live(), "Gameplay Camera");
            PutVehicleAt(Plaza());
        }
    }
}

TEST_F(ShopCameraInPlay, RecordingCamerasSwitchedOnInPlayFollowTheVehicleIntoTheFieldTheShopsAndHome) {
    GameCells& cells = GameCells::Get();
    cells.fakeCamerasEnabled.SetValue(true);
    EXPECT_EQ(Live(), "Fake Cam Hub") << "switched on after the start, standing in the hub";
    struct Step {
        int capacity;
        glm::vec3 (*where)();
        const char* camera;
    };
    const Step steps[] = {
        {0, &Field, "Fake Cam Field"},
        {0, &Plaza, "Fake Cam Hub"},
        {3, &Field, "Fake Cam Field Upgraded"},
        {3, &Plaza, "Fake Cam Hub"},
    };
    for (const Step& step : steps) {
        cells.korvexCapacityLevel.SetValue(step.capacity);
        PutVehicleAt(step.where());
        EXPECT_EQ(Live(), step.camera) << "load level " << step.capacity;
    }
    DriveOnto("Weapons Shop Pad");
    EXPECT_EQ(Live(), "Fake Cam Shopping");
    Close("Weapons Screen");
    EXPECT_EQ(Live(), "Fake Cam Hub");
    PutVehicleAt(Field());
    cells.fakeCamerasEnabled.SetValue(false);
    EXPECT_EQ(Live(), "Gameplay Camera") << "switched off, play has its own view again";
    EXPECT_FALSE(GameObject::Find("Fake Cam Field")) << "no recording camera is left on";
}

}  // namespace
}  // namespace korvex::test
