/*
 * Covers the different flag formats kept in the key-value store and how strictly SavedFlags reads
 * each one. Capitalised True/False text must match exactly, hub tile flags are parsed as boolean
 * words in any case, and tutorial flags are integers. The formats are not interchangeable, so a
 * key has to be read with the helper that matches the way it was written.
 */
#include <gtest/gtest.h>

#include <optional>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

class SavedFlagsTest : public ::testing::Test {
protected:
    // Each test gets its own store, separate from the global instance, so no reset is needed
    // between tests.
    std::unique_ptr<KeyValueStore> store = KeyValueStore::CreateInMemory();
};

TEST_F(SavedFlagsTest, AFreshStoreReadsAsANewGame) {
    EXPECT_EQ(store->GetInt(SaveKeys::kCurrentLevel), 0);
    EXPECT_EQ(store->GetInt(SaveKeys::kLevelsUnlocked), 0);
    EXPECT_EQ(store->GetInt(SaveKeys::kCashInBank), 0);
    for (std::string_view key : SaveKeys::kUpgradeLevelKeys) EXPECT_EQ(store->GetInt(key), 0) << key;
    EXPECT_EQ(store->GetString(SaveKeys::kVehicleEquipped), "");
    EXPECT_FALSE(SavedFlags::IsTrue(*store, SaveKeys::kUnlockedGun));
    EXPECT_FALSE(SavedFlags::IsTrue(*store, SaveKeys::kUnlockedRocketLauncher));
    // With nothing saved, the call returns the default passed in and also writes it, which is why
    // the sound key reads "True" below.
    EXPECT_TRUE(SavedFlags::ReadOrWriteTrueFalse(*store, SaveKeys::kSoundOn, true));
    EXPECT_TRUE(SavedFlags::ReadOrWriteTrueFalse(*store, SaveKeys::kHapticsOn, true));
    EXPECT_EQ(store->GetString(SaveKeys::kSoundOn), "True");
}

TEST_F(SavedFlagsTest, TrueFalseKeysCountOnlyTheExactCapitalisedTrue) {
    const std::pair<const char*, bool> cases[] = {{"True", true},   {"true", false},  {"TRUE", false},
                                                  {"True ", false}, {"False", false}, {"1", false}};
    for (const auto& [text, counts] : cases) {
        store->SetString(SaveKeys::kUnlockedGun, text);
        EXPECT_EQ(SavedFlags::IsTrue(*store, SaveKeys::kUnlockedGun), counts) << text;
    }
    // An integer 1 under the same key is not the text "True", so the flag stays off.
    store->SetInt(SaveKeys::kUnlockedGun, 1);
    EXPECT_FALSE(SavedFlags::IsTrue(*store, SaveKeys::kUnlockedGun));

    SavedFlags::SetTrueFalse(*store, SaveKeys::DailyEventCompletedKey(1), false);
    EXPECT_EQ(store->GetString(SaveKeys::DailyEventCompletedKey(1)), "False");
    SavedFlags::SetTrueFalse(*store, SaveKeys::DailyEventCompletedKey(1), true);
    EXPECT_EQ(store->GetString(SaveKeys::DailyEventCompletedKey(1)), "True");
}

// The default of true applies to a missing key alone. If it replaced a saved "False", a player's
// choice would be lost at the next start.
TEST_F(SavedFlagsTest, ASwitchAlreadySavedIsReadWithoutBeingOverwritten) {
    store->SetString(SaveKeys::kHapticsOn, "False");
    EXPECT_FALSE(SavedFlags::ReadOrWriteTrueFalse(*store, SaveKeys::kHapticsOn, true));
    EXPECT_EQ(store->GetString(SaveKeys::kHapticsOn), "False");
}

TEST_F(SavedFlagsTest, HubTileFlagsAreParsedAsBooleanWordsInAnyCase) {
    const std::string key = SaveKeys::HubTilePurchasedKey("3");
    // A missing key gives nullopt, which keeps "not saved" apart from a saved false.
    EXPECT_EQ(SavedFlags::ParseBooleanWord(*store, key), std::nullopt);
    SavedFlags::SetLowerCaseTrue(*store, key);
    EXPECT_EQ(store->GetString(key), "true");

    // Surrounding white space is ignored, as in " true\n", but the rest must be the whole word:
    // "truest", "1" and the empty text give nullopt instead of false.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"true", true},     {"True", true},           {"TRUE", true},        {" true\n", true},
        {"false", false},   {"False", false},         {"yes", std::nullopt}, {"1", std::nullopt},
        {"", std::nullopt}, {"truest", std::nullopt},
    };
    for (const auto& [text, parsed] : cases) {
        store->SetString(key, text);
        EXPECT_EQ(SavedFlags::ParseBooleanWord(*store, key), parsed) << '"' << text << '"';
    }
    store->SetInt(key, 1);
    EXPECT_EQ(SavedFlags::ParseBooleanWord(*store, key), std::nullopt);
}

TEST_F(SavedFlagsTest, OneFlagsTellEqualToOneFromDifferentFromZero) {
    EXPECT_FALSE(SavedFlags::IsOne(*store, SaveKeys::kStashCashTutorial));
    EXPECT_FALSE(SavedFlags::IsNonZero(*store, SaveKeys::kStashCashTutorial));
    SavedFlags::SetOne(*store, SaveKeys::kStashCashTutorial);
    EXPECT_EQ(store->GetInt(SaveKeys::kStashCashTutorial), 1);

    // 2 separates the two checks: it is not equal to one, yet it differs from zero.
    store->SetInt(SaveKeys::kUpgradeCarTutorial, 2);
    EXPECT_FALSE(SavedFlags::IsOne(*store, SaveKeys::kUpgradeCarTutorial));
    EXPECT_TRUE(SavedFlags::IsNonZero(*store, SaveKeys::kUpgradeCarTutorial));
    // The text "1" is not converted to a number, so it does not count as one.
    store->SetString(SaveKeys::kUpgradeCarTutorial, "1");
    EXPECT_FALSE(SavedFlags::IsOne(*store, SaveKeys::kUpgradeCarTutorial));
}

}  // namespace
}  // namespace korvex
