// Arguments are the input split at NUL bytes. A parse gives options or an error, never both;
// options it accepts are sane, and written back as flags they parse to the same options.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using korvex::LaunchOptions;
using korvex::ParseCommandLine;

namespace {

// Starts with one empty argument, so N NUL bytes always give N + 1 arguments: "a", NUL, NUL, "b"
// becomes "a", "", "b", and empty input becomes a single empty argument.
std::vector<std::string> Split(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) arguments.emplace_back();
        else arguments.back() += static_cast<char>(data[i]);
    }
    return arguments;
}

// Turns parsed options back into arguments for the second parse. The seed is always written; other
// fields are left out when zero, false or empty, so the parser must arrive at those same values
// when the flag is absent.
std::vector<std::string> FlagsOf(const LaunchOptions& options) {
    std::vector<std::string> flags = {"--seed", std::to_string(options.seed)};
    if (options.frames > 0) flags.insert(flags.end(), {"--frames", std::to_string(options.frames)});
    if (options.headless) flags.push_back("--headless");
    if (options.creative) flags.push_back("--creative");
    if (options.consoleOpen) flags.push_back("--console-open");
    // One flag per entry, in stored order, because Same compares the lists element by element.
    for (const std::string& set : options.sets) flags.insert(flags.end(), {"--set", set});
    for (const std::string& action : options.actions) flags.insert(flags.end(), {"--action", action});
    if (options.autopilot) flags.push_back("--autopilot");
    if (options.noSave) flags.push_back("--no-save");
    if (options.showHelp) flags.push_back("--help");
    if (options.showVersion) flags.push_back("--version");
    if (!options.screenshotPath.empty()) flags.insert(flags.end(), {"--screenshot", options.screenshotPath});
    if (!options.recordFolder.empty()) flags.insert(flags.end(), {"--record", options.recordFolder});
    // The height travels only with a positive width, as in "1280x720". A height kept beside a zero
    // width would be lost here and show up as a mismatch.
    if (options.windowWidth > 0)
        flags.insert(flags.end(), {"--window", std::to_string(options.windowWidth) + "x" +
                                                   std::to_string(options.windowHeight)});
    if (!options.replayPath.empty()) flags.insert(flags.end(), {"--replay", options.replayPath});
    if (!options.recordInputsPath.empty()) flags.insert(flags.end(), {"--record-inputs", options.recordInputsPath});
    if (!options.testCrash.empty()) flags.insert(flags.end(), {"--test-crash", options.testCrash});
    return flags;
}

// A new option needs a line both here and in FlagsOf: left out here it goes unchecked, left out
// there it aborts as soon as an input changes it from its default.
bool Same(const LaunchOptions& a, const LaunchOptions& b) {
    return a.headless == b.headless && a.frames == b.frames && a.seed == b.seed &&
           a.screenshotPath == b.screenshotPath && a.recordFolder == b.recordFolder && a.creative == b.creative &&
           a.consoleOpen == b.consoleOpen && a.sets == b.sets && a.actions == b.actions &&
           a.autopilot == b.autopilot && a.noSave == b.noSave && a.showHelp == b.showHelp &&
           a.showVersion == b.showVersion && a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
           a.replayPath == b.replayPath && a.recordInputsPath == b.recordInputsPath && a.testCrash == b.testCrash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = ParseCommandLine(Split(data, size));
    // Equal sides mean options together with an error, or neither of them; both break the parser's
    // contract.
    if (parsed.options.has_value() == !parsed.error.empty()) std::abort();
    if (!parsed.options) return 0;
    const LaunchOptions& options = *parsed.options;
    if (options.frames < 0) std::abort();
    // A rejected second parse counts as a failure too, not just a differing one.
    const auto again = ParseCommandLine(FlagsOf(options));
    if (!again.options || !Same(*again.options, options)) std::abort();
    return 0;
}
