/*
 * Runs the game on a data folder whose lock is already held and checks that it gives up with 1,
 * showing a box only when the run looks like a player's.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/GameLaunch.h"
#include "app/StartupFailure.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/DataFolderLock.h"

namespace korvex {
namespace {

TEST(GameLaunch, ASecondCopyInAWindowTellsThePlayerInABoxAndAScriptedOneOnlyOnStderr) {
    const StoreTempFolder folder;
    const DataFolderLock firstCopy(folder.Path());
    ASSERT_EQ(firstCopy.GetStatus(), DataFolderLock::Status::Held) << firstCopy.Reason();
    setenv("KORVEX_DATA_DIR", folder.Path().c_str(), 1);
    std::vector<std::string> shown;
    // Collects each text in place of a real box, so that boxes can be counted.
    StartupFailure::SetPresenter([&shown](const std::string& text) { shown.push_back(text); });

    LaunchOptions player;  // a window until it is closed
    EXPECT_EQ(RunGame(player), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("another copy of the game is using"), std::string::npos) << shown[0];

    LaunchOptions counted;
    counted.frames = 10;
    EXPECT_EQ(RunGame(counted), 1);
    // Still the one text from the first launch: the second added none.
    EXPECT_EQ(shown.size(), 1u) << "a run with a frame count is a script: no box";

    StartupFailure::SetPresenter({});
    unsetenv("KORVEX_DATA_DIR");
}

}  // namespace
}  // namespace korvex
