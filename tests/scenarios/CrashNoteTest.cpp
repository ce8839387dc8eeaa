/*
 * Runs the game as a separate headless process, lets it crash at a chosen frame and checks what is
 * left in its data folder and printed in its output. A process of its own is needed because the
 * crashes are real: the signal that ends the child would otherwise end the test. Each scenario
 * gets a fresh temporary folder, and sessions that must know of each other, such as the start
 * after a crash, share one. The remaining tests cover a session that ends normally and one whose
 * recording file is already taken by a link.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

// Looks at the folder itself and not below it, in no particular order, so callers check the count
// before they use an index. A folder that does not exist throws.
std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& folder, const std::string& ending) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(ending)) found.push_back(entry.path());
    return found;
}

// Every way a session can die: a note beside the save, whose recording dies the same way again.
TEST(CrashNote, ACrashLeavesANoteAndARecordingThatCrashesAgainWhenReplayed) {
    struct Case {
        std::string kind;
        std::string reason;  // in the note
        int signal;          // that ends the process
    };
    // The last two share SIGABRT, since a failed assertion and an uncaught exception both end in
    // abort; only the reason in the note tells them apart.
    for (const Case& c : {Case{"signal", "reason: signal SIGSEGV", SIGSEGV},
                          Case{"assert", "reason: assertion failed at", SIGABRT},
                          Case{"exception", "reason: an uncaught exception: a crash asked for by --test-crash", SIGABRT}}) {
        SCOPED_TRACE(c.kind);
        // New for each case, so the counts of exactly one note and one recording below cannot
        // include files of the case before.
        const StoreTempFolder data;
        // The crash is set for frame 400 of 900, so the run cannot reach its end first.
        const GameProcess crashed =
            GameProcess::Run(data.Path(), "--headless --autopilot --seed 4 --frames 900 --test-crash " + c.kind + ":400");
        EXPECT_EQ(crashed.signal, c.signal) << crashed.output;
        EXPECT_NE(crashed.output.find("korvex: crashed ("), std::string::npos) << crashed.output;

        const std::vector<std::filesystem::path> notes = FilesEndingIn(data.Path(), ".txt");
        const std::vector<std::filesystem::path> tapes = FilesEndingIn(data.Path(), ".inputs");
        ASSERT_EQ(notes.size(), 1u) << crashed.output;
        ASSERT_EQ(tapes.size(), 1u) << "the session's recording is kept under the note's name";
        // Equal stems let someone holding one of the two files find the other.
        EXPECT_EQ(tapes[0].stem(), notes[0].stem());
        const std::string note = StoreTempFolder::ReadBytes(notes[0]);
        for (const std::string& part : {std::string("version: "), std::string("seed: 4\n"), std::string("frame: 400\n"),
                                        c.reason, "input replay: " + tapes[0].string(),
                                        std::string("Test crash: ") + c.kind + " at frame 400",
                                        std::string("stack:\n")})
            EXPECT_NE(note.find(part), std::string::npos) << part << "\n" << note;
        // A piece of a mangled C++ name, in which 8 is the length of "RunFrame"; the plain
        // spelling Engine::RunFrame would not match a raw symbol.
        EXPECT_NE(note.find("Engine8RunFrame"), std::string::npos) << "the stack names its functions:\n" << note;

        // Neither the seed nor the crash is passed again, so both have to come from the recording.
        // The replay gets a subfolder as its data folder, apart from the first session's note and
        // recording.
        const GameProcess replayed = GameProcess::Run(data / "replay", "--headless --replay '" + tapes[0].string() + "'");
        EXPECT_EQ(replayed.signal, c.signal) << replayed.output;
        EXPECT_NE(replayed.output.find("frame: 400\n"), std::string::npos) << replayed.output;
        EXPECT_NE(replayed.output.find(c.reason), std::string::npos) << replayed.output;
    }
}

TEST(CrashNote, TheNextStartSaysOnceWhereTheNoteAndTheRecordingAre) {
    const StoreTempFolder data;
    GameProcess::Run(data.Path(), "--headless --frames 120 --test-crash signal:60");
    const std::vector<std::filesystem::path> notes = FilesEndingIn(data.Path(), ".txt");
    ASSERT_EQ(notes.size(), 1u);
    const GameProcess next = GameProcess::Run(data.Path(), "--headless --frames 2");
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_NE(next.output.find("the last session crashed; its crash note is " + notes[0].string()), std::string::npos)
        << next.output;
    EXPECT_NE(next.output.find(".inputs (attach both to a bug report)"), std::string::npos) << next.output;
    // The third session on the same folder: the second has already reported the crash, so the word
    // must not turn up again, though the note is still there.
    const GameProcess after = GameProcess::Run(data.Path(), "--headless --frames 2");
    EXPECT_EQ(after.output.find("crashed"), std::string::npos) << after.output;
    EXPECT_TRUE(std::filesystem::exists(notes[0])) << "the note stays for the bug report";
}

TEST(CrashNote, ASessionThatEndsWellLeavesNoRecordingAndNoNote) {
    const StoreTempFolder data;
    const GameProcess run = GameProcess::Run(data.Path(), "--headless --autopilot --frames 300");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(FilesEndingIn(data.Path(), ".inputs").empty());
    EXPECT_TRUE(FilesEndingIn(data.Path(), ".txt").empty());
    EXPECT_FALSE(std::filesystem::exists(data / "crash-unreported"));
}

TEST(CrashNote, ALinkPlantedAsTheSessionsRecordingIsNotFollowed) {
    const StoreTempFolder data;
    const StoreTempFolder outside;
    StoreTempFolder::WriteBytes(outside / "precious.txt", "keep me");
    // The link takes the recording's file name before the game starts. Writing through it would
    // change the file in the other folder, which the byte comparison at the end would show.
    std::filesystem::create_symlink(outside / "precious.txt", data / "session.inputs");
    const GameProcess run = GameProcess::Run(data.Path(), "--headless --frames 30");
    // Going without a recording is no reason to stop: the session says so and still plays to its
    // normal end.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the session's inputs are not recorded"), std::string::npos) << run.output;
    EXPECT_EQ(StoreTempFolder::ReadBytes(outside / "precious.txt"), "keep me");
}

}  // namespace
}  // namespace korvex
