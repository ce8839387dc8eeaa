#pragma once
#include <string>

#include "app/CommandLine.h"

namespace korvex {

class CreativeMode;

/// Checks every --set and --action against the console's menu: an unknown entry or action, a value of
/// the wrong type or out of range gives the sentence that refuses it (the launch stops with status 2
/// before anything runs); empty when all are sound.
std::string CheckStaging(const LaunchOptions& options);

/// Puts what the options ask for outside the scenes: the staging of --set and --action, and with
/// --creative the console window and development keys. Returns the creative mode, or nullptr.
CreativeMode* InstallStaging(const LaunchOptions& options);

}  // namespace korvex
