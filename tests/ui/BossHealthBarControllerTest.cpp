/*
 * Checks how the boss health bar's fill moves over time, using a health cell, image and controller
 * wired together by hand. A test sets the cell, calls UpdateProgress to aim the bar at the new
 * value, then lets time pass.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "cells/ScalarCells.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "ui/BossHealthBarController.h"

namespace korvex::test {

namespace {

class BossHealthBar : public EngineFixture {
protected:
    static constexpr float kSpeed = 0.5f;  // fill units per second

    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        health.Load();
        GameObject* object = GameObject::Create("Boss Health Bar");
        fill = object->AddComponent<FillImage>();
        fill->SetFillAmount(1.0f);
        bar = object->AddComponent<BossHealthBarController>();
        bar->bossHealthBar = fill;
        bar->bossHealth = &health;
        bar->lerpFillSpeed = kSpeed;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }

    FloatScriptableData health{"bossBarTestHealth", 1.0f};
    FillImage* fill = nullptr;
    BossHealthBarController* bar = nullptr;
};

TEST_F(BossHealthBar, GlidesAtItsFixedSpeedAndANewValueMidGlideTakesOverFromWhereTheBarIs) {
    EXPECT_FLOAT_EQ(bar->originalHealth, 1.0f);
    health.SetValue(0.3f);
    bar->UpdateProgress();
    Seconds(0.4);  // 0.2 of the 0.7 to go
    EXPECT_NEAR(fill->FillAmount(), 0.8f, 0.01f);
    health.SetValue(0.7f);
    bar->UpdateProgress();
    EXPECT_FLOAT_EQ(bar->fillvalue, 0.7f);
    // From 0.8 the bar falls at 0.5 per second, so 0.1 seconds bring it to 0.75. Restarting from
    // full would give 0.95.
    Seconds(0.1);
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 0.01f);
    Seconds(1.0);
    // The last 0.05 needs only 0.1 seconds; the rest of the wait shows the bar stops on its value.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.7f);
}

}  // namespace

}  // namespace korvex::test
