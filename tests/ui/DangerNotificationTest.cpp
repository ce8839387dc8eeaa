/*
 * Checks the warning sign that a DangerNotification puts under the scene's UIManager, and the
 * BackToHubPointer that places the sign at the screen edge. The fixture builds the interface, then
 * a camera, then the dangerous object, because the sign is made from a registered template under a
 * manager that must already exist. The tests then switch, destroy and resize these in different
 * orders, running frames wherever destruction or placement has to take effect. Cells and the
 * headless screen size outlive a scene, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/DangerSignContent.h"
#include "levels/BackToHubPointer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "ui/DangerNotification.h"
#include "ui/UIManager.h"

namespace korvex::test {
namespace {

// The HUD with its UIManager, a camera looking along +Z, and a dangerous object far off to the side.
class DangerNotificationTest : public EngineFixture {
protected:
    // Two tests call this again in mid-test to get a fresh scene, so it must work without a
    // TearDown before it.
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // Has to come before the notification is built, which finds its sign by this template's
        // name.
        RegisterDangerSignTemplate();
        hud = GameObject::Create("HUD");
        hud->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        hud->AddComponent<UiCanvas>();
        hud->AddComponent<UIManager>();
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<Camera>();
        camera->transform.SetPosition({0.0f, 10.0f, -20.0f});
        // The prefab name is set only after AddComponent, so the scope has to span both lines: the
        // component starts with its fields filled in.
        BuildScope build;
        danger = GameObject::Create("Danger");
        danger->transform.SetPosition({200.0f, 0.0f, 0.0f});
        notification = danger->AddComponent<DangerNotification>();
        notification->warningSignUIPrefab = kDangerSignTemplate;
    }
    void TearDown() override {
        // The small-window test changes this size, which is shared by the whole process and would
        // otherwise carry over into later tests.
        Graphics::Get().SetHeadlessScreenSize({1280, 720});
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    GameObject* hud = nullptr;
    GameObject* danger = nullptr;
    DangerNotification* notification = nullptr;
};

TEST_F(DangerNotificationTest, OneSignUnderTheInterfaceManagerPointsAtTheObjectAndFollowsItsActivation) {
    GameObject* sign = notification->warningSignGO.Get();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->transform.Parent(), &hud->transform);
    ASSERT_NE(notification->Pointer(), nullptr);
    EXPECT_EQ(notification->Pointer()->targetObject.Get(), danger);
    Frames(2);
    EXPECT_TRUE(notification->Pointer()->arrowEnabled) << "off screen: shown";

    danger->SetActive(false);
    // No frame runs between the switch and the check, so the sign has to follow at once.
    EXPECT_FALSE(sign->ActiveSelf());
    danger->SetActive(true);
    EXPECT_TRUE(sign->ActiveSelf());
    EXPECT_EQ(notification->warningSignGO.Get(), sign) << "the one sign is reused";
    EXPECT_EQ(hud->transform.ChildCount(), 1);
}

TEST_F(DangerNotificationTest, EitherTheDangerousObjectOrTheInterfaceManagerMayGoFirst) {
    struct Case {
        const char* name;
        bool managerFirst;
    };
    for (const Case c : {Case{"dangerous object first", false}, Case{"interface manager first", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* sign = notification->warningSignGO.Get();
        ASSERT_NE(sign, nullptr);
        // A Ref turns false when its object is destroyed, while the raw pointer would be left
        // dangling. Only the Ref is looked at after the frames.
        Ref<GameObject> signRef = sign;
        Destroy(c.managerFirst ? hud : danger);
        // The first object is completely gone before the second is destroyed, unlike in the
        // same-frame test below.
        Frames(2);
        EXPECT_FALSE(signRef) << "the sign goes with either";
        Destroy(c.managerFirst ? danger : hud);
        Frames(2);  // no double destroy, no read of a dead object
        EXPECT_EQ(UIManager::instance, nullptr);
        SetUp();  // a fresh scene for the next order
    }
}

// A scene unload destroys every root in one frame: the interface manager's (the sign with it) may
// already be on its way when the dangerous object's own destruction comes to take its sign down.
TEST_F(DangerNotificationTest, GoingInTheSameFrameAsTheInterfaceManagerDestroysTheSignOnce) {
    for (const bool managerFirst : {false, true}) {
        SCOPED_TRACE(managerFirst ? "interface manager queued first" : "dangerous object queued first");
        Ref<GameObject> signRef = notification->warningSignGO;
        ASSERT_TRUE(signRef);
        // Collects the asserts raised while both destructions are pending, so destroying the sign
        // twice shows up as a count above 0.
        CapturedAsserts asserts;
        Destroy(managerFirst ? hud : danger);
        Destroy(managerFirst ? danger : hud);
        Frames(2);
        EXPECT_EQ(asserts.Count(), 0) << asserts.LastMessage();
        EXPECT_FALSE(signRef);
        SetUp();
    }
}

TEST_F(DangerNotificationTest, APointerWhoseDangerousObjectIsGoneHides) {
    BackToHubPointer* pointer = notification->Pointer();
    ASSERT_NE(pointer, nullptr);
    Frames(2);
    ASSERT_TRUE(pointer->arrowEnabled);
    GameObject* other = GameObject::Create("Other Danger");
    other->transform.SetPosition({-200.0f, 0.0f, 0.0f});
    // The pointer is given another target because destroying its own dangerous object would take
    // the sign and the pointer along, leaving nothing to check.
    pointer->targetObject = other;
    Destroy(other);
    Frames(3);
    EXPECT_FALSE(pointer->targetObject);
    EXPECT_FALSE(pointer->arrowEnabled) << "nothing left to point at";
}

TEST_F(DangerNotificationTest, WithoutAnInterfaceManagerItLogsAndMakesNoSign) {
    GameObject* lone = GameObject::Create("Lone Danger");
    Destroy(hud);
    // The interface must be gone before the new notification starts, or it would still find a
    // manager to hang its sign on.
    Frames(1);
    DangerNotification* late = nullptr;
    {
        BuildScope build;
        late = lone->AddComponent<DangerNotification>();
        late->warningSignUIPrefab = kDangerSignTemplate;
    }
    EXPECT_FALSE(late->warningSignGO);
    EXPECT_TRUE(Log::Contains("no UIManager"));
    Destroy(lone);
    Frames(1);
}

TEST_F(DangerNotificationTest, OnAWindowSmallerThanTheMarginsTheSignSitsAtOrderedBounds) {
    // Two sizes are tiny both ways. The third is narrow but tall, so the two axes are limited
    // differently.
    for (const glm::ivec2 size : {glm::ivec2(40, 30), glm::ivec2(1, 1), glm::ivec2(150, 2000)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Graphics::Get().SetHeadlessScreenSize(size);
        Frames(2);
        const auto* rect = notification->warningSignGO->GetComponent<UiRect>();
        const glm::vec2 at = rect->ScreenPosition();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        for (bool banner : {false, true}) {
            const glm::vec2 screen(size);
            // p aims far past the low x and high y limits, q far past the opposite ones. Each
            // therefore lands on a bound, and p.x above q.x would mean that the bounds had
            // crossed.
            const glm::vec2 p = BackToHubPointer::PointerPosition({-500.0f, 5000.0f}, screen, banner, 1.0f, 580.0f);
            const glm::vec2 q = BackToHubPointer::PointerPosition({5000.0f, -500.0f}, screen, banner, 1.0f, 580.0f);
            // Both extremes land on the same limits: the low bound never passes the high one.
            EXPECT_LE(p.x, q.x);
            EXPECT_GE(p.y, q.y);
            EXPECT_GE(p.x, BackToHubPointer::kScreenMargin);
        }
    }
}

}  // namespace
}  // namespace korvex::test
