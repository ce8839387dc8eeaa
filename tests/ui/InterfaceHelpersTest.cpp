/*
 * Checks small interface helpers: the UIManager's texts, the switch that carries the outline cell
 * into the graphics settings, the cover raised on a level change, and signs that turn with the
 * camera. The tests work through shared cells and events, then read the result from the built
 * objects or from global state. A frame is run after building so that new components have started
 * before they are checked. The fixture resets the cells on both sides of each test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/InterfaceHelpersContent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"
#include "ui/FaceCamera.h"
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
        // The outline test ends with outlines off. This setting belongs to the graphics and not to
        // the scene, so it has to be put back by hand.
        Graphics::Get().Environment().outlinesEnabled = true;
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
};

// Halving is whole-number division, so 7 gives 3 and 81 gives 40. The minus is put in front even
// of zero, which makes both 0 and 1 read "-0". The function is static and needs no scene, hence a
// plain TEST.
TEST(UIManagerText, TheLostCashIsMinusHalfTheStackedBillsRoundedDown) {
    const std::pair<int, const char*> cases[] = {{7, "-3"}, {0, "-0"}, {1, "-0"}, {10, "-5"}, {81, "-40"}};
    for (const auto& [stacked, shown] : cases) EXPECT_EQ(UIManager::LostCashText(stacked), shown) << stacked;
}

TEST_F(InterfaceHelpers, TheUIManagerWritesTheFailReasonAndIsTheScenesOne) {
    GameObject* object = GameObject::Create("UI Manager");
    auto* ui = object->AddComponent<UIManager>();
    ui->loseText = object->AddComponent<TextLabel>();
    ui->lostCashCount = GameObject::Create("Lost Cash")->AddComponent<TextLabel>();
    // The instance is set as soon as the component is added, with no frame in between.
    EXPECT_EQ(UIManager::instance, ui);
    ui->SetLoseTextToRanOutOfGas();
    EXPECT_EQ(ui->loseText->Text(), "Ran Out Of Gas!");
    ui->SetLoseTextToKilledByBoss();
    EXPECT_EQ(ui->loseText->Text(), "You Died!");
    ui->UpdateLostCashCount();  // no vehicle in the scene: nothing stacked
    EXPECT_EQ(ui->lostCashCount->Text(), "-0");
    Destroy(object);
    Frames(1);
    // Must be cleared with its object, or the next scene would find a dead manager.
    EXPECT_EQ(UIManager::instance, nullptr);
}

TEST_F(InterfaceHelpers, TheOutlineSwitchFollowsTheCellFromTheStart) {
    GameCells& cells = GameCells::Get();
    // Set before the switch is built, so the switch has to read the starting value and not just
    // react to later changes.
    cells.outlinesEnabled.SetValue(false);
    BuildOutlineSwitch(cells);
    Frames(1);
    EXPECT_FALSE(Graphics::Get().Environment().outlinesEnabled);
    cells.outlinesEnabled.SetValue(true);
    // Once running, the switch acts inside SetValue, so no frame is needed before the check.
    EXPECT_TRUE(Graphics::Get().Environment().outlinesEnabled);
    cells.outlinesEnabled.SetValue(false);
    EXPECT_FALSE(Graphics::Get().Environment().outlinesEnabled);
}

TEST_F(InterfaceHelpers, ALevelChangeBringsUpTheTransitionCover) {
    GameObject* hud = GameObject::Create("HUD");
    GameObject* root = BuildTransitionScreen(hud->transform, GameCells::Get());
    Frames(1);
    // The cover starts inactive, so the search has to include inactive children.
    UITransition* cover = root->GetComponentInChildren<UITransition>(true);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->gameObject().ActiveSelf());
    // An inactive cover gets no updates of its own, so the event's listener has to wake it.
    GameCells::Get().transitionUI.Invoke();
    Frames(1);
    EXPECT_TRUE(cover->gameObject().ActiveSelf());
    EXPECT_TRUE(cover->gameObject().GetComponent<UiScreen>()->IsShown());
}

// The sign sits under a parent turned away, so only a world rotation can match the camera's.
TEST_F(InterfaceHelpers, ASignFacingTheCameraTakesTheCamerasTurnEachFrameAndKeepsItWhenTheCameraGoes) {
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<Camera>();
    camera->transform.SetPositionAndRotation({0.0f, 18.0f, -12.0f}, Transform::Euler({50.0f, 20.0f, 0.0f}));
    GameObject* holder = GameObject::Create("Charger");
    holder->transform.SetRotation(Transform::Euler({0.0f, 135.0f, 0.0f}));
    GameObject* sign = GameObject::Create("Sign", &holder->transform);
    sign->AddComponent<FaceCamera>();
    Frames(1);
    // Compares directions by the length of their difference, with room for float rounding.
    auto same = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(same(sign->transform.Forward(), camera->transform.Forward()));
    EXPECT_TRUE(same(sign->transform.Up(), camera->transform.Up())) << "upright to the camera, not rolled";

    camera->transform.SetRotation(Transform::Euler({35.0f, -40.0f, 0.0f}));
    // Camera and parent turn in the same frame, so a sign that kept its local rotation would end
    // up facing the wrong way.
    holder->transform.SetRotation(Transform::Euler({0.0f, 10.0f, 0.0f}));
    Frames(1);
    EXPECT_TRUE(same(sign->transform.Forward(), camera->transform.Forward())) << "followed the turn";

    const glm::vec3 last = sign->transform.Forward();
    Destroy(camera);
    Frames(2);
    EXPECT_TRUE(same(sign->transform.Forward(), last));
}

TEST_F(InterfaceHelpers, ASignMadeWithoutACameraSaysSoOnceAndStaysAsItIs) {
    GameObject* sign = GameObject::Create("Sign");
    sign->transform.SetRotation(Transform::Euler({0.0f, 30.0f, 0.0f}));
    sign->AddComponent<FaceCamera>();
    Frames(2);
    // Two frames have passed, so a message repeated each frame would be counted twice.
    EXPECT_EQ(Log::Count("FaceCamera on \"Sign\": no main camera"), 1);
    EXPECT_NEAR(Transform::ToEuler(sign->transform.Rotation()).y, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace korvex::test
