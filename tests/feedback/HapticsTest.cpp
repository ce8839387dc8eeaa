/*
 * Checks the vibration lock-out in HapticsController and the saved on/off setting in
 * ToggleHaptics. Both are wired to the same hapticsOn cell, and vibrations are read back from the
 * HapticsService record. SetUp clears the state shared between tests first: the cell stores, the
 * key-value store, which it opens in memory, and that record. A test that needs a particular cell
 * value or saved string must set it before it builds the component.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "economy/SaveKeys.h"
#include "feedback/HapticsController.h"
#include "feedback/ToggleHaptics.h"
#include "platform/haptics/HapticsService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

class Haptics : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        KeyValueStore::OpenInstanceInMemory();
        HapticsService::Instance().ClearRecord();
        hapticsOn.Load();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
    HapticsController* MakeController() {
        BuildScope build;
        auto* controller = GameObject::Create("haptics")->AddComponent<HapticsController>();
        controller->hapticsOn = &hapticsOn;
        // The lock-out length in seconds; the 0.25 second wait in the fifty-kill test is chosen to
        // outlast it.
        controller->hapticResetTime = 0.2f;
        return controller;
    }
    ToggleHaptics* MakeToggle(GameObject*& onFace, GameObject*& offFace) {
        BuildScope build;
        GameObject* button = GameObject::Create("button");
        onFace = GameObject::Create("on", &button->transform);
        offFace = GameObject::Create("off", &button->transform);
        auto* toggle = button->AddComponent<ToggleHaptics>();
        toggle->hapticsOn = &hapticsOn;
        toggle->hapticsOnImage = onFace;
        toggle->hapticsOffImage = offFace;
        return toggle;
    }
    const std::vector<HapticImpact>& Felt() { return HapticsService::Instance().Played(); }

    BoolScriptableData hapticsOn{"hapticsOn", true};
};

TEST_F(Haptics, FiftyKillsWithinOneLockOutGiveOneVibrationAndTheNextComesAfterIt) {
    HapticsController* controller = MakeController();
    for (int i = 0; i < 50; ++i) controller->PlayLightHaptic();
    // A request of another strength is swallowed too, so the lock-out is shared by light and
    // medium vibrations.
    controller->PlayMediumHaptic();
    EXPECT_THAT(Felt(), ElementsAre(HapticImpact::Light));
    Seconds(0.25);
    controller->PlayMediumHaptic();
    EXPECT_THAT(Felt(), ElementsAre(HapticImpact::Light, HapticImpact::Medium));
}

TEST_F(Haptics, WithHapticsOffRequestsChangeNothing) {
    hapticsOn.SetValue(false);
    HapticsController* controller = MakeController();
    controller->PlayLightHaptic();
    EXPECT_TRUE(Felt().empty());
    // A request refused because haptics are off must not start the lock-out either.
    EXPECT_FALSE(controller->performingHaptic);
}

TEST_F(Haptics, AFirstStartWithNoSavedSettingTurnsHapticsOnAndSavesTrue) {
    // Starts from false so that the true expected below can only come from building the toggle
    // with nothing saved.
    hapticsOn.SetValue(false);
    GameObject *on, *off;
    MakeToggle(on, off);
    EXPECT_TRUE(hapticsOn.Value());
    EXPECT_EQ(KeyValueStore::Instance().GetString(SaveKeys::kHapticsOn), "True");
    EXPECT_TRUE(on->ActiveSelf() && off->ActiveSelf()) << "faces stay as laid out";
}

TEST_F(Haptics, ASavedSettingOtherThanExactlyTrueLoadsAsOffAndTogglingSavesIt) {
    // Lower-case "true" differs from the "True" that the toggle writes, so it loads as off. The
    // toggle then turns the cell on, saves "True" and swaps the two faces.
    KeyValueStore::Instance().SetString(SaveKeys::kHapticsOn, "true");
    GameObject *on, *off;
    ToggleHaptics* toggle = MakeToggle(on, off);
    EXPECT_FALSE(hapticsOn.Value());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    toggle->ToggleSoundNow();
    EXPECT_TRUE(hapticsOn.Value());
    EXPECT_EQ(KeyValueStore::Instance().GetString(SaveKeys::kHapticsOn), "True");
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
