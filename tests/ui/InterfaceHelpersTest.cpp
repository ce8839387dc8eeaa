/*
 * Checks small interface pieces apart from the full game scene: the UIManager's texts, the outline
 * switch and the cover shown on a level change. The switch and the cover are driven only through
 * the shared game cells, as a cell change or an invoked event reaches them by their listeners.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/InterfaceHelpersContent.h"
#include "platform/render/Graphics.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"
#include "ui/UIManager.h"
#include "ui/UITransition.h"

namespace korvex::test {
namespace {

class InterfaceHelpers : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    void TearDown() override {
        // The outline flag belongs to the shared graphics environment, and the switch test leaves
        // it off.
        Graphics::Get().Environment().outlinesEnabled = true;
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
};

TEST(UIManagerText, TheLostCashIsMinusHalfTheStackedBillsRoundedDown) {
    // Halving is integer division, so 7 gives 3 and 81 gives 40. The minus sign is text and not
    // part of the number, which is why 0 and 1 both show "-0".
    const std::pair<int, const char*> cases[] = {{7, "-3"}, {0, "-0"}, {1, "-0"}, {10, "-5"}, {81, "-40"}};
    for (const auto& [stacked, shown] : cases) EXPECT_EQ(UIManager::LostCashText(stacked), shown) << stacked;
}

TEST_F(InterfaceHelpers, TheUIManagerWritesTheFailReasonAndIsTheScenesOne) {
    GameObject* object = GameObject::Create("UI Manager");
    auto* ui = object->AddComponent<UIManager>();
    ui->loseText = object->AddComponent<TextLabel>();
    ui->lostCashCount = GameObject::Create("Lost Cash")->AddComponent<TextLabel>();
    EXPECT_EQ(UIManager::instance, ui);
    ui->SetLoseTextToRanOutOfGas();
    EXPECT_EQ(ui->loseText->Text(), "Ran Out Of Gas!");
    ui->SetLoseTextToKilledByBoss();
    EXPECT_EQ(ui->loseText->Text(), "You Died!");
    ui->UpdateLostCashCount();  // no vehicle in the scene: nothing stacked
    EXPECT_EQ(ui->lostCashCount->Text(), "-0");
    Destroy(object);
    Frames(1);
    EXPECT_EQ(UIManager::instance, nullptr);
}

TEST_F(InterfaceHelpers, TheOutlineSwitchFollowsTheCellFromTheStart) {
    GameCells& cells = GameCells::Get();
    // Set before the switch is built, so the first check proves that it applies the value it finds
    // and does not wait for a change.
    cells.outlinesEnabled.SetValue(false);
    BuildOutlineSwitch(cells);
    Frames(1);
    EXPECT_FALSE(Graphics::Get().Environment().outlinesEnabled);
    cells.outlinesEnabled.SetValue(true);
    // No frame runs in between: the environment must change within SetValue itself.
    EXPECT_TRUE(Graphics::Get().Environment().outlinesEnabled);
    cells.outlinesEnabled.SetValue(false);
    EXPECT_FALSE(Graphics::Get().Environment().outlinesEnabled);
}

TEST_F(InterfaceHelpers, ALevelChangeBringsUpTheTransitionCover) {
    GameObject* hud = GameObject::Create("HUD");
    GameObject* root = BuildTransitionScreen(hud->transform, GameCells::Get());
    Frames(1);
    UITransition* cover = root->GetComponentInChildren<UITransition>(true);
    ASSERT_NE(cover, nullptr);
    // The cover starts inactive, so the lookup above has to include inactive children.
    EXPECT_FALSE(cover->gameObject().ActiveSelf());
    GameCells::Get().transitionUI.Invoke();
    Frames(1);
    EXPECT_TRUE(cover->gameObject().ActiveSelf());
    EXPECT_TRUE(cover->gameObject().GetComponent<UiScreen>()->IsShown());
}

}  // namespace
}  // namespace korvex::test
