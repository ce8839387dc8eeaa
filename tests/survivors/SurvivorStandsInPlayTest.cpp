// Survivor stands in the real game scene: the rescue, the leaving, the hub's population.
#include <gtest/gtest.h>

#include <climits>

#include <glm/glm.hpp>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "economy/SaveKeys.h"
#include "levels/PlayerTriggerZone.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "survivors/SpawnSurvivors.h"
#include "survivors/SurvivorController.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "zombies/WanderingAI.h"
#include "vehicle/SmoothFollowTarget.h"
#include "zombies/ActivateRagdoll.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {

namespace {

// Goes over every object in the engine and leaves out those already marked for destruction, so a
// stand on its way out counts as gone. The result keeps the engine's object order, which the
// numbering test compares with survivorIndex.
std::vector<SurvivorStandController*> Stands() {
    std::vector<SurvivorStandController*> stands;
    for (GameObject* object : Engine::Get().Objects())
        if (auto* stand = object->GetComponent<SurvivorStandController>(); stand && !object->IsBeingDestroyed())
            stands.push_back(stand);
    return stands;
}

// Matches on survivorIndex and not on the place in the list, so number 2 is still found when an
// earlier stand has gone. Null means that no live stand carries the number, and the tests use that
// as proof that a stand has left.
SurvivorStandController* StandNumber(int index) {
    for (SurvivorStandController* stand : Stands())
        if (stand->survivorIndex == index) return stand;
    return nullptr;
}

// The search takes in inactive children, so finding a button does not mean that it is on screen.
// DriveInAndTap checks ActiveInHierarchy separately before it clicks.
UiButton* ChoiceButton(const char* name) {
    GameObject* root = GameObject::Find("Survivor Choice Screen");
    if (!root) return nullptr;
    for (UiButton* button : root->GetComponentsInChildren<UiButton>(true))
        if (button->gameObject().Name() == name) return button;
    return nullptr;
}

// Found while hidden as well as while shown, so callers can ask IsShown in either state. They use
// the result without a null check and rely on the scene having built the choice screen.
UiScreen* ChoicePanel() {
    GameObject* root = GameObject::Find("Survivor Choice Screen");
    return root ? root->GetComponentInChildren<UiScreen>(true) : nullptr;
}

// ASSERT macros cannot be used in a function that returns a value, so a missing volume is recorded
// with ADD_FAILURE and the first platform collider is returned in its place. The test then fails
// but runs on. The fallback needs boxCollsPlatforms to hold at least one entry.
Collider& StandVolume(SurvivorStandController& stand) {
    for (BoxCollider* box : stand.gameObject().GetComponentsInChildren<BoxCollider>(true))
        if (box->gameObject().CompareTag("SurvivorStand")) return *box;
    ADD_FAILURE() << "stand without a volume tagged SurvivorStand";
    return *stand.boxCollsPlatforms.front();
}

// Leaves out bills that carry the tag but are inactive, so only cash lying in the scene is
// counted.
std::vector<GameObject*> CashPickups() {
    std::vector<GameObject*> bills;
    for (GameObject* bill : GameObject::FindGameObjectsWithTag("Money"))
        if (bill->ActiveInHierarchy()) bills.push_back(bill);
    return bills;
}

}  // namespace

// Plays the real scene with the tutorial not yet passed. Tests enter a stand by calling the
// vehicle's trigger handler with the stand's volume, so no steering or physical contact is
// involved.
class SurvivorStands : public GameSceneInPlay {
protected:
    SurvivorStands() : GameSceneInPlay(/*pastTutorial=*/false) {}
    void SetUp() override {
        GameSceneInPlay::SetUp();
        // A fatal failure in SetUp skips the test body, so the tests can use
        // KorvexController::instance without checking it again.
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    /// The world loads again on the same save, as after a restart or a level change.
    void Reload() {
        // Pointers to stands and survivors taken before this call belong to the old scene. Look
        // them up again afterwards, as the tests do with StandNumber.
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(2);
    }
    /// The vehicle drives into `stand` and the player taps `button` on the screen that opens.
    void DriveInAndTap(SurvivorStandController& stand, const char* button) {
        KorvexController::instance->OnTriggerEnter(StandVolume(stand));
        Seconds(0.5);  // the panel eases in
        UiButton* tap = ChoiceButton(button);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_NE(tap, nullptr);
        ASSERT_TRUE(tap->gameObject().ActiveInHierarchy()) << "the choice screen is not up";
        tap->Click();
        Frames(1);
    }
    static KeyValueStore& Store() { return KeyValueStore::Instance(); }
};

// The list must count up from 0 without a gap: the third stand found has to carry survivorIndex 2.
// That number is also the end of the stand's save key, and the other tests ask for stands 0, 1 and
// 2 by it.
TEST_F(SurvivorStands, TheFirstWorldHasAtLeastThreeStandsNumberedInOrder) {
    const std::vector<SurvivorStandController*> stands = Stands();
    ASSERT_GE(stands.size(), 3u);
    for (size_t i = 0; i < stands.size(); ++i) {
        EXPECT_EQ(stands[i]->survivorIndex, static_cast<int>(i));
        EXPECT_TRUE(stands[i]->survivor) << "stand " << i << " has nobody waiting";
    }
}

TEST_F(SurvivorStands, SavingStandTwoStoresItsKeyCountsOnceRidesTheCarAndTheStandIsGoneAfterAReload) {
    SurvivorStandController* stand = StandNumber(2);
    ASSERT_NE(stand, nullptr);
    // Taken before the choice, while the stand still holds its survivor, and used afterwards to
    // follow the same survivor onto the vehicle.
    SurvivorController* survivor = stand->survivor.Get();
    DriveInAndTap(*stand, "Save");

    // The key joins the level number, 0, and the stand number, 2. Its value is the text "True", so
    // it has to be read as a string.
    EXPECT_EQ(Store().GetString("Level_0_Survivor_Unlocked 2"), "True");
    EXPECT_EQ(Store().GetInt(SaveKeys::kSurvivorsSaved), 1);
    ASSERT_NE(survivor, nullptr);
    EXPECT_TRUE(survivor->beingCarried);
    EXPECT_TRUE(survivor->transform().IsChildOf(KorvexController::instance->transform()));
    Seconds(0.5);
    EXPECT_FALSE(ChoicePanel()->IsShown());

    // Once chosen, nothing on this stand counts again: not the buttons, not a re-entry, not an automatic rescue.
    stand->ChooseToSave();
    stand->ChooseToLeave();
    stand->AutoRescue();
    KorvexController::instance->OnTriggerEnter(StandVolume(*stand));
    Seconds(0.5);
    EXPECT_EQ(Store().GetInt(SaveKeys::kSurvivorsSaved), 1);
    EXPECT_FALSE(ChoicePanel()->IsShown());
    // A Leave that slipped through would spill bills, so an empty ground shows that it was
    // refused.
    EXPECT_TRUE(CashPickups().empty());

    // The saved stand is still among these, since it goes only with the reload. With three stands
    // before, two must be left after.
    const size_t before = Stands().size();
    Reload();
    EXPECT_EQ(StandNumber(2), nullptr);
    EXPECT_EQ(Stands().size(), before - 1);
    EXPECT_NE(StandNumber(1), nullptr);
}

// One more than INT_MAX is signed overflow, which is undefined in C++ and could turn the saved
// count negative. The count has to stop at the top while the stand's own key is still written.
TEST_F(SurvivorStands, ARescueOnACountAtTheTopOfTheIntRangeKeepsItThere) {
    Store().SetInt(SaveKeys::kSurvivorsSaved, INT_MAX);
    SurvivorStandController* stand = StandNumber(2);
    ASSERT_NE(stand, nullptr);
    DriveInAndTap(*stand, "Save");
    EXPECT_EQ(Store().GetString("Level_0_Survivor_Unlocked 2"), "True");
    EXPECT_EQ(Store().GetInt(SaveKeys::kSurvivorsSaved), INT_MAX);
}

TEST_F(SurvivorStands, LeavingSpillsThirtyBillsAroundTheStandThenTheStandGoesAndComesBackAfterAReload) {
    SurvivorStandController* stand = StandNumber(1);
    ASSERT_NE(stand, nullptr);
    // Copied now because the bills are measured from it after the stand has started to go.
    const glm::vec3 at = stand->transform().Position();
    ASSERT_TRUE(CashPickups().empty());
    DriveInAndTap(*stand, "Leave");
    Seconds(0.25);  // the survivor falls first

    const std::vector<GameObject*> bills = CashPickups();
    EXPECT_EQ(bills.size(), 30u);
    for (GameObject* bill : bills) {
        const glm::vec3 p = bill->transform.Position();
        // The distance is taken on the ground plane only: a bill 3 across and 4 deep from the
        // stand is 5 away, inside the limit of 7. Height is checked apart, as the same 1.2 above
        // the stand for each bill. The small tolerances allow for float rounding.
        EXPECT_LE(glm::length(glm::vec2(p.x - at.x, p.z - at.z)), 7.0f + 1e-4f);
        EXPECT_NEAR(p.y, at.y + 1.2f, 1e-4f);
    }
    // Leaving must write no key at all, because a stored key would keep the stand away after the
    // reload at the end of this test.
    EXPECT_FALSE(Store().HasKey("Level_0_Survivor_Unlocked 1"));
    EXPECT_EQ(Store().GetInt(SaveKeys::kSurvivorsSaved), 0);
    EXPECT_TRUE(Log::Count("Activate Ragdoll") >= 1);

    stand->ChooseToLeave();  // a second tap spills nothing more
    Frames(1);
    EXPECT_EQ(CashPickups().size(), 30u);

    Seconds(3.5);
    // StandNumber skips objects being destroyed, so this holds from the moment the stand is marked
    // to go.
    EXPECT_EQ(StandNumber(1), nullptr);
    Reload();
    EXPECT_NE(StandNumber(1), nullptr);
}

// While the player chooses nothing fights on (kills rose by eight under an open choice before), and
// the close-up still blends in.
TEST_F(SurvivorStands, TheChoicePausesTheGameWhileTheCloseUpBlendsInAndTheGameGoesOnAfterTheChoice) {
    SurvivorStandController* stand = StandNumber(0);
    ASSERT_NE(stand, nullptr);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Lets the scene run before the camera's position is taken, so that movement at the start is
    // not mistaken for the close-up.
    Seconds(1.0);
    const glm::vec3 cameraBefore = camera->transform().Position();
    KorvexController::instance->OnTriggerEnter(StandVolume(*stand));
    Frames(1);
    // Read one frame after the entry, when the pause must already be in force. From here until the
    // choice neither the clock nor the kills may move.
    const double gameTime = Time::TimeSinceStart();
    const int kills = ZombieManager::instance->KillCount();
    Seconds(3.0);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // An exact comparison of doubles is right here, since a clock at scale 0 adds nothing and
    // leaves no rounding behind.
    EXPECT_EQ(Time::TimeSinceStart(), gameTime) << "game time ran on under the choice";
    EXPECT_EQ(ZombieManager::instance->KillCount(), kills);
    // The time scale is 0 throughout the wait, so a camera that has moved by more than 1 cannot be
    // blending on scaled game time.
    EXPECT_GT(glm::distance(camera->transform().Position(), cameraBefore), 1.0f) << "the close-up did not blend in";

    ChoiceButton("Save")->Click();
    Seconds(0.5);
    EXPECT_FALSE(ChoicePanel()->IsShown());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Half a second passes after the click but only 0.1 of it has to be game time, which leaves
    // room for the pause to lift.
    EXPECT_GT(Time::TimeSinceStart(), gameTime + 0.1);
}

TEST_F(SurvivorStands, AutomaticRescueWritesWhatAChosenRescueWritesWithoutTheScreen) {
    GameCells::Get().autoPickupSurvivors.SetValue(true);
    SurvivorStandController* stand = StandNumber(0);
    ASSERT_NE(stand, nullptr);
    KorvexController::instance->OnTriggerEnter(StandVolume(*stand));
    Seconds(0.5);
    // The same key, text and count as after a tapped Save. If the two ways of rescuing wrote
    // different things, a reload would treat their stands differently.
    EXPECT_EQ(Store().GetString("Level_0_Survivor_Unlocked 0"), "True");
    EXPECT_EQ(Store().GetInt(SaveKeys::kSurvivorsSaved), 1);
    EXPECT_FALSE(ChoicePanel()->IsShown());
    EXPECT_TRUE(PlayerTopDownDrivingController::instance->canWalk);
}

TEST_F(SurvivorStands, ARiderFollowsTheNewModelsSurvivorPosAfterACapacityUpgradeRebuildsTheModel) {
    SurvivorStandController* stand = StandNumber(0);
    ASSERT_NE(stand, nullptr);
    SurvivorController* survivor = stand->survivor.Get();
    DriveInAndTap(*stand, "Save");
    KorvexController& vehicle = *KorvexController::instance;
    ASSERT_NE(vehicle.survivorPos, nullptr);
    SmoothFollowTarget* follow = survivor->smoothFollow;
    // The target is an object inside the vehicle's model, so it dies with the model when an
    // upgrade replaces it.
    EXPECT_EQ(follow->target.Get(), &vehicle.survivorPos->gameObject());

    GameCells::Get().korvexCapacityLevel.SetValue(1);
    // The call takes no level, so the new one has to be in the cell first.
    vehicle.SetNewCapacityLevel();
    Frames(2);  // the old model is destroyed at the end of the frame
    ASSERT_NE(vehicle.survivorPos, nullptr);
    // survivorPos is read again from the vehicle, so the rider must have been moved to the new
    // object and not merely have kept its old target.
    EXPECT_EQ(follow->target.Get(), &vehicle.survivorPos->gameObject());
    Seconds(1.0);
    // The follow is smoothed, so the rider gets a second to close in and only has to be within 0.5
    // of its place.
    EXPECT_LT(glm::length(survivor->transform().Position() - vehicle.survivorPos->Position()), 0.5f);
}

TEST_F(SurvivorStands, EnteringTheHubDropsTheRiderOffToWanderWithASpeechBubbleForFourSeconds) {
    SurvivorStandController* stand = StandNumber(0);
    ASSERT_NE(stand, nullptr);
    SurvivorController* survivor = stand->survivor.Get();
    DriveInAndTap(*stand, "Save");
    int dropped = 0;
    GameCells::Get().droppedOffSurvivor.OnInvoked.Add(survivor, "count", [&dropped] { ++dropped; });
    GameObject* dropOff = GameObject::Find("Drop Off Area");
    ASSERT_NE(dropOff, nullptr);
    Collider& car = *KorvexController::instance->gameObject().GetComponent<BoxCollider>();
    PlayerTriggerZone* zone = dropOff->GetComponent<PlayerTriggerZone>();
    zone->OnTriggerEnter(car);  // as the physics does when the vehicle drives in
    Frames(1);
    EXPECT_FALSE(survivor->beingCarried);
    EXPECT_TRUE(survivor->inHub);
    EXPECT_EQ(survivor->transform().Parent(), nullptr);
    // Movement changes hands here: the agent and the wandering take over and the follow stops. A
    // follow left on would go on pulling the survivor towards the vehicle.
    EXPECT_TRUE(survivor->agent->Enabled());
    EXPECT_TRUE(survivor->wanderingAI->Enabled());
    EXPECT_FALSE(survivor->smoothFollow->Enabled());
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(survivor->speechGameObject->ActiveSelf());
    // A little more than the bubble's four seconds, so the check does not fall on the very frame
    // in which it closes.
    Seconds(4.2);
    EXPECT_FALSE(survivor->speechGameObject->ActiveSelf());

    zone->OnTriggerEnter(car);  // a survivor in the hub drops off once
    EXPECT_EQ(dropped, 1);
}

TEST_F(SurvivorStands, WithFiveSavedTheHubHoldsFiveWanderingSurvivorsInsideItsVolume) {
    // Written before the reload because the hub is filled from the saved count while the scene
    // starts. Changing the store alone would add nobody to the running scene.
    Store().SetInt(SaveKeys::kSurvivorsSaved, 5);
    Reload();
    SpawnSurvivors* spawner = nullptr;
    for (GameObject* object : Engine::Get().Objects())
        if (auto* found = object->GetComponent<SpawnSurvivors>()) spawner = found;
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->survivors.size(), 5u);
    // Only x and z are held against the box below. Height is left open.
    const Aabb area = spawner->hubBoxColl->Bounds();
    for (const Ref<GameObject>& made : spawner->survivors) {
        ASSERT_TRUE(made);
        const glm::vec3 p = made->transform.Position();
        EXPECT_GE(p.x, area.min.x);
        EXPECT_LE(p.x, area.max.x);
        EXPECT_GE(p.z, area.min.z);
        EXPECT_LE(p.z, area.max.z);
        auto* survivor = made->GetComponent<SurvivorController>();
        ASSERT_NE(survivor, nullptr);
        EXPECT_TRUE(survivor->inHub);
        // IsActiveAndEnabled also needs the object itself to be active, which a plain Enabled
        // check would not show.
        EXPECT_TRUE(survivor->agent->IsActiveAndEnabled());
        EXPECT_TRUE(survivor->wanderingAI->IsActiveAndEnabled());
    }
    spawner->ClearAllSurvivors();
    Frames(1);
    EXPECT_TRUE(spawner->survivors.empty());
}

TEST_F(SurvivorStands, AnAbsurdSavedCountIsLoggedAndTheHubTakesItsLimit) {
    Store().SetInt(SaveKeys::kSurvivorsSaved, 1000000);
    Reload();
    // One message for the whole load, however far out of range the count is. The hub then holds
    // exactly kMaxSurvivorsInHub survivors and not a million.
    EXPECT_EQ(Log::Count("is out of 0.."), 1);
    SpawnSurvivors* spawner = nullptr;
    for (GameObject* object : Engine::Get().Objects())
        if (auto* found = object->GetComponent<SpawnSurvivors>()) spawner = found;
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(static_cast<int>(spawner->survivors.size()), SpawnSurvivors::kMaxSurvivorsInHub);
}

}  // namespace korvex::test
