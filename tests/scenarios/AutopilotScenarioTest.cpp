#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "GameLaunchFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "app/HeadlessLoop.h"
#include "app/RunStats.h"
#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "levels/BankBuilding.h"
#include "levels/ProgressBarController.h"
#include "levels/SectionCrowdCensus.h"
#include "levels/UpdateSectionCounts.h"
#include "platform/ObjectPool.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The summary line's key=value pairs.
std::map<std::string, long> Fields(const std::string& summary) {
    std::map<std::string, long> fields;
    std::istringstream words(summary);
    for (std::string word; words >> word;)
        if (auto eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = std::stol(word.substr(eq + 1));
    return fields;
}

class AutopilotScenario : public GameLaunchFixture {
protected:
    /// A whole game from launch, on a fresh in-memory save, driven by the autopilot.
    std::string Play(int frames, uint64_t seed) {
        Launch(seed);
        return HeadlessLoop::Run(frames);
    }
    void Launch(uint64_t seed) {
        Engine::Reset();
        LaunchGame({.seed = seed, .countRun = true, .autopilot = true});
    }
};

TEST_F(AutopilotScenario, ThreeMinutesOfPlayKillZombiesAndBankCashThatIsSavedAndSpent) {
    const std::string summary = Play(10800, 1);
    std::map<std::string, long> run = Fields(summary);
    EXPECT_GT(run["kills"], 60) << summary;
    EXPECT_GE(run["upgrades"], 2) << "the banked cash bought no upgrade: " << summary;
    // Every zombie the level placed is either killed or still standing.
    int standing = 0;
    for (const Ref<ZombieController>& zombie : ZombieManager::instance->zombies)
        standing += zombie.Get() && !zombie->gameObject().IsBeingDestroyed();
    EXPECT_EQ(run["zombiesTotal"], run["kills"] + standing) << summary;
    EXPECT_GT(standing, 0) << summary;
    ASSERT_EQ(run.count("voicesStolen"), 1u) << summary;
    EXPECT_EQ(run["voicesDropped"], 0) << "every sound of the run found a voice: " << summary;
    EXPECT_EQ(KeyValueStore::Instance().GetInt("CashInBank"), run["cashInBank"]) << "the bank is in the save";
}

// Once the near sections are cleared the rest of the horde stands in culled sections; only the crowd
// pointer leads there.
TEST_F(AutopilotScenario, ThirtyMinutesOfPlayFillTheFirstWorldsProgressBarToTheBoss) {
    Launch(1);
    // Stops as soon as the boss is called in: the rest of the half hour would prove nothing more.
    for (int frame = 0; frame < 108000; ++frame) {
        Frames();
        if (ProgressBarController::instance && ProgressBarController::instance->alreadyCompleted) break;
    }
    const std::string summary = HeadlessLoop::Summary();
    ASSERT_NE(ProgressBarController::instance, nullptr);
    EXPECT_TRUE(ProgressBarController::instance->alreadyCompleted) << summary;
    EXPECT_NE(summary.find(" progress=1.000"), std::string::npos) << summary;
    EXPECT_GE(Fields(summary)["kills"], 404)
        << "the bar calls the boss at 0.99 of 80 % of 509: " << summary;
}

TEST_F(AutopilotScenario, TheHudListsTheFirstWorldsSectionsWithTheZombiesLeftInEach) {
    Launch(1);
    Seconds(20.0);  // past the loading screen and into the first crowd
    GameObject* panel = GameObject::Find("Section Counts");
    ASSERT_NE(panel, nullptr);
    const UpdateSectionCounts* counts = panel->GetComponent<UpdateSectionCounts>();
    ASSERT_NE(counts, nullptr);
    const char* names[] = {"Farm ", "Maple Street ", "Gas Station ", "Downtown "};
    int left = 0;
    for (size_t i = 0; i < std::size(names); ++i) {
        ASSERT_TRUE(counts->rows[i]->ActiveSelf()) << "row " << i;
        const std::string& text = counts->countTexts[i]->Text();
        ASSERT_EQ(text.rfind(names[i], 0), 0u) << text;
        left += std::stoi(text.substr(std::string(names[i]).size()));
    }
    EXPECT_FALSE(counts->rows[std::size(names)]->ActiveSelf()) << "the first world has four sections";
    ASSERT_NE(SectionCrowdCensus::instance, nullptr);
    EXPECT_EQ(left, SectionCrowdCensus::instance->Remaining()) << "the rows show the last count";
    // A count is at most a quarter of a second old: a few kills may have come since.
    EXPECT_NEAR(left + ZombieManager::instance->KillCount(), GameCells::Get().totalAmountOfZombiesInLevel.Value(), 10)
        << "every zombie is counted once";
    EXPECT_GT(ZombieManager::instance->KillCount(), 0) << "the counts followed the kills";
}

TEST_F(AutopilotScenario, DrivingIntoABoostTakesItsOfferAndPlaysOn) {
    Launch(1);
    Seconds(10.0);  // past the loading screen
    KorvexController* vehicle = KorvexController::instance;
    ASSERT_NE(vehicle, nullptr);
    ASSERT_FALSE(vehicle->speedBoostEnabled);
    const float groundHeight = vehicle->transform().Position().y;
    Engine::Get().Pool().Take(EffectPaths::kRvPickups[0], vehicle->transform().Position());
    Seconds(0.5);
    ASSERT_FALSE(PlayerTopDownDrivingController::instance->canWalk)
        << "the pickup's offer did not stop the run";
    EXPECT_FALSE(vehicle->speedBoostEnabled) << "taken before the offer could be read";
    Seconds(1.0);
    EXPECT_TRUE(vehicle->speedBoostEnabled) << "the offer was not taken";
    EXPECT_TRUE(PlayerTopDownDrivingController::instance->canWalk) << "the run did not go on";

    const int killsBefore = ZombieManager::instance->KillCount();
    Seconds(30.0);
    EXPECT_NEAR(vehicle->transform().Position().y, groundHeight, 0.2f) << "the vehicle left the ground";
    EXPECT_GT(ZombieManager::instance->KillCount(), killsBefore + 10) << "the saws stopped killing";
}

// Half an hour on a seed whose bank visits once stalled at the pad's edge: every visit banks more
// than a handful of bills unless the stack ran out, and the spare cash buys a hub tile.
TEST_F(AutopilotScenario, HalfAnHourBanksInRealVisitsAndBuysAHubTileWithCashToSpare) {
    Launch(4);
    Ref<BankBuilding> bank;
    int stashing = 0, visits = 0;
    std::vector<std::string> shortVisits;
    for (int frame = 0; frame < 108000; ++frame) {
        Frames();
        if (!bank)
            for (GameObject* object : Engine::Get().Objects())
                if (BankBuilding* found = object->GetComponent<BankBuilding>()) bank = found;
        if (!bank || !KorvexController::instance) continue;
        const int now = bank->moneyStashedThisSequence;
        if (stashing > 0 && now == 0) {
            ++visits;
            const int left = KorvexController::instance->StackedCashCount();
            if (stashing < 5 && left > 0)
                shortVisits.push_back(std::to_string(stashing) + " of " + std::to_string(stashing + left));
        }
        stashing = now;
    }
    const std::string summary = HeadlessLoop::Summary();
    EXPECT_GT(visits, 5) << summary;
    EXPECT_TRUE(shortVisits.empty()) << shortVisits.size() << " visits banked a few bills of a fuller stack, first "
                                     << (shortVisits.empty() ? "" : shortVisits.front());
    EXPECT_GE(Fields(summary)["tiles"], 1) << summary;
}

TEST_F(AutopilotScenario, TheSameSeedTwiceGivesTheSameStateHashAndAnotherSeedAnother) {
    const long first = Fields(Play(1200, 5))["hash"];
    ASSERT_NE(first, 0);
    EXPECT_EQ(Fields(Play(1200, 5))["hash"], first);
    EXPECT_NE(Fields(Play(1200, 6))["hash"], first);
}

// Ten minutes of play spend only moments held against a wall, and a depot visit is waited out with the
// stick let go, as a player would.
TEST_F(AutopilotScenario, TenMinutesOfPlayRarelySitStuckAndParkWithTheStickLetGo) {
    Launch(1);
    int fuellingFrames = 0, fuellingWithTheStickHeld = 0;
    for (int frame = 0; frame < 36000; ++frame) {
        Frames();
        const Joystick* stick = Joystick::instance;
        const KorvexController* vehicle = KorvexController::instance;
        if (!stick || !vehicle || !GameCells::Get().fuelingUp.Value() || vehicle->gasFillAmount > 0.9f) continue;
        ++fuellingFrames;
        if (glm::length(stick->Direction()) >= RunStats::kHeldStick) ++fuellingWithTheStickHeld;
    }
    const std::string summary = HeadlessLoop::Summary();
    EXPECT_LT(RunStats::Get().StuckSeconds(), 18.0f) << summary;
    ASSERT_GT(fuellingFrames, 0) << "the run never refuelled: " << summary;
    // The frame the car rolls in still has the stick held: the autopilot sees the filling a frame later.
    EXPECT_LT(fuellingWithTheStickHeld * 5, fuellingFrames) << "of " << fuellingFrames << " refuelling frames";
}

// The physics steps at its own rate, so some frames do not move the car at all: that is not stuck.
TEST_F(AutopilotScenario, DrivingFreelyCountsNoStuckTimeThoughSomeFramesHaveNoPhysicsStep) {
    Launch(1);
    GameCells::Get().disableTutorial.SetValue(true);  // nothing freezes the drive under test
    GameCells::Get().disableTutorial.SetValue(true);  // nothing freezes the drive under test
    Seconds(10.0);  // past the loading screen, out in the streets
    GameObject* autopilot = GameObject::Find("Autopilot");
    ASSERT_NE(autopilot, nullptr);
    autopilot->SetActive(false);
    KorvexController* vehicle = KorvexController::instance;
    ASSERT_NE(vehicle, nullptr);
    const glm::vec3 forward = vehicle->transform().Forward();
    const glm::vec3 start = vehicle->transform().Position();
    const float stuckBefore = RunStats::Get().StuckSeconds();
    for (int frame = 0; frame < 60; ++frame) {
        Input::Get().InjectAxes({forward.x, forward.z});
        Frames();
    }
    const glm::vec3 end = vehicle->transform().Position();
    ASSERT_GT(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), 5.0f) << "the car did not drive on";
    EXPECT_LT(RunStats::Get().StuckSeconds() - stuckBefore, 0.01f);
}

std::vector<glm::vec3> ZombiePositions() {
    std::vector<glm::vec3> positions;
    for (GameObject* zombie : GameObject::FindGameObjectsWithTag("Zombie"))
        positions.push_back(zombie->transform.Position());
    return positions;
}

// Nothing moves under a full-screen ad: the horde, the car and the kill count wait for its end.
TEST_F(AutopilotScenario, AnInterstitialFreezesThePlayUnderItUntilItEnds) {
    Launch(1);
    Seconds(20.0);  // into the first crowd
    ASSERT_NE(ZombieManager::instance, nullptr);
    AdService::Instance().PlayInterstitial("interstial_120");
    ASSERT_EQ(AdService::Instance().Overlay(), AdOverlay::Interstitial);
    Frames();
    const std::vector<glm::vec3> zombies = ZombiePositions();
    const glm::vec3 car = KorvexController::instance->transform().Position();
    const int kills = ZombieManager::instance->KillCount();
    ASSERT_GT(zombies.size(), 20u);
    Seconds(3.0);
    ASSERT_EQ(AdService::Instance().Overlay(), AdOverlay::Interstitial) << "the advert is still up";
    EXPECT_EQ(ZombiePositions(), zombies);
    EXPECT_EQ(KorvexController::instance->transform().Position(), car);
    EXPECT_EQ(ZombieManager::instance->KillCount(), kills);

    Seconds(AdService::kInterstitialLength);
    EXPECT_EQ(AdService::Instance().Overlay(), AdOverlay::None);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Seconds(1.0);
    EXPECT_NE(KorvexController::instance->transform().Position(), car) << "the play went on after the advert";
}

/// The last line a headless autopilot run of the real game prints, with a data folder of its own.
std::string HeadlessRun(int frames, int seed) {
    const StoreTempFolder folder;
    std::string command = "KORVEX_DATA_DIR='" + folder.Path().string() +
                          "' '" KORVEX_EXECUTABLE "' --headless --autopilot --frames " +
                          std::to_string(frames) + " --seed " + std::to_string(seed) +
                          " 2>/dev/null | tail -n 1";
    std::string last;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, pipe)) last = line;
        pclose(pipe);
    }
    return last;
}

TEST(AutopilotDeterminism, TheSameSeedGivesTheSameSummaryAndAnotherSeedAnotherGame) {
    const std::string first = HeadlessRun(3600, 7);
    ASSERT_EQ(first.rfind("summary ", 0), 0u) << first;
    EXPECT_EQ(HeadlessRun(3600, 7), first);
    EXPECT_NE(HeadlessRun(3600, 8), first);
}

}  // namespace
}  // namespace korvex::test
