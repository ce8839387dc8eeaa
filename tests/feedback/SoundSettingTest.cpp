/*
 * Follows the sound setting from the store, through the toggle button that loads it, into the
 * shared cell and on to the value the manager caches. Loading happens when the button is built, so
 * a test writes the store before calling BuildButton. The later tests check that a change of the
 * cell silences the manager, whatever the creation order, and stops sounds already playing.
 */
#include <gmock/gmock.h>

#include "SoundSceneFixture.h"
#include "economy/SaveKeys.h"
#include "feedback/ToggleSound.h"
#include "platform/audio/AudioSource.h"

namespace korvex::test {
namespace {

class SoundSetting : public SoundSceneFixture {
protected:
    struct Button {
        ToggleSound* toggle;
        GameObject* onFace;
        GameObject* offFace;
    };
    static Button BuildButton() {
        // The component is added before its fields are set, so the scope is held open until they
        // are.
        BuildScope build;
        GameObject* button = GameObject::Create("Sound Button");
        Button built{button->AddComponent<ToggleSound>(), GameObject::Create("On", &button->transform),
                     GameObject::Create("Off", &button->transform)};
        built.toggle->soundOn = &Cells().soundOn;
        built.toggle->soundOnImage = built.onFace;
        built.toggle->soundOffImage = built.offFace;
        return built;
    }
    static std::string Saved() { return KeyValueStore::Instance().GetString(SaveKeys::kSoundOn); }
};

TEST_F(SoundSetting, AFirstStartWithNothingSavedTurnsSoundOnAndSavesTrue) {
    // Forced off so that the value read back can only come from the button's first start.
    Cells().soundOn.SetValue(false);
    const Button button = BuildButton();
    EXPECT_TRUE(Cells().soundOn.Value());
    EXPECT_EQ(Saved(), "True");
    EXPECT_TRUE(button.onFace->ActiveSelf() && button.offFace->ActiveSelf()) << "faces stay as laid out";
}

TEST_F(SoundSetting, OnlyASavedExactTrueLoadsAsOn) {
    const struct {
        const char* saved;
        bool on;
    } cases[] = {{"True", true}, {"False", false}, {"true", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        KeyValueStore::Instance().SetString(SaveKeys::kSoundOn, c.saved);
        const Button button = BuildButton();
        EXPECT_EQ(Cells().soundOn.Value(), c.on);
        // Off hides the on face; on leaves both faces as laid out.
        EXPECT_EQ(button.onFace->ActiveSelf(), c.on);
        EXPECT_TRUE(button.offFace->ActiveSelf());
        // Removed before the next case, so that one button at a time is tied to the cell.
        Destroy(&button.toggle->gameObject());
        Frames(1);
    }
}

TEST_F(SoundSetting, ASavedSoundOffSilencesTheManagerWhicheverIsCreatedFirst) {
    for (bool managerFirst : {true, false}) {
        SCOPED_TRACE(managerFirst ? "manager first" : "button first");
        BuildHaptics();
        // Set back to on in both rounds, so the silence comes from loading the saved value and not
        // from what the previous round left in the cell.
        Cells().soundOn.SetValue(true);
        KeyValueStore::Instance().SetString(SaveKeys::kSoundOn, "False");
        SFXManager* manager = nullptr;
        {
            // Spans both builds, so the manager and the button belong to the same load in either
            // order.
            BuildScope load;  // one scene load
            if (managerFirst) manager = BuildManager();
            BuildButton();
            if (!managerFirst) manager = BuildManager();
        }
        Frames(1);
        manager->PlaySplatSound();
        manager->PlayUpgradeSound();
        EXPECT_EQ(Device().TotalPlayCount(), 0);
        EXPECT_TRUE(Felt().empty());
        Engine::Reset();
    }
}

TEST_F(SoundSetting, AManagerWithoutTheSettingListenerStillStartsWithTheLoadedSetting) {
    KeyValueStore::Instance().SetString(SaveKeys::kSoundOn, "False");
    // Done by hand because this manager is not made through BuildManager.
    RegisterSoundTemplates();
    SFXManager* manager = nullptr;
    {
        BuildScope load;
        manager = GameObject::Create("Bare SFX Manager")->AddComponent<SFXManager>();
        manager->sFXGO = kSoundObjectTemplate;
        manager->soundOn = &Cells().soundOn;
        BuildButton();  // loads the setting after the manager's Awake
    }
    Frames(1);
    // The button turns the cell off after this manager has woken, and no listener passes that on,
    // so the manager must read the cell again by the end of its first frame.
    EXPECT_FALSE(manager->soundOnValue);
}

TEST_F(SoundSetting, TogglingSavesTheSettingSwapsTheFacesAndGatesLaterSounds) {
    SFXManager* manager = BuildManager();
    const Button button = BuildButton();
    Frames(1);

    button.toggle->ToggleSoundNow();
    EXPECT_EQ(Saved(), "False");
    EXPECT_FALSE(button.onFace->ActiveSelf());
    EXPECT_TRUE(button.offFace->ActiveSelf());
    manager->PlayGunFireSound();
    EXPECT_EQ(Device().TotalPlayCount(), 0);

    button.toggle->ToggleSoundNow();
    EXPECT_EQ(Saved(), "True");
    EXPECT_TRUE(button.onFace->ActiveSelf());
    EXPECT_FALSE(button.offFace->ActiveSelf());
    manager->PlayGunFireSound();
    // Exactly one: the call made while muted is not played later.
    EXPECT_EQ(Device().TotalPlayCount(), 1);
}

TEST_F(SoundSetting, TurningSoundOffStopsSoundsAlreadyPlayingAndASecondOffOrTheStartStopsNothing) {
    SFXManager* manager = BuildManager();
    manager->gunFiresound = Tone("gun", 1.0f);
    manager->PlayGunFireSound();
    Cells().soundOn.SetValue(false);
    EXPECT_EQ(Device().PlayingCount("gun"), 0);
    // Sounds the setting does not govern (another scene's, a tool's) are left alone once it is off.
    const Voice other = Device().Play(Tone("other", 1.0f));
    // The setting is already off here, so this is no change from on to off and must not stop
    // anything; the 1 s tone easily outlasts the single frame.
    manager->UpdateSoundOn();
    Frames(1);
    EXPECT_TRUE(Device().IsPlaying(other));
}

}  // namespace
}  // namespace korvex::test
