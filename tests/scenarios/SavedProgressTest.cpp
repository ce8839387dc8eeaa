/*
 * Checks that progress survives a restart and that damaged or extreme saves still start and play.
 * Each test puts a save in `folder`, either by playing or by writing to the store, closes the
 * store so that the save is committed, and launches the game scene on it. An autopilot then plays
 * where the test needs the game to prove itself playable. The results are read from the cells, the
 * store and the log, so the log is cleared just before a launch whose messages are counted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/hub/HubTuning.h"
#include "content/vehicles/VehicleModels.h"
#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "economy/SavedNumbers.h"
#include "feedback/SFXManager.h"
#include "levels/Unlock_Tile.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/clock/LocalClock.h"
#include "platform/haptics/HapticsService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The hub tile that costs the most: the one a short run can pay only part of.
Unlock_Tile* DearestTile() {
    // Compares originalValue, not the value still to pay, so a part payment cannot change which
    // tile is found; the restart test needs the same tile before and after. With equal prices the
    // first one found stays. Null when the scene has no tile.
    Unlock_Tile* dearest = nullptr;
    for (GameObject* object : Engine::Get().Objects())
        if (Unlock_Tile* tile = object->GetComponent<Unlock_Tile>(); tile && (!dearest || tile->originalValue > dearest->originalValue))
            dearest = tile;
    return dearest;
}

class SavedProgress : public SavedGameFixture {
protected:
    // The seed is the same every time, so a second launch in one test does not differ from the
    // first by its random source.
    void Launch() { LaunchOnSave(3); }
};

// Plays, pays part of a tile's price, closes the store and launches again; the bank and the rest
// of the price must come back unchanged.
TEST_F(SavedProgress, ARestartKeepsTheBankAndWhatWasPaidIntoATile) {
    Launch();
    GameObject* driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    Frames(9000);
    // With the driver gone, nothing but the steps below spends money or moves the vehicle, so the
    // bank and price noted later stay true until the restart.
    Destroy(driver);
    Frames(1);
    GameCells& cells = GameCells::Get();
    // The autopilot spends its savings in the shops: a last stash, as the vehicle writes it, gives
    // the tile something to take.
    cells.cashInBank.Add(100);
    // Changing the cell is not enough for the restart: the store needs the same amount, since the
    // next launch reads the bank from there.
    KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cells.cashInBank.Value());

    Unlock_Tile* tile = DearestTile();
    ASSERT_NE(tile, nullptr);
    // What is left to pay now, which may already be below originalValue if the autopilot paid in
    // during its run.
    const int price = tile->value;
    tile->StartPaying();  // as its pay zone does while the vehicle stands in it
    Seconds(0.5);
    tile->StopPaying();
    Frames(1);
    // Bank, price and ID are copied out because the launch below resets the engine and cells,
    // after which the old tile pointer must not be used.
    const int bank = cells.cashInBank.Value();
    const int remaining = tile->value;
    const std::string id = tile->ID;
    ASSERT_LT(remaining, price) << "nothing was paid";
    ASSERT_GT(remaining, 0) << "the tile was bought outright; the test wants a part payment";
    KeyValueStore::ResetInstance();  // quitting commits the save

    Launch();
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), bank);
    Unlock_Tile* again = DearestTile();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ID, id);
    EXPECT_EQ(again->value, remaining);
}

TEST_F(SavedProgress, SoundAndHapticsSwitchedOffInTheSettingsKeepTheNextLaunchSilentAndStill) {
    // The silent device still counts the sounds it is asked to play, which is what this test
    // reads. It stays open across both launches; the fixture's TearDown closes it.
    AudioDevice::Open(AudioMode::Silent);
    Launch();
    Frames(600);
    EXPECT_EQ(KeyValueStore::Instance().GetString(SaveKeys::kSoundOn), "True") << "a first start saves the switch";
    EXPECT_EQ(KeyValueStore::Instance().GetString(SaveKeys::kHapticsOn), "True");
    ASSERT_GT(AudioDevice::Get().TotalPlayCount(), 0) << "the first launch plays sound: the check below can see it";
    // Looks the object up anew at each call, since the switches can be found once the settings
    // panel is open. Null when there is no such object.
    auto button = [](const char* name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<UiButton>() : nullptr;
    };
    ASSERT_NE(button("Settings Button"), nullptr);
    button("Settings Button")->Click();
    Seconds(0.5);
    ASSERT_NE(button("Sound Switch"), nullptr) << "the panel is open";
    button("Sound Switch")->Click();
    button("Haptics Switch")->Click();
    Frames(1);
    KeyValueStore::ResetInstance();  // quitting commits the save

    // The launch does not clear these records, so the first run's sounds would still be counted.
    // Clearing before the launch, not after, means that a sound made while starting counts as
    // well.
    AudioDevice::Get().ClearBookkeeping();
    HapticsService::Instance().ClearRecord();
    Launch();
    EXPECT_FALSE(GameCells::Get().soundOn.Value());
    EXPECT_FALSE(GameCells::Get().hapticsOn.Value());
    ASSERT_NE(SFXManager::instance, nullptr);
    EXPECT_FALSE(SFXManager::instance->soundOnValue);
    GameObject* driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    Frames(3000);
    ASSERT_GT(ZombieManager::instance->KillCount(), 0) << "the run made the sounds and vibrations it would play";
    EXPECT_EQ(AudioDevice::Get().TotalPlayCount(), 0);
    EXPECT_TRUE(HapticsService::Instance().Played().empty());
}

// A player who edited the save by hand: every value is outside what the game can produce.
TEST_F(SavedProgress, AHandEditedSaveWithAbsurdValuesStartsAndPlays) {
    {
        // Written through the shared instance, then reset, so that the edited values are committed
        // before the launch opens the save again.
        KeyValueStore::OpenInstanceAt(folder.Path());
        KeyValueStore& store = KeyValueStore::Instance();
        store.SetInt(SaveKeys::VehicleCapacityLevelKey(VehicleNames::kCar), 99);
        store.SetInt(SaveKeys::kSawQualityLevel, -3);
        store.SetString(SaveKeys::kVehicleEquipped, "Hovercraft");
        store.SetInt(SaveKeys::kCashInBank, -50);
        KeyValueStore::ResetInstance();
    }
    // The counts below cover the launch and 3000 frames of play together, so a count of exactly 1
    // also shows that a bad value is not reported again while playing.
    Log::Clear();
    Launch();
    GameObject* driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    Frames(3000);

    GameCells& cells = GameCells::Get();
    EXPECT_EQ(Log::Count("\"CashInBank\" is -50"), 1);
    EXPECT_EQ(Log::Count("\"SawQualityLevel\" is -3"), 1);
    EXPECT_EQ(Log::Count("level 99 is outside"), 1) << "the capacity level is clamped once, where it is read";
    EXPECT_EQ(Log::Count("Hovercraft"), 1) << "the unknown vehicle is named once";
    ASSERT_NE(KorvexController::instance, nullptr);
    // An unknown vehicle name falls back to the car, the vehicle whose capacity level of 99 is
    // clamped above.
    EXPECT_EQ(KorvexController::instance->currentVehicle.vehicleTypeName, VehicleNames::kCar);
    ASSERT_NE(ZombieManager::instance, nullptr);
    EXPECT_GT(ZombieManager::instance->KillCount(), 0) << "the game did not stay playable";
    EXPECT_GE(cells.cashInBank.Value(), 0);
    EXPECT_EQ(cells.sawQualityLevel.Value(), 0);
}

// Every key the game knows, as SaveKeys.h names them, for the vehicles, tiles and slots there are.
std::vector<std::string> EveryKnownKey() {
    // Plain keys are listed by hand, so a new one must be added here to be tested. The upgrade
    // levels, hub tiles and daily event slots further down follow their own tables and need no
    // change when those grow.
    std::vector<std::string> keys = {
        std::string(SaveKeys::kCurrentLevel),      std::string(SaveKeys::kLevelsUnlocked),
        std::string(SaveKeys::kCashInBank),        std::string(SaveKeys::kCash),
        std::string(SaveKeys::kUnlockedGun),       std::string(SaveKeys::kUnlockedRocketLauncher),
        std::string(SaveKeys::kVehicleEquipped),   std::string(SaveKeys::kSurvivorsSaved),
        std::string(SaveKeys::kLastTimeSaved),     std::string(SaveKeys::kFirstLevelOfSession),
        std::string(SaveKeys::kLastDate),          std::string(SaveKeys::kUpgradeCarTutorial),
        std::string(SaveKeys::kStashCashTutorial), std::string(SaveKeys::kShownHomeTutorialBefore),
        std::string(SaveKeys::kSoundOn),           std::string(SaveKeys::kHapticsOn),
        std::string(SaveKeys::kShownFuelTutorialBefore), std::string(SaveKeys::kShownProgressBarTutorialBefore)};
    for (std::string_view key : SaveKeys::kUpgradeLevelKeys) keys.emplace_back(key);
    for (const char* vehicle : {VehicleNames::kCar, VehicleNames::kMotorbike, VehicleNames::kFlying}) {
        keys.push_back(SaveKeys::VehicleCapacityLevelKey(vehicle));
        keys.push_back(SaveKeys::VehicleSpeedLevelKey(vehicle));
        keys.push_back(SaveKeys::TimesWatchedRewardedVideoKey(vehicle));
    }
    for (const HubTuning::TileSpec& tile : HubTuning::kTiles) {
        keys.push_back(SaveKeys::HubTilePurchasedKey(tile.id));
        keys.push_back(SaveKeys::HubTilePriceRemainingKey(tile.id));
    }
    // Three worlds with four stands each give 12 keys.
    for (int world = 0; world < 3; ++world)
        for (int stand = 0; stand < 4; ++stand) keys.push_back(SaveKeys::SurvivorRescuedKey(world, stand));
    for (const char* boost : {"Speed", "AutoBank", "InstantCash", "MoneyMagnet"})
        keys.push_back(SaveKeys::SeenBeforeKey(boost));
    for (int slot = 0; slot < SaveKeys::kDailyEventSlots; ++slot) {
        keys.push_back(SaveKeys::DailyEventKey(slot));
        keys.push_back(SaveKeys::DailyEventAmountToCompleteKey(slot));
        keys.push_back(SaveKeys::DailyEventCompletedKey(slot));
    }
    return keys;
}

// WithParamInterface adds the parameter without a second ::testing::Test base; TestWithParam would
// bring one, as SavedProgress already is a test.
class SaveAtTheIntExtremes : public SavedProgress, public ::testing::WithParamInterface<int> {};

// The sanitizer build turns any overflow of a loaded value into a failure.
TEST_P(SaveAtTheIntExtremes, EveryKnownKeyAtTheExtremeLoadsAndPlays) {
    {
        // Every key gets an int, even those the game keeps as texts, such as the sound switch and
        // the equipped vehicle. The load therefore meets wrong types as well as extreme numbers.
        KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
        for (const std::string& key : EveryKnownKey()) store.SetInt(key, GetParam());
        KeyValueStore::ResetInstance();
    }
    Log::Clear();
    Launch();
    // Every world unlocked: the player takes the map to the newest one, so the driver rides through
    // the world change as a player would.
    GameObject* driver = GameObject::Create("Autopilot");
    Engine::Get().Scenes().MoveGameObjectToScene(driver, Engine::Get().Scenes().PersistentScene());
    driver->AddComponent<Autopilot>();
    Frames(1500);

    GameCells& cells = GameCells::Get();
    // These bounds hold for both extremes: INT_MIN must not leave a negative bank, world or saw
    // level, and INT_MAX must not leave a saw level above kMaxLevel.
    EXPECT_GE(cells.cashInBank.Value(), 0);
    EXPECT_GE(cells.currentLevel.Value(), 0);
    EXPECT_LE(cells.sawQualityLevel.Value(), SavedNumbers::kMaxLevel);
    EXPECT_GE(cells.sawQualityLevel.Value(), 0);
    ASSERT_NE(ZombieManager::instance, nullptr);
    // With a bank of INT_MAX the autopilot goes shopping first, as a player would.
    const KeyValueStore& store = KeyValueStore::Instance();
    // A gun or the motorbike counts as a sign of play, because a run spent in the shops may end
    // without a kill.
    const bool bought = SavedFlags::IsTrue(store, SaveKeys::kUnlockedGun) ||
                        store.GetString(SaveKeys::kVehicleEquipped) == SaveKeys::kVehicleEquippedMotorbike;
    EXPECT_TRUE(ZombieManager::instance->KillCount() > 0 || bought) << "the game did not stay playable";
    // Only the INT_MIN run demands the message. For INT_MAX the bound is 0, which any count meets.
    EXPECT_GE(Log::Count("PurchaseManager: saved \"CashInBank\""), GetParam() < 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SavedProgress, SaveAtTheIntExtremes, ::testing::Values(INT_MAX, INT_MIN),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Becomes the last part of the test's name, where gtest takes
                             // letters, digits and underscores but not the minus sign of INT_MIN.
                             return std::string(info.param > 0 ? "Largest" : "Smallest");
                         });

TEST_F(SavedProgress, ABankSavedAsATextOrAWholeFloatIsReadAsItsNumberAndAnythingElseIsLeftAsItIs) {
    // One way to write the bank, the amount the game must then start with, and a piece of the log
    // line that explains it.
    struct Case {
        std::function<void(KeyValueStore&)> write;
        int bank;
        const char* line;
    };
    // A whole number is accepted as a text or a float, so "500" and 500.0 both give 500. The word
    // and 12.5 are no whole number and give 0. 9999999999 is a number but does not fit an int, so
    // it is held at INT_MAX.
    const std::vector<Case> cases = {
        {[](KeyValueStore& store) { store.SetString(SaveKeys::kCashInBank, "500"); }, 500,
         "reading it as 500"},
        {[](KeyValueStore& store) { store.SetFloat(SaveKeys::kCashInBank, 500.0f); }, 500,
         "reading it as 500"},
        {[](KeyValueStore& store) { store.SetString(SaveKeys::kCashInBank, "lots"); }, 0,
         "leaving the saved value as it is"},
        {[](KeyValueStore& store) { store.SetFloat(SaveKeys::kCashInBank, 12.5f); }, 0,
         "leaving the saved value as it is"},
        {[](KeyValueStore& store) { store.SetString(SaveKeys::kCashInBank, "9999999999"); }, INT_MAX,
         "above 2147483647; using 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        {
            KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
            // The cases share one folder, so what the previous launch saved has to go first.
            store.DeleteAll();
            c.write(store);
            KeyValueStore::ResetInstance();
        }
        // Copied from a freshly opened store, so it is the value as the file gives it back, and it
        // outlives the launch opening the store again. The key was written just above, so Find has
        // a row to return.
        const StoredValue before = *KeyValueStore::OpenInstanceAt(folder.Path()).Find(SaveKeys::kCashInBank);
        Log::Clear();
        Launch();
        EXPECT_EQ(GameCells::Get().cashInBank.Value(), c.bank);
        // One line in all may name the key, and the next check makes sure it is the expected one.
        EXPECT_EQ(Log::Count("\"CashInBank\""), 1);
        EXPECT_EQ(Log::Count(c.line), 1);
        const StoredValue* after = KeyValueStore::Instance().Find(SaveKeys::kCashInBank);
        ASSERT_NE(after, nullptr);
        // Also holds where the game uses another value: the text "9999999999" stays in the save
        // while the cell holds INT_MAX. A damaged rematch round is treated differently and is
        // written back corrected.
        EXPECT_TRUE(*after == before) << "loading changed the saved row";
    }
}

}  // namespace
}  // namespace korvex::test
