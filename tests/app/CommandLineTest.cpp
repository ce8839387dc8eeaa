/*
 * Feeds argument lists to ParseCommandLine and checks the two outcomes it reports: `options`
 * filled when the run can start, or empty with `error` saying why not. One test walks a table of
 * refusals, one bounds how much of a huge argument a refusal repeats, and one parses accepted
 * lines at the ends of their ranges. No game is launched and the tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace korvex {
namespace {

// Arguments as the parser takes them, without the program name, and a piece of text the refusal
// must contain. Matching a piece leaves the rest of the wording free to change, so it has to be
// specific enough to tell this refusal from another.
struct RefusedCase {
    std::vector<std::string> arguments;
    std::string errorFragment;
};

// A row should break just the rule it is there for. That is why many carry a valid `--frames 5`
// beside `--headless`: without it, the row with `--launches 0` would be open to refusal for the
// missing frame count, and the launch check would go untested.
TEST(CommandLine, RefusesBadValuesRepeatsAndCombinationsThatCannotRunNamingWhatIsAllowed) {
    // Several numbers sit one step outside a limit: 2147483648 is one above the largest signed
    // 32-bit integer and 18446744073709551616 one above the largest unsigned 64-bit integer, so a
    // parser that wrapped around would accept a wrong value. The clock row with 2027-02-30 is well
    // formed but names a day that does not exist.
    const std::vector<RefusedCase> cases = {
        {{"--frames", "0"}, "from 1 to 2147483647"},
        {{"--frames", "-5"}, "from 1 to 2147483647"},
        {{"--frames", "2147483648"}, "from 1 to 2147483647"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--frames"}, "--frames needs"},
        {{"--seed", "-1"}, "from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--headless", "--frames", "5", "--headless"}, "--headless is given twice"},
        {{"-h", "--help"}, "given twice"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames", "5", "--screenshot", "x.png"}, "--screenshot draws a window"},
        {{"--no-save", "--frames", "5"}, "--no-save is for --headless"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--windowed"}, "unknown option: --windowed"},
        {{"--window", "800"}, "--window needs a size WxH"},
        {{"--window", "0x600"}, "--window needs a size WxH"},
        {{"--record", "clip"}, "--record needs --frames N"},
        {{"--record", ""}, "--record needs a folder"},
        {{"--record", "clip", "--frames", "5", "--headless"}, "--record draws a window"},
        {{"--record", "clip", "--frames", "5", "--screenshot", "x.png"}, "--record or --screenshot, not both"},
        {{"--set", "Camera/CameraTilt"}, "--set needs PATH/Entry=VALUE"},
        {{"--set"}, "--set needs PATH/Entry=VALUE"},
        {{"--action"}, "--action needs PATH/Action"},
        {{"--console-open"}, "add --creative"},
        {{"--headless", "--frames", "5", "--launches", "0"}, "--launches needs a whole number from 1 to 100000"},
        {{"--headless", "--frames", "5", "--launches", "100001"}, "from 1 to 100000"},
        {{"--headless", "--frames", "5", "--launches"}, "--launches needs"},
        {{"--frames", "5", "--launches", "3"}, "--launches is for --headless"},
        {{"--headless", "--frames", "5", "--launches", "2", "--away-minutes", "-1"}, "from 0 to 525600"},
        {{"--headless", "--frames", "5", "--launches", "2", "--away-minutes", "ten"}, "not 'ten'"},
        {{"--headless", "--frames", "5", "--away-minutes", "10"}, "add --launches N"},
        {{"--autopilot", "--player-bot"}, "two drivers; give one"},
        {{"--headless=yes", "--frames", "5"}, "--headless takes no value, not 'yes'"},
        {{"--help=me"}, "--help takes no value"},
        {{"--frames=", "--headless"}, "--frames needs a whole number"},
        {{"--frames=5", "--headless", "--frames", "6"}, "--frames is given twice"},
        {{"--window=wide"}, "--window needs a size WxH"},
        {{"--bogus=1"}, "unknown option: --bogus"},
        {{"--replay", "a.inputs", "--frames", "5"}, "--replay plays what the recording holds"},
        {{"--replay", "a.inputs", "--autopilot"}, "--replay plays what the recording holds"},
        {{"--replay"}, "--replay needs a recording"},
        {{"--record-inputs", ""}, "--record-inputs needs a file name"},
        {{"--headless", "--frames", "5", "--launches", "2", "--record-inputs", "a"}, "records one launch"},
        {{"--headless", "--frames", "5", "--clock", "2027-02-30T10:00:00"}, "--clock needs a local time"},
        {{"--headless", "--frames", "5", "--clock", "2027-01-05 10:00:00"}, "--clock needs a local time"},
        {{"--frames", "5", "--clock", "2027-01-05T10:00:00"}, "--clock is for --headless runs"},
        {{"--headless", "--frames", "5", "--test-crash", "boom:3"}, "--test-crash needs KIND:FRAME"},
        {{"--headless", "--frames", "5", "--test-crash", "signal:0"}, "--test-crash needs KIND:FRAME"},
    };
    for (const RefusedCase& refused : cases) {
        // Joined only for the failure message, so that a failing row can be found in the table.
        std::string line;
        for (const std::string& argument : refused.arguments) line += argument + " ";
        ParsedCommandLine parsed = ParseCommandLine(refused.arguments);
        // EXPECT, not ASSERT: one failing row does not hide the results of the rows after it.
        EXPECT_FALSE(parsed.options) << line;
        EXPECT_NE(parsed.error.find(refused.errorFragment), std::string::npos)
            << line << "-> " << parsed.error;
    }
}

// The huge argument comes once as the value of a flag and once as a stray argument, since both
// refusals quote what they were given. The message must stay under 300 characters and give the
// size instead: 100 * 1024 = 102400 bytes.
TEST(CommandLine, ARefusalRepeatsOnlyTheStartOfAHugeArgument) {
    const std::string huge(100 * 1024, '9');
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--frames", huge}, std::vector<std::string>{"--headless", huge}}) {
        ParsedCommandLine parsed = ParseCommandLine(arguments);
        ASSERT_FALSE(parsed.options);
        // The printed text is cut too, so a failure here does not flood the log with the whole
        // argument.
        EXPECT_LT(parsed.error.size(), 300u) << parsed.error.substr(0, 300);
        EXPECT_NE(parsed.error.find("102400 bytes"), std::string::npos) << parsed.error.substr(0, 300);
    }
}

// `parsed` is replaced whole by each parse, so a value left from an earlier line cannot satisfy a
// later check. The ASSERT after each parse guards the reads through `options`, which must not be
// made when it is empty.
TEST(CommandLine, AcceptsEveryFlagOnceAndTheEndsOfEachRange) {
    // Both numbers are the largest accepted. The refusal table holds each of them plus one, so the
    // two tests pin the limit from both sides.
    ParsedCommandLine parsed =
        ParseCommandLine({"--headless", "--frames", "2147483647", "--seed", "18446744073709551615",
                          "--autopilot", "--creative", "--no-save"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 2147483647);
    EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
    EXPECT_TRUE(parsed.options->autopilot && parsed.options->creative && parsed.options->noSave);

    // Neither flag was on the line above, so these two checks read the defaults.
    EXPECT_EQ(parsed.options->launches, 1) << "one launch unless asked";
    EXPECT_FALSE(parsed.options->clockStart) << "the system's clock unless asked";

    parsed = ParseCommandLine({"--headless", "--frames", "9", "--clock", "2027-01-05T23:59:58", "--test-crash",
                               "exception:4", "--record-inputs", "a.inputs"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->clockStart, LocalDateTime::At(2027, 1, 5, 23, 59, 58));
    EXPECT_EQ(parsed.options->testCrash, "exception:4");
    EXPECT_EQ(parsed.options->recordInputsPath, "a.inputs");
    // A replay runs headless without `--frames`, an exception to the rule that `--headless` needs
    // a count; the refusal table shows that adding a count to `--replay` is an error.
    parsed = ParseCommandLine({"--replay", "a.inputs", "--headless"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->replayPath, "a.inputs");
    EXPECT_EQ(parsed.options->awayMinutes, -1) << "the system's clock unless asked";

    // Upper ends again: 525600 minutes is 365 * 24 * 60, a year of 365 days.
    parsed = ParseCommandLine({"--headless", "--frames", "36000", "--launches", "100000", "--away-minutes", "525600"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->launches, 100000);
    EXPECT_EQ(parsed.options->awayMinutes, 525600);
    // 0 minutes is a real value, so it must stay distinct from the -1 that means the flag was not
    // given.
    parsed = ParseCommandLine({"--headless", "--frames", "5", "--launches", "2", "--away-minutes", "0"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->awayMinutes, 0);

    // Lower ends: frames start at 1 but seeds at 0. A screenshot draws a window, so `--headless`
    // is left out.
    parsed = ParseCommandLine({"--screenshot", "shot.png", "--frames", "1", "--seed", "0"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->screenshotPath, "shot.png");
    EXPECT_EQ(parsed.options->frames, 1);
    EXPECT_EQ(parsed.options->seed, 0u);

    parsed = ParseCommandLine({"--record", "clip", "--frames", "600", "--autopilot"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->recordFolder, "clip");

    // Each driver flag sets its own option only; the two together are refused.
    parsed = ParseCommandLine({"--headless", "--frames", "5", "--player-bot"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->playerBot && !parsed.options->autopilot);

    // The same flags in the form --flag=value; a value may itself hold an '='.
    parsed = ParseCommandLine({"--headless", "--frames=36000", "--seed=7", "--window=720x1280",
                               "--set=Camera/CameraTilt=20", "--action=Levels/LoadNewLevel", "--set", "A/B=1"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->frames, 36000);
    EXPECT_EQ(parsed.options->seed, 7u);
    EXPECT_EQ(parsed.options->windowWidth, 720);
    EXPECT_EQ(parsed.options->windowHeight, 1280);
    // Both ways of writing `--set` feed one list, in the order given. Unlike `--seed`, this flag
    // may be repeated.
    EXPECT_EQ(parsed.options->sets, (std::vector<std::string>{"Camera/CameraTilt=20", "A/B=1"}));
    EXPECT_EQ(parsed.options->actions, (std::vector<std::string>{"Levels/LoadNewLevel"}));
    // The split is at the first '=': the flag is `--screenshot` and the value `shot=1.png`.
    // Splitting at the last one would look for a flag named `--screenshot=shot`.
    parsed = ParseCommandLine({"--screenshot=shot=1.png"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->screenshotPath, "shot=1.png");

    parsed = ParseCommandLine({"--version"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->showVersion);
    // `--headless` without a frame count is refused on its own, so this line passes only because
    // `--help` lifts that rule.
    parsed = ParseCommandLine({"--headless", "--help"});
    ASSERT_TRUE(parsed.options) << "help is shown whatever else is asked";
    EXPECT_TRUE(parsed.options->showHelp);
}

}  // namespace
}  // namespace korvex
