/*
 * Starts a program with posix_spawnp, blocks in waitpid until it ends and folds spawn errors and
 * wait status into one int; Emscripten builds get a stub.
 */
#include "platform/ExternalProgram.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;
#endif

namespace korvex::ExternalProgram {

#ifdef __EMSCRIPTEN__

int Run(const std::vector<std::string>&) { return -1; }

#else

int Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return 127;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error number comes back as the result, not through errno, so ENOENT is tested on it
    // directly.
    const int spawned = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (spawned == ENOENT) return -1;
    if (spawned != 0) return 127;
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

#endif

}  // namespace korvex::ExternalProgram
