#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "economy/SelectPurchaseButtonController.h"
#include "economy/UpgradeButtonController.h"
#include "platform/GameObject.h"
#include "platform/ui/UiButton.h"
#include "retention/AdTestSupport.h"

namespace korvex::test {
namespace {

/// The real game scene past the tutorial with ads on; the analytics file is read back.
class VideoOffersInPlay : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        Frames(2);
        capture = std::make_unique<AnalyticsCapture>();
        ASSERT_TRUE(GameCells::Get().adsEnabled.Value());
    }
    void TearDown() override {
        capture.reset();
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    int Offers(const std::string& placement) const {
        return static_cast<int>(
            capture->LinesWith({"\"rewarded_video_offered\"", "\"detail\":\"" + placement + "\""}).size());
    }
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> found;
        for (GameObject* object : Engine::Get().Objects())
            if (T* component = object->GetComponent<T>(); component && object->ActiveInHierarchy()) found.push_back(component);
        return found;
    }
    std::unique_ptr<AnalyticsCapture> capture;
};

// Each card's offer is reported under its analytics name once per opening of its screen, the vehicle
// cards (whose prices the equipped vehicle hands over as they show) and a maxed card too.
TEST_F(VideoOffersInPlay, EveryUpgradeCardReportsItsVideoOfferOnceUnderItsAnalyticsNameEachTimeTheScreenOpens) {
    GameCells& cells = GameCells::Get();
    cells.currentLevelSpeedUpgrade.SetValue(99);  // the speed card is maxed out
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        cells.openUpgradesPanelEvent.Invoke();
        Seconds(0.5);
        const std::vector<UpgradeButtonController*> cards = Shown<UpgradeButtonController>();
        ASSERT_EQ(cards.size(), 6u);
        int maxed = 0;
        for (const UpgradeButtonController* card : cards) {
            maxed += card->MaxedOut();
            EXPECT_EQ(Offers(card->uniqueRVName), opening) << card->gameObject().Name() << " " << card->uniqueRVName;
        }
        EXPECT_EQ(maxed, 1);
        GameObject::Find("Upgrade Screen")->transform.FindDeep("Close")->gameObject().GetComponent<UiButton>()->Click();
        Seconds(0.5);
    }
    EXPECT_EQ(capture->LinesWith({"\"rewarded_video_offered\"", "\"detail\":\"currentLevel"}).size(), 0u)
        << "no offer is named after a level cell";
}

TEST_F(VideoOffersInPlay, EveryLockedGarageItemReportsItsVideoOfferOnceUnderItsKey) {
    GameCells::Get().openGaragePanelEvent.Invoke();
    Seconds(0.5);
    int locked = 0;
    for (const SelectPurchaseButtonController* item : Shown<SelectPurchaseButtonController>()) {
        EXPECT_EQ(Offers(item->playerPrefsName), item->unlocked ? 0 : 1) << item->playerPrefsName;
        locked += !item->unlocked;
    }
    EXPECT_EQ(locked, 2) << "the motorbike and the flying car";
}

}  // namespace
}  // namespace korvex::test
