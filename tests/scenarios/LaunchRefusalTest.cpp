/*
 * Starts the built game through a shell and checks how it turns a launch down: by exit status, by
 * message and by what is left on disk. RunGame returns the status with the merged output, and the
 * tests point it at a data folder inside a temporary one of their own. Where that folder does not
 * exist beforehand, finding it afterwards shows that the launch got too far. Status 2 is expected
 * for a faulty command line, 1 when the folder's lock or a missing display stops the start, and 0
 * for help, version and runs that play.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/StoreTempFolder.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// A status of -1 means there was no exit code to read: the pipe did not open, or the process ended
// on a signal. No test expects it, so it fails the status checks.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

/// Runs the game with `arguments` on the data folder `dataFolder`; `environment` goes before the
/// command (an `env -u NAME` to unset a variable, say).
Outcome RunGame(const std::filesystem::path& dataFolder, const std::string& arguments,
                const std::string& environment = "") {
    // `environment` must end in a space, since it is joined on as it is. With `env -u NAME ` in
    // front, the two assignments become arguments of env, which sets them for the game.
    const std::string command = environment + "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + dataFolder.string() +
                                "' '" KORVEX_EXECUTABLE "' " + arguments + " 2>&1";
    Outcome outcome;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
        // pclose waits for the command to end and gives a wait status, not the exit code: on Linux
        // an exit with 2 arrives as 512, which WEXITSTATUS turns back into 2.
        const int status = pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

TEST(LaunchRefusal, EveryRefusedLaunchStopsBeforeAnythingIsCreatedOnDisk) {
    const StoreTempFolder root;
    const std::filesystem::path dataFolder = root / "data";
    // Headless runs with a frame count do play in later tests, so the cases that add a --set,
    // --action or --screenshot to one are refused for what they add. The path cases cover a folder
    // that is missing, a folder given as the picture file, and a file in a folder's place.
    const std::vector<std::string> refused = {
        "--headless",
        "--headless --frames 0",
        "--headless --frames 10 --screenshot '" + (root / "shot.png").string() + "'",
        "--frames 5 --frames 5",
        "--no-save --frames 5",
        "--seed -1 --headless --frames 5",
        "--screenshot '" + (root / "missing" / "shot.png").string() + "' --frames 1",
        "--screenshot '" + root.Path().string() + "' --frames 1",
        "--record '" + (root / "taken").string() + "' --frames 1",
        "--headless --frames 5 --set Visuals/Sizes/ZombieScale=huge",
        "--headless --frames 5 --set Visuals/Sizes/ZombieScale=0",
        "--headless --frames 5 --set Visuals/Sizes/NoSuchEntry=2",
        "--headless --frames 5 --set Camera/CameraTilt=20 --action Levels/NoSuchAction",
        "--headless --frames 5 --action Camera/CameraTilt",
    };
    // A file where the recording folder should be.
    std::FILE* blocker = std::fopen((root / "taken").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    // The cases share one data folder that must stay absent. If one creates it, the later ones
    // fail too, so the first failure names the launch at fault.
    for (const std::string& arguments : refused) {
        Outcome outcome = RunGame(dataFolder, arguments);
        EXPECT_EQ(outcome.status, 2) << arguments << "\n" << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(dataFolder)) << arguments << " created the data folder";
        EXPECT_FALSE(std::filesystem::exists(root / "shot.png")) << arguments;
    }
}

TEST(LaunchRefusal, AMistakeOnTheCommandLineGetsOneLineThatPointsAtTheHelp) {
    const StoreTempFolder root;
    for (const std::string arguments : {"--windowed", "--frames=many", "--headless=1 --frames 5"}) {
        Outcome outcome = RunGame(root / "data", arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // Both output streams are counted together, so a stray log line beside the message fails
        // this too.
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
        EXPECT_NE(outcome.output.find("try 'korvex --help'"), std::string::npos) << outcome.output;
    }
}

TEST(LaunchRefusal, HelpSaysWhereThisUsersSaveAndLogLive) {
    const StoreTempFolder root;
    Outcome outcome = RunGame(root / "data", "--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.output.find("--window WxH"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find((root / "data" / "save.db").string()), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("$KORVEX_DATA_DIR"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("korvex.log"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

TEST(LaunchRefusal, VersionPrintsTheVersionAndTouchesNothing) {
    const StoreTempFolder root;
    Outcome outcome = RunGame(root / "data", "--version");
    EXPECT_EQ(outcome.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(outcome.output.rfind("korvex 0.", 0), 0u) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

TEST(LaunchRefusal, ASecondCopyOnTheSameDataFolderSaysSoAndStopsUnlessItPlaysWithoutASave) {
    const StoreTempFolder folder;
    // The test process itself plays the first copy. It holds the lock until the test ends, so both
    // runs below meet it.
    const DataFolderLock firstCopy(folder.Path());
    ASSERT_EQ(firstCopy.GetStatus(), DataFolderLock::Status::Held) << firstCopy.Reason();

    Outcome second = RunGame(folder.Path(), "--headless --frames 5");
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("another copy of the game is using"), std::string::npos) << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db")) << "the second copy opened the save";

    // Same folder, same held lock: only --no-save differs from the refused run.
    Outcome inMemory = RunGame(folder.Path(), "--headless --no-save --frames 5");
    EXPECT_EQ(inMemory.status, 0) << inMemory.output;
    EXPECT_NE(inMemory.output.find("summary frames=5"), std::string::npos) << inMemory.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db"));
}

TEST(LaunchRefusal, AStartWithNoDisplayStopsBeforeTheDataFolderIsMade) {
    const StoreTempFolder root;
    Outcome outcome = RunGame(root / "data", "--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("run with --headless"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

// Without the lock a second copy could write the same save unseen.
TEST(LaunchRefusal, AFolderWhoseLockCannotBeTakenIsPlayedOnACopyAndItsSaveNeverWritten) {
    const StoreTempFolder folder;
    {
        // The inner scope closes the store before its file is read below and before the game opens
        // it.
        KeyValueStore save(folder.Path());
        save.SetInt("CashInBank", 47);
    }
    // The link's target does not exist. Opening the lock by following the link could create that
    // file, which the last check rules out.
    std::filesystem::create_symlink(folder / "elsewhere.lock", folder / "korvex.lock");
    const std::string before = StoreTempFolder::ReadBytes(folder / "save.db");
    Outcome outcome = RunGame(folder.Path(), "--headless --frames 120");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // The 47 shows that the run started from the saved values and not from an empty save, while
    // the byte comparison shows that the file itself stayed as it was.
    EXPECT_NE(outcome.output.find("cashInBank=47"), std::string::npos) << outcome.output;
    EXPECT_EQ(StoreTempFolder::ReadBytes(folder / "save.db"), before) << "the save was written without the lock";
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.lock"));
}

}  // namespace
}  // namespace korvex
