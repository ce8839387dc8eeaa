/*
 * Opens the weapons, garage and upgrade screens of the real game scene and checks how their
 * buttons answer a tap or a change of the bank. Each test sets the cells first, invokes the event
 * that opens a screen, finds a button by object name, then clicks it or changes the cash and reads
 * the result back. Results come from the scene's objects, the audio device's play counts and the
 * ad service's overlay. The cells and those services are reached through global accessors, so
 * state carries over between steps and has to be set or cleared before it is measured.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/SoundNames.h"
#include "content/economy/EconomyTuning.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/RefusalCue.h"

namespace korvex::test {
namespace {

/// The shops of the real game scene, on a save past the tutorial, opened as their pads open them.
class ShopAnswers : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        Frames(2);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The cells outlive the scene, so a bank or ad value set by one test would otherwise still
        // be there for the next.
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    // Steps just past the delay, so the result does not hang on a comparison at the exact limit.
    static void VideoReadyNow() { AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f); }
    void Open(ScriptableEvent& opening) {
        opening.Invoke();
        Seconds(0.5);
    }
    // Splits at the first slash: "Saw Quantity/Buy" finds the object "Saw Quantity", then "Buy"
    // below it. Without a slash the whole path is the object's name. Gives null when the object,
    // the child or its button is missing.
    static UiButton* ButtonAt(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* object = GameObject::Find(path.substr(0, slash));
        if (object && slash != std::string::npos) {
            Transform* below = object->transform.Find(path.substr(slash + 1));
            object = below ? &below->gameObject() : nullptr;
        }
        return object ? object->GetComponent<UiButton>() : nullptr;
    }
    // False both when the button has no such child and when the child or a parent of it is
    // inactive.
    static bool MessageShown(const UiButton& price) {
        const Transform* message = price.transform().Find("Refused Message");
        return message && message->gameObject().ActiveInHierarchy();
    }
};

// The opening event is a pointer to member, so the table can be built without touching the cells;
// the test binds it to the live instance.
struct PriceCase {
    const char* shop;
    ScriptableEvent GameCells::*opening;
    const char* price;  // the price button, "Object" or "Object/Child"
};

const PriceCase kPrices[] = {
    {"weapons", &GameCells::openPanelEvent, "Unlock Gun"},
    {"garage", &GameCells::openGaragePanelEvent, "Buy Motorbike"},
    {"upgrades", &GameCells::openUpgradesPanelEvent, "Saw Quantity/Buy"},
};

// With a video ready and ads on, a tap on a price the bank cannot pay plays the not-enough-cash sound,
// shakes and flashes the price with a short message, and starts no video.
TEST_F(ShopAnswers, ATapOnAPriceTheBankCannotPaySaysSoAndStartsNoVideo) {
    GameCells& cells = GameCells::Get();
    // Not zero, so the check after the tap would also notice cash being taken.
    cells.cashInBank.SetValue(1);
    ASSERT_TRUE(cells.adsEnabled.Value());
    for (const PriceCase& c : kPrices) {
        SCOPED_TRACE(c.shop);
        // Makes a video available in each round; otherwise the missing overlay below would prove
        // nothing.
        VideoReadyNow();
        cells.adsAvailable.SetValue(true);
        Open(cells.*c.opening);
        UiButton* price = ButtonAt(c.price);
        ASSERT_NE(price, nullptr);
        ASSERT_FALSE(MessageShown(*price)) << "no cue at rest";
        // Drops the sounds counted so far, so the count of 1 below belongs to this tap alone.
        AudioDevice::Get().ClearBookkeeping();
        price->Click();
        Frames(1);
        EXPECT_EQ(AudioDevice::Get().PlayCount(sound_names::kNotEnoughCash), 1);
        EXPECT_TRUE(MessageShown(*price));
        EXPECT_TRUE(price->gameObject().GetComponent<RefusalCue>()->Playing());
        EXPECT_EQ(AdService::Instance().Overlay(), AdOverlay::None) << "a price never starts a video";
        EXPECT_EQ(cells.cashInBank.Value(), 1);
        Seconds(EconomyTuning::kRefusedMessageSeconds + 0.2);
        EXPECT_FALSE(MessageShown(*price)) << "the message goes";
        // Leaves no screen of this round open when the next shop opens.
        for (UiScreen* screen : GameObject::Find("HUD")->GetComponentsInChildren<UiScreen>())
            if (screen->IsShown()) screen->HideInstantly();
    }
}

// A price turns from short to affordable while its screen is open, as soon as the bank can pay it.
TEST_F(ShopAnswers, PricesTakeTheColourOfWhatTheBankCanPayNowWhileTheScreenIsOpen) {
    GameCells& cells = GameCells::Get();
    cells.cashInBank.SetValue(0);
    Open(cells.openUpgradesPanelEvent);
    auto* card = GameObject::Find("Saw Quantity")->GetComponent<UpgradeButtonController>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->priceImage->Color(), card->priceImageNotEnoughCash);
    // Exactly the price: a bank equal to it must count as enough. No frame runs before the check,
    // so the colour has to change within SetValue itself.
    cells.cashInBank.SetValue(card->NextPrice());
    EXPECT_EQ(card->priceImage->Color(), card->priceImageEnoughCash);

    for (UiScreen* screen : GameObject::Find("HUD")->GetComponentsInChildren<UiScreen>())
        if (screen->IsShown()) screen->HideInstantly();
    cells.cashInBank.SetValue(0);
    Open(cells.openPanelEvent);
    UiButton* gun = ButtonAt("Unlock Gun");
    ASSERT_NE(gun, nullptr);
    // A copy, because the button's own colour is what changes next.
    const glm::vec4 shortColour = gun->normalColor;
    cells.cashInBank.SetValue(EconomyTuning::kGunPrice);
    EXPECT_NE(gun->normalColor, shortColour) << "the gun's price changes colour once affordable";
}

// The garage's video button plays the item's video when one is ready and says so when none is.
TEST_F(ShopAnswers, TheGaragesVideoButtonPlaysAVideoOrSaysNoneIsReady) {
    GameCells& cells = GameCells::Get();
    cells.cashInBank.SetValue(0);
    cells.adsAvailable.SetValue(false);  // stale: the button asks the service itself
    VideoReadyNow();
    Open(cells.openGaragePanelEvent);
    UiButton* video = ButtonAt("Video Motorbike");
    ASSERT_NE(video, nullptr);
    video->Click();
    EXPECT_EQ(AdService::Instance().Overlay(), AdOverlay::RewardedVideo);
    // Ends the first video, so the second tap meets the service with none ready.
    AdService::Instance().CloseOverlay();
    Frames(1);
    ASSERT_FALSE(AdService::Instance().HasRewardedVideo()) << "the next one is not ready yet";
    video->Click();
    Frames(1);
    EXPECT_TRUE(MessageShown(*video));
}

TEST_F(ShopAnswers, EachVehicleOfTheGarageHasItsOwnPicture) {
    Open(GameCells::Get().openGaragePanelEvent);
    const std::pair<const char*, UiIcon> pictures[] = {
        {"Car", UiIcon::Car}, {"Motorbike", UiIcon::Motorbike}, {"Flying Car", UiIcon::FlyingCar}};
    for (const auto& [item, icon] : pictures) {
        Transform* picture = GameObject::Find(item)->transform.Find("Picture");
        ASSERT_NE(picture, nullptr) << item;
        EXPECT_EQ(picture->gameObject().GetComponent<UiImage>()->icon, icon) << item;
    }
}

}  // namespace
}  // namespace korvex::test
