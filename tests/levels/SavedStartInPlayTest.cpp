/*
 * Launches the real game scene on a save prepared in memory and checks what the start makes of
 * unusual stored values. Start rebuilds the engine, cells and store, lets the test edit the save,
 * and only then installs the content and loads the scene, so the edits are there when the game
 * first reads them. Results are read from the cells, the log and the captured analytics lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "platform/Log.h"
#include "retention/AdTestSupport.h"

namespace korvex::test {
namespace {

/// The real game scene started on a hand-edited save; the analytics file is read back.
class SavedStartInPlay : public EngineFixture {
protected:
    void TearDown() override {
        capture.reset();
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    /// As a launch does, on a save in memory that `edit` writes first.
    void Start(const std::function<void(KeyValueStore&)>& edit) {
        // Drops the capture of an earlier launch first, since a test may call Start more than
        // once.
        capture.reset();
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore& store = KeyValueStore::OpenInstanceInMemory();
        // Written before edit runs, so a test can still overwrite it.
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        edit(store);
        // Must exist before the scene loads, or the lines written during the start would be
        // missed.
        capture = std::make_unique<AnalyticsCapture>();
        GameServices::InstallHooks();
        GameContent::Install();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Seconds(1.0);
    }
    std::unique_ptr<AnalyticsCapture> capture;
};

TEST_F(SavedStartInPlay, TheStartReportsOfAWorldPastTheListNameTheSameWorld) {
    for (int stored : {13, 3}) {
        SCOPED_TRACE(stored);
        Start([stored](KeyValueStore& store) {
            store.SetInt(SaveKeys::kLevelsUnlocked, 9);
            store.SetInt(SaveKeys::kCurrentLevel, stored);
        });
        EXPECT_EQ(GameCells::Get().currentLevel.Value(), stored);
        // The closing quote in the pattern ends the number, so a longer number with the same first
        // digits does not match. For 13 this line carries 13 and the next one 14.
        EXPECT_EQ(capture->LinesWith({"\"name\":\"Level Start " + std::to_string(stored) + "\""}).size(), 1u);
        EXPECT_EQ(capture->LinesWith({"\"level_started\"", "\"detail\":\"" + std::to_string(stored + 1) + "\""}).size(), 1u)
            << "the one-based number of the same world";
        Seconds(5.0);  // and it plays on
    }
}

TEST_F(SavedStartInPlay, AStoredCashKeyLeavesTheBankAsSaved) {
    // Cleared before the launch, so the count below covers this start alone.
    Log::Clear();
    Start([](KeyValueStore& store) {
        store.SetInt(SaveKeys::kCashInBank, 40);
        store.SetInt(SaveKeys::kCash, 999);
    });
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 40);
    EXPECT_EQ(Log::Count("the stored \"Cash\" is ignored"), 1);
}

}  // namespace
}  // namespace korvex::test
