/*
 * Turns the command line into an exit status: 2 for refused arguments, 0 after printing help or
 * the version, otherwise whatever RunGame returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Version.h"
#include "app/GameLaunch.h"
#include "app/StagingOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    korvex::ParsedCommandLine parsed = korvex::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "korvex: %s; try 'korvex --help'\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->showHelp) {
        std::printf("%s%s", korvex::UsageText().c_str(), korvex::WhereFilesLiveText().c_str());
        return 0;
    }
    if (parsed.options->showVersion) {
        // A string_view need not end in a null byte, so its length is passed as the precision.
        std::printf("korvex %.*s\n", static_cast<int>(korvex::kVersion.size()),
                    korvex::kVersion.data());
        return 0;
    }
    // Comes after help and version, so those still answer when a staging entry is wrong.
    if (std::string refused = korvex::CheckStaging(*parsed.options); !refused.empty()) {
        std::fprintf(stderr, "korvex: %s\n", refused.c_str());
        return 2;
    }
    return korvex::RunGame(*parsed.options);
}
