#pragma once
#include "app/CommandLine.h"

namespace korvex {

/// Sets up the services and the scenes, runs the chosen loop and returns the exit status.
int RunGame(const LaunchOptions& options);

}  // namespace korvex
