/*
 * Plays the game scene on an in-memory save and works its console through the same entry and
 * action paths the menu lists, then checks the effect on cells, scene objects, materials, the
 * clock and the save. Most tests write an entry, let some frames or seconds pass where the effect
 * needs them, and look at the scene. Several then reload the scene or reset the engine to see what
 * outlives it. The console, the vehicle and the cells are global instances, so objects are looked
 * up again after a reload and the teardown puts the shared state back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "app/CreativeMode.h"
#include "cells/CellStores.h"
#include "console/ConsoleMenu.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "vehicle/SetSawMat.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The game scene as a launch builds it, on an empty store, with its console.
class ConsoleInGame : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave();
        // The scene gets two frames to come up before the console is asked for. A failed assertion
        // in SetUp keeps the test body from running on a null console.
        Frames(2);
        ASSERT_NE(UAConsoleController::instance, nullptr);
    }
    void TearDown() override {
        // Tests here change the global time scale, which would otherwise carry over into the next
        // test. The stores are emptied before the cells are reloaded, so that the cells start
        // again from their authored values.
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    static UAConsoleController& Console() { return *UAConsoleController::instance; }
    static void Write(const char* fullPath, const ConsoleValue& value) {
        const ConsoleEntry* entry = FindConsoleEntry(fullPath);
        // The assertion leaves this helper alone, not the calling test: an unknown path is
        // reported, nothing is written and the test goes on.
        ASSERT_NE(entry, nullptr) << fullPath;
        entry->write(Console(), value);
    }
    // The path must name an existing entry, because the result of the lookup is used at once. The
    // same holds for Run below, whose action holds a pointer to a console method.
    static ConsoleValue Read(const char* fullPath) { return FindConsoleEntry(fullPath)->read(Console()); }
    static void Run(const char* fullPath) { (Console().*FindConsoleAction(fullPath)->run)(); }
    /// Active or not.
    static GameObject* Named(const std::string& name) {
        // The first match in the engine's list wins. Objects being destroyed are passed over, so
        // after a reload a dying namesake is not returned in place of the new one.
        for (GameObject* object : Engine::Get().Objects())
            if (object->Name() == name && !object->IsBeingDestroyed()) return object;
        return nullptr;
    }
    static std::vector<std::string> NamesTagged(const char* tag) {
        std::vector<std::string> names;
        for (GameObject* object : GameObject::FindGameObjectsWithTag(tag))
            if (object->ActiveInHierarchy()) names.push_back(object->Name());
        return names;
    }
};

// Whether something reads each entry is ConsoleEntryReaders' question; here, that each has a backing.
TEST_F(ConsoleInGame, EveryEntryReadsBackWhatItWroteOnTheSceneBackingAndTheReadersHoldThoseCells) {
    for (const ConsoleEntry& entry : ConsoleEntries()) {
        ConsoleValue wanted;
        switch (entry.type) {
            case ConsoleValueType::Bool: wanted = !std::get<bool>(entry.read(Console())); break;
            // The wanted number stays inside the entry's range: a range of 0 to 9 gives 3, and a
            // range of 0 to 1 is cut to 1. The casts matter because two variants are equal only
            // when they hold the same type as well as the same value.
            case ConsoleValueType::Int: wanted = static_cast<int>(std::min(entry.max, entry.min + 3.0)); break;
            // A quarter of the way up the range, so 0 to 2 would give 0.5.
            case ConsoleValueType::Float: wanted = static_cast<float>(entry.min + (entry.max - entry.min) * 0.25); break;
            case ConsoleValueType::Color: wanted = glm::vec4(0.1f, 0.2f, 0.3f, 1.0f); break;
            case ConsoleValueType::Variant: wanted = 2; break;
        }
        entry.write(Console(), wanted);
        EXPECT_EQ(entry.read(Console()), wanted) << entry.FullPath() << " has no backing in the game scene";
    }
    // The loop leaves its written values in place, and the checks below compare them with the
    // cells, the clock and the sky directly. A console that kept private copies would pass the
    // loop and fail here.
    const GameCells& cells = GameCells::Get();
    // The cells the game's readers hold, not copies of them.
    EXPECT_FLOAT_EQ(cells.zombieScale.Value(), std::get<float>(Read("Visuals/Sizes/ZombieScale")));
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), std::get<int>(Read("Gameplay/Upgrades/Vehicle/VehicleLoadLevel")));
    EXPECT_EQ(cells.currentLevelSawUpgradeQuantity.Value(), std::get<int>(Read("Gameplay/Upgrades/Saws/SawQuantityLevel")));
    EXPECT_EQ(cells.spawnFatZombie.Value(), std::get<bool>(Read("Gameplay/Zombies/FatZombiesEnabled")));
    EXPECT_FLOAT_EQ(Time::TimeScale(), std::get<float>(Read("General/TimeScale")));
    EXPECT_EQ(Graphics::Get().Sky()->GetColor(MaterialProperty::SkyTint), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(ConsoleInGame, SpawnBossAfterFiveSecondsAtHalfSpeedRaisesTheBossEventAfterTenRealSeconds) {
    std::vector<double> raisedAt;
    // The handler writes to a local vector by reference, so it has to be removed before this test
    // returns. The owner and the name "note" are what Remove uses to find it.
    GameCells::Get().spawnBoss.OnInvoked.Add(&Console(), "note",
                                             [&raisedAt] { raisedAt.push_back(Time::UnscaledTimeSinceStart()); });
    Write("General/TimeScale", 0.5f);
    const double start = Time::UnscaledTimeSinceStart();
    Run("Gameplay/Boss/SpawnBossAfterFiveSeconds");
    // Five game seconds at a pace of 0.5 take 5 / 0.5 = 10 real ones. The event must be missing at
    // 9.9 and present at 10.1.
    Seconds(9.9);
    EXPECT_TRUE(raisedAt.empty()) << "five game seconds are ten real ones at half speed";
    Seconds(0.2);
    ASSERT_EQ(raisedAt.size(), 1u);
    EXPECT_NEAR(raisedAt[0] - start, 10.0, 0.05);
    Run("Gameplay/Boss/SpawnBoss");
    // No frame runs between the action and this check, so the event has to be raised within the
    // call itself.
    EXPECT_EQ(raisedAt.size(), 2u) << "SpawnBoss raises it at once";
    GameCells::Get().spawnBoss.OnInvoked.Remove(&Console(), "note");
}

TEST_F(ConsoleInGame, ZombieScaleAndTheBlackAndWhiteLookReachTheZombiesAlreadyStanding) {
    Write("Visuals/Sizes/ZombieScale", 2.0f);
    Write("Visuals/Colors/Zombies/HalfBlackHalfWhite", true);
    Frames(1);
    int zombies = 0;
    for (const Ref<ZombieController>& zombie : ZombieManager::instance->zombies) {
        ZombieController* live = zombie.Get();
        // The list holds references whose zombie may be gone, and those entries are skipped and
        // not counted.
        if (!live) continue;
        ++zombies;
        EXPECT_EQ(live->transform().LocalScale(), glm::vec3(2.0f));
        const auto& material = live->renderer->SharedMaterial();
        EXPECT_TRUE(material == Console().blackMat || material == Console().whiteMat) << live->gameObject().Name();
    }
    // Without this count an empty list would pass the loop above unchecked.
    EXPECT_GT(zombies, 100);
}

TEST_F(ConsoleInGame, SkullCashChangesTheNextDroppedAndStackedCashOnlyAndAnUnknownLookSwapsNothing) {
    SpawnParticleEffects& effects = *SpawnParticleEffects::instance;
    KorvexController& vehicle = *KorvexController::instance;
    // One pickup and one stacked bill are made before the switch and one of each after it, so old
    // and new looks can be compared side by side.
    effects.SpawnMoney({0.0f, 1.0f, -30.0f});
    vehicle.AddCashToStack();
    Write("Visuals/Money/MoneyPickupType", static_cast<int>(UAConsoleController::MoneyPickupVariants::Skull));
    effects.SpawnMoney({2.0f, 1.0f, -30.0f});
    vehicle.AddCashToStack();
    Frames(1);
    std::vector<std::string> pickups = NamesTagged("Money");
    // Sorted because the order in which tagged objects are found is not part of what is tested.
    std::sort(pickups.begin(), pickups.end());
    EXPECT_EQ(pickups, (std::vector<std::string>{"Cash Pickup", "Skull Pickup"}));
    ASSERT_EQ(vehicle.stackedCash.size(), 2u);
    EXPECT_EQ(vehicle.stackedCash[0]->Name(), "Stacked Bill") << "cash already stacked keeps its look";
    EXPECT_EQ(vehicle.stackedCash[1]->Name(), "Stacked Skull");

    Log::Clear();
    // The value 7 lies outside the four known looks. The skull prefabs chosen earlier must stay in
    // use, and the next drop must still work.
    const auto unknown = static_cast<UAConsoleController::MoneyPickupVariants>(7);
    Console().SetMoneyPickupType(unknown);
    EXPECT_EQ(std::get<int>(Read("Visuals/Money/MoneyPickupType")), 7) << "stored as given";
    EXPECT_EQ(effects.moneyPickup, Console().skullPickup) << "and nothing swapped";
    EXPECT_EQ(vehicle.moneyInStackPrefab, Console().skullInStackPrefab);
    EXPECT_EQ(Log::Count("is not one of the four cash looks"), 1);
    effects.SpawnMoney({4.0f, 1.0f, -30.0f});
    Frames(1);
    // The cash and the skull from before, plus the one dropped after the unknown look was set.
    EXPECT_EQ(NamesTagged("Money").size(), 3u);
}

TEST_F(ConsoleInGame, LoadNewLevelRestartsInTheChosenWorldWrappingAnyIntegerAndTheNextLaunchStaysThere) {
    struct Case {
        int chosen;
        int world;
        int logLines;
    };
    // Choices wrap by tens: -7 + 10 = 3 and 23 - 20 = 3, each with one log line, while 3 and 0 are
    // in range and log nothing.
    for (const Case& c : {Case{3, 3, 0}, Case{-7, 3, 1}, Case{23, 3, 1}, Case{0, 0, 0}}) {
        Log::Clear();
        // The old console's address is kept for comparison alone and must not be followed once the
        // scene has been reloaded.
        UAConsoleController* before = UAConsoleController::instance;
        Write("Levels/CurrentLevel", c.chosen);
        Run("Levels/LoadNewLevel");
        Frames(2);
        EXPECT_NE(UAConsoleController::instance, before) << c.chosen << ": the scene is reloaded";
        EXPECT_EQ(GameCells::Get().currentLevel.Value(), c.world) << c.chosen;
        // The fallback of -1 keeps a missing key from passing for world 0.
        EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kCurrentLevel, -1), c.world) << c.chosen;
        EXPECT_EQ(Log::Count("is outside 0..9; loading world"), c.logLines) << c.chosen;
    }
    Write("Levels/CurrentLevel", 3);
    Run("Levels/LoadNewLevel");
    Frames(1);
    // A new launch on the same save: the cells start from their authored values again.
    Engine::Reset();
    // The engine goes first, then the cells are emptied and reloaded. Nothing here reopens or
    // clears the key-value store, so world 3 has to come from the save and not from a cell that
    // kept its value.
    CellStores::ResetAll();
    GameCells::Get().Reload();
    GameContent::Install();
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    Frames(2);
    EXPECT_EQ(GameCells::Get().currentLevel.Value(), 3);
}

TEST_F(ConsoleInGame, AStagedSkyTintIsRestoredWhenTheSceneReloadsAndWhenTheWindowCloses) {
    // The engine reset comes last because it takes down the scene that the write at the top of the
    // loop needs.
    for (const char* ending : {"ResetLevel", "Engine::Reset"}) {
        // The pointer is held across the ending, so the check is on the very material that was
        // tinted and not on whichever sky is set afterwards.
        const MaterialPtr sky = Graphics::Get().Sky();
        const glm::vec4 original = sky->GetColor(MaterialProperty::SkyTint);
        Write("Visuals/Colors/Sky/SkyColor", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        ASSERT_EQ(sky->GetColor(MaterialProperty::SkyTint), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        if (std::string(ending) == "ResetLevel") {
            Run("General/ResetLevel");
            Frames(2);
        } else {
            // No frame follows, so the tint has to be restored within the reset itself.
            Engine::Reset();
        }
        EXPECT_EQ(sky->GetColor(MaterialProperty::SkyTint), original) << ending;
    }
}

TEST_F(ConsoleInGame, UpgradeLevelsRaisedPastTheirListsPlayOnClampedWhereTheListsAreRead) {
    // What the saws and the body show, read from the lists at the written levels.
    auto shownArrangement = [] {
        // The names of all shown arrangements are joined. Two shown at once give a longer text and
        // none gives an empty one, and neither matches an expected name.
        std::string shown;
        for (Transform* arrangement : GameObject::Find("Saw Rack")->transform.Children())
            if (arrangement->gameObject().ActiveSelf() && arrangement->gameObject().Name().rfind("Saws Level", 0) == 0)
                shown += arrangement->gameObject().Name();
        return shown;
    };
    auto blade = [] { return GameObject::Find("Blade")->GetComponent<MeshRenderer>()->SharedMaterial(); };
    auto paint = [] {
        Transform* body = KorvexController::instance->currentVehicleInstance->transform.Find("Body");
        return body->gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->Color();
    };
    const std::vector<MaterialPtr>& paints = KorvexController::instance->matsForSpeedChange;
    struct Case {
        int written;
        const char* arrangement;
        size_t entry;  // of the blade materials and the speed paints: 0 the first, 1 the last
    };
    // A level of 99 must show the last arrangement, blade and paint, and -3 the first ones.
    for (const Case& c : {Case{99, "Saws Level 4", 1}, Case{-3, "Saws Level 0", 0}}) {  // the keys have no bound
        SCOPED_TRACE(c.written);
        Log::Clear();
        // The write goes straight to the entry with an out-of-range number. Each entry under this
        // path must hold an integer, as that is the type passed.
        for (const ConsoleEntry& entry : ConsoleEntries())
            if (entry.path.rfind("Gameplay/Upgrades", 0) == 0) entry.write(Console(), c.written);
        // The game plays on for a while at the bad levels, so that readers which look at the lists
        // during play are exercised too.
        Frames(120);
        ASSERT_NE(KorvexController::instance, nullptr);
        EXPECT_EQ(shownArrangement(), c.arrangement);
        const std::vector<MaterialPtr>& blades = GameObject::Find("Saw")->GetComponent<SetSawMat>()->sawMaterials;
        EXPECT_EQ(blade(), c.entry ? blades.back() : blades.front());
        // The paint is compared by colour, while the blade above is compared as the same material
        // object.
        EXPECT_EQ(paint(), (c.entry ? paints.back() : paints.front())->Color());
        EXPECT_TRUE(Log::Contains("is outside 0.."));
    }
}

TEST_F(ConsoleInGame, TurnOffUIHidesTheHudButNotTheSteeringAndStaysHiddenAfterAReload) {
    // Both helpers look the HUD up on every call, so after the reload they read the new one.
    auto hudAlpha = [] { return GameObject::Find("HUD")->GetComponent<UiCanvas>()->groupAlpha; };
    auto stickHidden = [] { return GameObject::Find("HUD")->GetComponentInChildren<Joystick>(true)->hidden; };
    Write("UI/TurnOffUI", true);
    // Checked without running a frame: the switch acts during the write.
    EXPECT_EQ(hudAlpha(), 0.0f);
    EXPECT_TRUE(stickHidden());
    EXPECT_TRUE(GameObject::Find("HUD")->GetComponentInChildren<Joystick>()->IsActiveAndEnabled())
        << "the hidden stick still steers";
    Run("General/ResetLevel");
    Frames(2);
    EXPECT_EQ(hudAlpha(), 0.0f) << "the switch outlives the scene";
    Write("UI/TurnOffUI", false);
    EXPECT_EQ(hudAlpha(), 1.0f);
    EXPECT_FALSE(stickHidden());
}

TEST_F(ConsoleInGame, TheFuelMeterAndCashSwitchesPutAwayTheirHudElements) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> switches = {
        {"UI/TurnOffFuelMeter", {"Fuel Gauge", "Fuel"}}, {"UI/TurnOffCashUI", {"Banked Cash", "Carried Cash"}}};
    for (const auto& [entry, elements] : switches) {
        Write(entry, true);
        for (const std::string& element : elements) {
            // Named is used because it also finds objects that are switched off.
            ASSERT_NE(Named(element), nullptr) << element;
            // ActiveSelf reads the element's own switch. On a fresh save the tutorial hides the
            // fuel meter around these elements, so ActiveInHierarchy would stay false even with
            // the console switch off.
            EXPECT_FALSE(Named(element)->ActiveSelf()) << entry << " " << element;
        }
        Write(entry, false);
        for (const std::string& element : elements) EXPECT_TRUE(Named(element)->ActiveSelf()) << entry << " " << element;
    }
}

// On a fresh save the tutorial hides the whole fuel meter until its step; the console switch hides
// the gauge and its bar inside it. Neither may undo the other's hiding.
TEST_F(ConsoleInGame, TheFuelMeterSwitchAndTheTutorialEachKeepTheGaugeHiddenWhateverTheOtherDoes) {
    // ActiveInHierarchy joins the element's own state with that of its parents, so it turns true
    // only when both the switch and the tutorial let the element show.
    auto seen = [](const char* name) { return Named(name)->ActiveInHierarchy(); };
    ASSERT_FALSE(seen("Fuel Gauge")) << "the tutorial holds the meter back for its step";
    Write("UI/TurnOffFuelMeter", true);
    Write("UI/TurnOffFuelMeter", false);
    EXPECT_FALSE(seen("Fuel Gauge")) << "the switch going off leaves the tutorial's hiding";
    EXPECT_FALSE(seen("Fuel"));

    // The same pair in the other order: the switch hides first, and the tutorial then shows the
    // meter around the hidden gauge.
    Write("UI/TurnOffFuelMeter", true);
    GameCells::Get().triggerUITransition.Invoke();
    Seconds(1.6);  // the tutorial's fuel step opens and shows the meter
    ASSERT_TRUE(Named("Fuel Tutorial")->ActiveSelf());
    ASSERT_TRUE(Named("Fuel Meter")->ActiveSelf());
    EXPECT_FALSE(seen("Fuel Gauge")) << "the step's showing leaves the switch's hiding";
    EXPECT_FALSE(seen("Fuel"));
    // With the tutorial step already open, the switch was the last thing hiding the gauge.
    Write("UI/TurnOffFuelMeter", false);
    EXPECT_TRUE(seen("Fuel Gauge"));
    EXPECT_TRUE(seen("Fuel"));
}

TEST_F(ConsoleInGame, TheFakeInterfaceLeavesOnlyTheWeaponsShopCalledUpgrades) {
    GameObject* upgradePad = GameObject::Find("Upgrade Pad");
    GameObject* garagePad = GameObject::Find("Vehicle Shop Pad");
    ASSERT_TRUE(upgradePad && garagePad);
    EXPECT_TRUE(upgradePad->ActiveInHierarchy());
    // The sign is fetched anew each time, because the reload below replaces the hub and a kept
    // pointer would belong to the old one.
    auto weaponsSign = [] {
        return GameObject::Find("Weapons Shop Pad")->transform.FindDeep("Text")->gameObject().GetComponent<TextLabel>();
    };
    EXPECT_EQ(weaponsSign()->Text(), "WEAPONS");
    // Set on the cell directly, and the signs and pads must follow without a frame in between.
    GameCells::Get().fakeUIEnabled.SetValue(true);
    EXPECT_EQ(weaponsSign()->Text(), "Upgrades");
    EXPECT_FALSE(upgradePad->ActiveInHierarchy());
    EXPECT_FALSE(garagePad->ActiveInHierarchy());
    Run("General/ResetLevel");
    Frames(2);
    EXPECT_FALSE(GameObject::Find("Upgrade Pad")) << "a fresh hub built with the switch on";
    EXPECT_EQ(weaponsSign()->Text(), "Upgrades");
}

TEST_F(ConsoleInGame, TheWarpHomeSwitchShowsTheHouseWhoseTapTakesTheVehicleStraightBackToBase) {
    // The pointer is used to the end of the test, which holds because this test does not reload
    // the scene.
    GameObject* house = Named("Home Button");
    ASSERT_NE(house, nullptr);
    EXPECT_FALSE(house->ActiveSelf()) << "this build has no home button of its own";
    Write("UI/WarpHomeButtonEnabled", true);
    ASSERT_TRUE(house->ActiveInHierarchy());
    KorvexController& vehicle = *KorvexController::instance;
    const glm::vec3 base = GameObject::Find("Start Pos")->transform.Position();
    vehicle.transform().SetPosition(base + glm::vec3(20.0f, 0.0f, 90.0f));
    // The vehicle is moved by hand, so the game gets half a second to notice that it has left the
    // hub. Without that check the one after the tap could pass with the vehicle's area never
    // having changed.
    Seconds(0.5);
    ASSERT_FALSE(GameCells::Get().inHubArea.Value());
    house->GetComponent<UiButton>()->Click();
    Seconds(0.5);
    const glm::vec3 at = vehicle.transform().Position();
    // The distance is taken on the ground plane, leaving out any difference in height.
    EXPECT_LT(glm::length(glm::vec2(at.x - base.x, at.z - base.z)), 1.0f);
    EXPECT_TRUE(GameCells::Get().inHubArea.Value());
    EXPECT_TRUE(house->ActiveSelf()) << "the switch keeps it up after a tap";
    Write("UI/WarpHomeButtonEnabled", false);
    EXPECT_FALSE(house->ActiveSelf());
}

TEST_F(ConsoleInGame, CollectMoneyAutomaticallyBringsInCashLyingFarFromTheVehicle) {
    KorvexController& vehicle = *KorvexController::instance;
    const int before = vehicle.StackedCashCount();
    SpawnParticleEffects::instance->SpawnMoney(vehicle.transform().Position() + glm::vec3(40.0f, 1.0f, 0.0f));
    // The wait with the switch off is the control: it shows that cash 40 units away is not picked
    // up by itself, so the gain of one below comes from the switch.
    Seconds(3.0);
    EXPECT_EQ(vehicle.StackedCashCount(), before) << "too far to be picked up";
    Write("Gameplay/CollectMoneyAutomatically", true);
    Seconds(4.0);
    EXPECT_EQ(vehicle.StackedCashCount(), before + 1);
}

TEST_F(ConsoleInGame, StartRunnerSendsTheDriverFigureUpTheMainRoadUnderItsOwnCamera) {
    // Pressed twice with no frame in between, the hardest case for the rule that one runner exists
    // at a time.
    Run("Levels/StartRunner");
    Run("Levels/StartRunner");
    Seconds(4.0);
    GameObject* figure = GameObject::Find("Runner");
    ASSERT_NE(figure, nullptr);
    // Belonging to the console's scene is what makes the figure leave with it on a reload.
    EXPECT_EQ(figure->GetScene(), Console().gameObject().GetScene()) << "it goes with the play scene";
    EXPECT_GT(figure->transform.Position().z, 40.0f);
    EXPECT_LT(std::abs(figure->transform.Position().x), 6.0f) << "on the road";
    EXPECT_EQ(VirtualCamera::Live()->gameObject().Name(), "Runner Camera");
    int demos = 0;
    // Adding the comparison counts 1 for each object with this name.
    for (GameObject* object : Engine::Get().Objects()) demos += object->Name() == "Runner Demo";
    EXPECT_EQ(demos, 1) << "a second press while it runs places no second runner";
}

class DevelopmentKeys : public ConsoleInGame {
protected:
    // The key is held for one frame and released for one, so pressing the same key twice in a row
    // counts as two presses and not one long hold.
    void Press(SDL_Scancode key) {
        Input::Get().InjectKey(key, true);
        Frames(1);
        Input::Get().InjectKey(key, false);
        Frames(1);
    }
};

TEST_F(DevelopmentKeys, ActOnlyInCreativeModeOnTheLevelsAndTheFuel) {
    GameCells& cells = GameCells::Get();
    // Both keys change levels once the creative component exists, as the table below shows, so
    // unchanged levels here mean they were ignored.
    Press(SDL_SCANCODE_UP);
    Press(SDL_SCANCODE_O);
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), 0) << "without --creative the keys do nothing";
    EXPECT_EQ(cells.sawQualityLevel.Value(), 0);

    GameObject::Create("Creative")->AddComponent<CreativeMode>();
    struct Case {
        SDL_Scancode key;
        int load, quantity, quality;
    };
    // The rows build on each other, and each gives the levels after its key. From 1, -1, 0 the O
    // key raises quantity and quality together to 1, 0, 1, and L lowers both again. The second S
    // takes quantity from 0 to -1, so the keys do not stop at zero.
    const std::vector<Case> cases = {
        {SDL_SCANCODE_UP, 1, 0, 0}, {SDL_SCANCODE_UP, 2, 0, 0},  {SDL_SCANCODE_DOWN, 1, 0, 0},
        {SDL_SCANCODE_W, 1, 1, 0},  {SDL_SCANCODE_S, 1, 0, 0},   {SDL_SCANCODE_S, 1, -1, 0},
        {SDL_SCANCODE_D, 1, -1, 1}, {SDL_SCANCODE_A, 1, -1, 0},  {SDL_SCANCODE_O, 1, 0, 1},
        {SDL_SCANCODE_L, 1, -1, 0}, {SDL_SCANCODE_L, 1, -2, -1},
    };
    for (const Case& c : cases) {
        Press(c.key);
        EXPECT_EQ(cells.korvexCapacityLevel.Value(), c.load) << static_cast<int>(c.key);
        EXPECT_EQ(cells.currentLevelSawUpgradeQuantity.Value(), c.quantity) << static_cast<int>(c.key);
        EXPECT_EQ(cells.sawQualityLevel.Value(), c.quality) << static_cast<int>(c.key);
    }
    Press(SDL_SCANCODE_0);
    EXPECT_EQ(cells.gasFillAmountSO.Value(), 0.0f);
}

}  // namespace
}  // namespace korvex::test
