#pragma once
#include <string>
#include <vector>

namespace korvex::ExternalProgram {

/// Runs a program found on PATH with its own argument list (no shell) and waits for it. Returns -1
/// when it is not installed (always in the browser, which runs no programs), else its exit status
/// (127 when it could not be started, 128 when it did not exit normally).
int Run(const std::vector<std::string>& arguments);

}  // namespace korvex::ExternalProgram
