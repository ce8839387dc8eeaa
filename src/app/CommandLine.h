#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvex {

/// What the player or a script asked for on the command line.
struct LaunchOptions {
    bool headless = false;
    /// Frames to run; 0 means until the window closes (headless runs need a count).
    int frames = 0;
    uint64_t seed = 1;
    /// Write a PNG of the last frame here and exit.
    std::string screenshotPath;
    bool creative = false;
    /// The built-in driver plays.
    bool autopilot = false;
    bool showHelp = false;
    /// Window size in points from --window WxH; 0 x 0 lets the window fit the screen.
    int windowWidth = 0;
    int windowHeight = 0;
};

/// Parses argv; an unknown flag or a bad number gives an error text instead.
struct ParsedCommandLine {
    std::optional<LaunchOptions> options;
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace korvex
