#include <gtest/gtest.h>

#include <string>

#include "GameSceneOnMemorySave.h"
#include "SavedGameFixture.h"
#include "app/HeadlessLoop.h"
#include "app/PlayerBot.h"
#include "app/RunStats.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

/// The whole number after " key=" in a summary line; -1 when the line has no such field.
long Field(const std::string& summary, const std::string& key) {
    const size_t at = summary.find(" " + key + "=");
    return at == std::string::npos ? -1 : std::stol(summary.substr(at + key.size() + 2));
}

// The saved-game fixture for its tidying up; these games play on a save in memory.
class PlayerBotScenario : public SavedGameFixture {
protected:
    /// The game scene on a fresh save in memory, with the player-like driver at the wheel.
    void Launch(uint64_t seed, bool pastTutorial = false) {
        Engine::Reset();
        LocalClock::Get().Freeze(LocalDateTime::At(2026, 12, 22, 10, 0, 0));
        Random::Seed(seed);
        LoadGameSceneOnMemorySave(pastTutorial);
        RunStats::Get().Begin();
        SceneManager& scenes = Engine::Get().Scenes();
        GameObject* driver = GameObject::Create("Player Bot");
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<PlayerBot>();
    }
    std::string Play(int frames, uint64_t seed) {
        Launch(seed);
        return HeadlessLoop::Run(frames);
    }
};

// Ten game minutes from a new save: the tutorial, short trips home with partial stacks, a shop or
// two and whatever the fuel does to it.
TEST_F(PlayerBotScenario, TenMinutesFromANewSaveKillBankBuyAndPlayTheSameForTheSameSeed) {
    Launch(1);
    int tripsHome = 0, tripsHomeShort = 0;  // short: under three quarters of a stack on the car
    PlayerBot::Goal before = PlayerBot::Goal::Hunt;
    for (int frame = 0; frame < 36000; ++frame) {
        Frames();
        const PlayerBot::Goal now = PlayerBot::instance->CurrentGoal();
        if (now == PlayerBot::Goal::Bank && before != now && KorvexController::instance) {
            ++tripsHome;
            if (KorvexController::instance->StackedCashCount() * 4 < KorvexController::instance->StackCapacity() * 3)
                ++tripsHomeShort;
        }
        before = now;
    }
    const std::string summary = HeadlessLoop::Summary();
    EXPECT_GE(tripsHome, 3) << summary;
    EXPECT_GE(tripsHomeShort, 1) << "every trip home waited for a full stack";
    EXPECT_GT(Field(summary, "kills"), 200) << summary;
    EXPECT_GT(Field(summary, "banked"), 0) << "nothing was banked: " << summary;
    EXPECT_GE(Field(summary, "upgrades") + Field(summary, "gun") + Field(summary, "rl"), 1)
        << "nothing was bought: " << summary;
    EXPECT_NE(summary.find(" driver=player"), std::string::npos) << summary;
    EXPECT_EQ(Play(36000, 1), summary) << "the same seed played another game";
}

// A stopped run's screen is read for a human time before the tap, and the tap goes through the
// pointer onto "Go On".
TEST_F(PlayerBotScenario, ARunThatRanDryIsReadForOneToThreeSecondsThenGoesOn) {
    Launch(3, true);
    Seconds(15.0);  // past the loading and out of the hub
    KorvexController* vehicle = KorvexController::instance;
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(PlayerTopDownDrivingController::instance, nullptr);
    vehicle->gasFillAmount = 0.0f;
    Frames(2);
    ASSERT_FALSE(PlayerTopDownDrivingController::instance->canWalk) << "the empty tank did not stop the run";
    const double stoppedAt = Time::TimeSinceStart();
    for (int frame = 0; frame < 600 && !PlayerTopDownDrivingController::instance->canWalk; ++frame) Frames();
    const double waited = Time::TimeSinceStart() - stoppedAt;
    EXPECT_TRUE(PlayerTopDownDrivingController::instance->canWalk) << "never went on";
    EXPECT_GE(waited, 1.0) << "tapped before a person could read the screen";
    EXPECT_LE(waited, 3.5);
    EXPECT_EQ(RunStats::Get().Deaths(), 1);
}

}  // namespace
}  // namespace korvex::test
