/*
 * Turns command-line words into a filled LaunchOptions or one error text, and builds the two texts
 * that --help prints. ParseCommandLine walks the arguments once from left to right, hands number,
 * size, clock and crash texts to the small Parse helpers, and returns at the first one it cannot
 * accept. Rules between options wait until the walk is over, when CombinationError looks at the
 * finished struct, so the order of flags does not matter to them. The helpers return false and
 * leave the wording to the caller, which can quote what was typed.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <set>

#include "platform/LogFile.h"
#include "platform/store/DataFolder.h"
#include "platform/Log.h"

namespace korvex {
namespace {

// Accepts the text only if the whole of it is one decimal number that fits Number. from_chars
// skips no spaces and takes no plus sign, so " 5" and "+5" fail, and it reads a minus only for
// signed types, so "-1" fails as a seed. `out` can be written even when the result is false: "12a"
// stores 12 and is then refused.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    // One past the last character; comparing it with where from_chars stopped is what catches
    // trailing text.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The error code covers empty text and values too large for the type; the pointer covers
    // leftovers such as the "a" in "12a".
    return ec == std::errc() && ptr == end;
}

// Part of this limit is also written out in the --window error text in ParseCommandLine, so change
// both together.
constexpr int kMaxWindowSide = 16384;  // points; what GL drivers can back

/// "WxH" with both sides whole numbers from 1 to kMaxWindowSide.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "720x1280" gives 720 and 1280, while "720x1280x2" leaves "1280x2"
    // for the height, which is not a number.
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, cross), width) || !ParseNumber(text.substr(cross + 1), height)) return false;
    // The sides are signed, so "-5x10" parses as numbers and is turned away here, as is "0x10".
    return width >= 1 && height >= 1 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// INT_MAX is the limit of the int that receives the count, so no upper test is needed at the flag:
// 3000000000 already fails in ParseNumber.
const std::string kFramesRange = "--frames needs a whole number from 1 to " + std::to_string(INT_MAX);
// Covers the full range of the 64-bit seed, for the same reason.
const std::string kSeedRange = "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX);
// This limit and the next serve both the range test and the message built from them below, so the
// two cannot drift apart.
constexpr int kMaxLaunches = 100000;
// 365 days x 24 hours x 60 minutes = 525600.
constexpr int kMaxAwayMinutes = 525600;  // a year
const std::string kLaunchesRange = "--launches needs a whole number from 1 to " + std::to_string(kMaxLaunches);
const std::string kAwayRange = "--away-minutes needs a whole number from 0 to " + std::to_string(kMaxAwayMinutes);

// "YYYY-MM-DDTHH:MM:SS", a valid local date and time.
bool ParseClock(const std::string& text, LocalDateTime& time) {
    // The length is tested first, which makes the fixed positions below valid to index. It also
    // rules out short forms such as "2027-1-5T9:00:00" and trailing text such as a time zone.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    // Three parallel arrays: entry i of each describes one field. For "2027-01-05T23:59:00", i = 1
    // takes 2 characters from position 5, "01", and stores month 1. Keep them in step when
    // editing.
    int* fields[] = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    const size_t starts[] = {0, 5, 8, 11, 14, 17};
    const size_t lengths[] = {4, 2, 2, 2, 2, 2};
    // Numbers are read as decimal even with a leading zero, so "08" is 8.
    for (int i = 0; i < 6; ++i)
        if (!ParseNumber(text.substr(starts[i], lengths[i]), *fields[i])) return false;
    // The text has no part for milliseconds, so they are set here rather than left to whatever the
    // caller's struct held.
    time.millisecond = 0;
    // The loop takes digits without looking at their range, month 13 included; the calendar check
    // is left to this call.
    return time.IsValid();
}

// "KIND:FRAME" with a known kind and a frame from 1.
bool ParseTestCrash(const std::string& text) {
    // CrashNotes::ArmTestCrash splits the same form at the first colon again and does not check
    // it, so what passes here is what it relies on. "signal:300" gives the kind "signal" and frame
    // 300.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string kind = text.substr(0, colon);
    int frame = 0;
    return (kind == "assert" || kind == "signal" || kind == "exception") && ParseNumber(text.substr(colon + 1), frame) &&
           frame >= 1;
}

// Combinations that cannot run are refused here, before anything is created on disk.
std::string CombinationError(const LaunchOptions& options) {
    // A request for help or the version wins over any clash between the other flags: "--help
    // --no-save" still shows the help.
    if (options.showHelp || options.showVersion) return {};
    // A replay is judged in this block alone and returns from it, so the rules further down do not
    // apply: "--replay FILE --headless" passes without --frames. Options are compared with their
    // defaults, so "--launches 1" beside --replay counts as not given.
    if (!options.replayPath.empty()) {
        // Everything but the choice of a window comes from the recording.
        if (options.frames != 0 || options.autopilot || options.playerBot || options.creative || !options.sets.empty() ||
            !options.actions.empty() || !options.screenshotPath.empty() || !options.recordFolder.empty() ||
            options.launches != 1 || options.clockStart || !options.recordInputsPath.empty() || !options.testCrash.empty() ||
            options.seed != 1 || options.noSave || !options.soundCapturePath.empty() || options.windowWidth != 0)
            return "--replay plays what the recording holds; give it alone, or with --headless";
        return {};
    }
    // From here on the first rule that matches supplies the message, so the order decides which
    // one a user with several clashes sees.
    if (!options.recordInputsPath.empty() && options.launches != 1)
        return "--record-inputs records one launch; drop --launches";
    if (options.clockStart && !options.headless) return "--clock is for --headless runs";
    // Stands before the --frames rule, so "--headless --screenshot a.png" is told about the window
    // and not sent to add a frame count first.
    if (options.headless && !options.screenshotPath.empty())
        return "--screenshot draws a window; drop --headless (use xvfb-run without a display)";
    // A frame count of 0 means run until the window closes, and a headless run has no window to
    // close.
    if (options.headless && options.frames == 0 && options.replayPath.empty()) return "--headless needs --frames N";
    if (!options.recordFolder.empty()) {
        if (options.headless) return "--record draws a window; drop --headless (use xvfb-run without a display)";
        if (!options.screenshotPath.empty()) return "give --record or --screenshot, not both";
        // Unlike --screenshot, which falls back to one frame, a recording has no default length.
        if (options.frames == 0) return "--record needs --frames N";
    }
    if (options.autopilot && options.playerBot) return "--autopilot and --player-bot are two drivers; give one";
    if (options.noSave && !options.headless) return "--no-save is for --headless runs only";
    // Compares with more than 1, so an explicit "--launches 1" is the same as leaving it out and
    // works in a window too.
    if (options.launches > 1 && !options.headless) return "--launches is for --headless runs only";
    // -1 stands for not given, so "--away-minutes 0" counts as given and needs at least two
    // launches like any other value: with one launch there is no gap to move the clock across.
    if (options.awayMinutes >= 0 && options.launches == 1)
        return "--away-minutes moves the clock between launches; add --launches N (2 or more)";
    if (!options.soundCapturePath.empty() && !options.headless)
        return "--sound-capture is for --headless runs (a window run records its sound with --record)";
    if (options.consoleOpen && !options.creative) return "--console-open shows the creative console; add --creative";
    return {};
}

}  // namespace

// Adjacent literals joined into one string. The defaults and forms in it are typed by hand, so a
// new flag or a changed default in LaunchOptions has to be carried over here as well.
std::string UsageText() {
    return "usage: korvex [options]   (a value may also follow an '=': --window=720x1280)\n"
           "  --headless           run without a window or audio device, at a fixed 1/60 s frame\n"
           "  --frames N           run N frames (1 or more), then print a summary and exit\n"
           "  --seed S             seed of the random source (default 1)\n"
           "  --screenshot FILE    render N frames (--frames, default 1), write a PNG and exit\n"
           "  --record DIR         record N frames (--frames) into DIR: PNG frames, audio.wav and,\n"
           "                       with ffmpeg installed, clip.mp4; then exit\n"
           "  --window WxH         open the window at W x H points (e.g. 720x1280 for portrait)\n"
           "  --creative           show the creative console (F1) and use its development keys\n"
           "  --console-open       with --creative: start with the console window open\n"
           "  --set PATH/Entry=V   set a console entry at start, e.g. --set Camera/CameraTilt=20 (repeatable)\n"
           "  --action PATH/Name   run a console action once the level has loaded (repeatable)\n"
           "  --autopilot          let the built-in driver play\n"
           "  --player-bot         let the player-like driver play (strays, short trips, reads screens)\n"
           "  --no-save            with --headless: play on a save in memory, keeping nothing\n"
           "  --launches N         with --headless: play N launches one after another on the same save,\n"
           "                       each of --frames frames and ended as a player quits (scenes torn down,\n"
           "                       save closed); each prints 'launch I/N: summary ...', then the last\n"
           "                       state follows as the summary line. Launch I is seeded with S + I - 1\n"
           "  --away-minutes M     with --launches: the local clock starts at 09:00 today, follows game\n"
           "                       time and moves M minutes forward between launches, so offline\n"
           "                       earnings are paid\n"
           "  --sound-capture FILE with --headless: mix the sound into FILE (stereo .wav) and log the\n"
           "                       vehicle's speed and saw contacts per frame in FILE.frames.csv\n"
           "  --record-inputs FILE write everything the session reads (input, clock, save at start) into\n"
           "                       FILE, for --replay\n"
           "  --replay FILE        play the session recorded in FILE, in a window, or without one with\n"
           "                       --headless; it ends with the recorded session's summary line\n"
           "  --clock TIME         with --headless: the local clock starts at TIME (YYYY-MM-DDTHH:MM:SS)\n"
           "                       and follows game time, e.g. to play across midnight\n"
           "  --test-crash K:N     for tests: crash on purpose at frame N (K: assert, signal, exception)\n"
           "  --version            print the version\n"
           "  --help               show this text\n";
}

// Asks for both folders at the moment of the call. An empty path means there is no home folder to
// derive one from; the save and the log are tested separately, so one may show a path while the
// other shows its fallback.
std::string WhereFilesLiveText() {
    const std::filesystem::path save = DataFolder::Path();
    const std::filesystem::path log = LogFile::Folder();
    // The parentheses around each choice are needed: + binds tighter than ?:, so without them the
    // text before would become part of the condition.
    return "files:\n"
           "  the save             " + (save.empty() ? std::string("(no home folder: kept in memory)") : (save / "save.db").string()) + "\n"
           "                       in $KORVEX_DATA_DIR when set, else $XDG_DATA_HOME/korvex, else\n"
           "                       ~/.local/share/korvex\n"
           "  the log              " + (log.empty() ? std::string("(no home folder: not kept)") : (log / LogFile::kFileName).string()) + "\n"
           "                       and the sessions before it; in $XDG_STATE_HOME/korvex when set, else\n"
           "                       ~/.local/state/korvex\n";
}

// The arguments must come without the program's own name: the loop starts at index 0, where
// "korvex" would be reported as an unknown option. An empty list is valid and gives the defaults.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    // Flags met so far, used to refuse a second use instead of letting the later value win
    // silently.
    std::set<std::string> seen;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // "--flag=value" is "--flag value"; a flag that takes no value refuses one.
        std::string flag = arguments[i];
        std::optional<std::string> attached;
        // Splits at the first '=' only, so "--set=Camera/CameraTilt=20" becomes the flag "--set"
        // with the value "Camera/CameraTilt=20". Words without the leading "--" stay whole.
        if (const size_t equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = flag.substr(equals + 1);
            flag.resize(equals);
        }
        // Set by value() below; the check at the end of the loop body uses it to tell flags that
        // read a value from those that do not.
        bool attachedUsed = false;
        const bool repeatable = flag == "--set" || flag == "--action";
        // "-h" is stored under its long name, so "-h --help" counts as a repeat.
        if (!repeatable && !seen.insert(flag == "-h" ? "--help" : flag).second)
            return {std::nullopt, flag + " is given twice; give it once"};
        // Call it once per flag at most: without an attached value each call moves `i` on to the
        // next argument, which also keeps the loop from reading that argument as a flag. The next
        // word is taken as it stands, even if it starts with dashes. Null means the arguments ran
        // out; "--frames=" gives an empty text instead.
        auto value = [&]() -> const std::string* {
            if (attached) {
                attachedUsed = true;
                return &*attached;
            }
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--creative") {
            options.creative = true;
        } else if (flag == "--console-open") {
            options.consoleOpen = true;
        } else if (flag == "--set") {
            // Only the presence of '=' is tested here; whether the entry exists and the value
            // suits it is not known at this point.
            const std::string* text = value();
            if (!text || text->find('=') == std::string::npos)
                return {std::nullopt, "--set needs PATH/Entry=VALUE, e.g. --set Visuals/Sizes/ZombieScale=2"};
            options.sets.push_back(*text);
        } else if (flag == "--action") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--action needs PATH/Action, e.g. --action Levels/LoadNewLevel"};
            options.actions.push_back(*text);
        } else if (flag == "--autopilot") {
            options.autopilot = true;
        } else if (flag == "--player-bot") {
            options.playerBot = true;
        } else if (flag == "--no-save") {
            options.noSave = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so "--help --frames x" still ends in the error for
            // --frames.
            options.showHelp = true;
        } else if (flag == "--version") {
            options.showVersion = true;
        } else if (flag == "--frames") {
            const std::string* text = value();
            // 0 is refused because it is the struct's mark for not given. The "not '...'" ending
            // is added only if there was a text to quote.
            if (!text || !ParseNumber(*text, options.frames) || options.frames < 1)
                return {std::nullopt, kFramesRange + (text ? ", not '" + Log::Excerpt(*text) + "'" : "")};
        } else if (flag == "--seed") {
            const std::string* text = value();
            // No range test follows, since every value of the type is a valid seed.
            if (!text || !ParseNumber(*text, options.seed))
                return {std::nullopt, kSeedRange + (text ? ", not '" + Log::Excerpt(*text) + "'" : "")};
        } else if (flag == "--launches") {
            const std::string* text = value();
            if (!text || !ParseNumber(*text, options.launches) || options.launches < 1 ||
                options.launches > kMaxLaunches)
                return {std::nullopt, kLaunchesRange + (text ? ", not '" + Log::Excerpt(*text) + "'" : "")};
        } else if (flag == "--away-minutes") {
            const std::string* text = value();
            // 0 is allowed here, unlike for --launches, while negative input is refused so that
            // nobody can type the -1 that means not given.
            if (!text || !ParseNumber(*text, options.awayMinutes) || options.awayMinutes < 0 ||
                options.awayMinutes > kMaxAwayMinutes)
                return {std::nullopt, kAwayRange + (text ? ", not '" + Log::Excerpt(*text) + "'" : "")};
        } else if (flag == "--screenshot") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshotPath = *text;
        } else if (flag == "--record") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--record needs a folder"};
            options.recordFolder = *text;
        } else if (flag == "--sound-capture") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--sound-capture needs a file name"};
            options.soundCapturePath = *text;
        } else if (flag == "--record-inputs") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--record-inputs needs a file name"};
            options.recordInputsPath = *text;
        } else if (flag == "--replay") {
            const std::string* text = value();
            if (!text || text->empty()) return {std::nullopt, "--replay needs a recording made with --record-inputs"};
            options.replayPath = *text;
        } else if (flag == "--clock") {
            const std::string* text = value();
            // Parsed into a local first, so options.clockStart is set only from a complete, valid
            // time.
            LocalDateTime start;
            if (!text || !ParseClock(*text, start))
                return {std::nullopt, "--clock needs a local time YYYY-MM-DDTHH:MM:SS, e.g. 2027-01-05T23:59:00"};
            options.clockStart = start;
        } else if (flag == "--test-crash") {
            const std::string* text = value();
            if (!text || !ParseTestCrash(*text))
                return {std::nullopt, "--test-crash needs KIND:FRAME, KIND assert, signal or exception, e.g. signal:300"};
            options.testCrash = *text;
        } else if (flag == "--window") {
            const std::string* text = value();
            if (!text || !ParseWindowSize(*text, options.windowWidth, options.windowHeight))
                return {std::nullopt, "--window needs a size WxH, each side 1 to 16384, e.g. 720x1280"};
        } else {
            // Stray words without dashes end up here too.
            return {std::nullopt, "unknown option: " + Log::Excerpt(flag)};
        }
        // "--headless=1" stops here: its branch never called value(), so the attached "1" was not
        // used.
        if (attached && !attachedUsed) return {std::nullopt, flag + " takes no value, not '" + *attached + "'"};
    }
    // Runs after the whole list is read, because a flag may come before the one it depends on, as
    // in "--frames 60 --headless".
    if (std::string error = CombinationError(options); !error.empty()) return {std::nullopt, error};
    return {options, {}};
}

}  // namespace korvex
