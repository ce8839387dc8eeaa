/*
 * Writes the calling thread's stack to a file descriptor, and prepares the process so that this
 * also works from a crash handler.
 */
#include "platform/StackTrace.h"

#ifdef __EMSCRIPTEN__
#include <unistd.h>

#include <cstring>
#else
#include <execinfo.h>
#include <signal.h>
#endif

namespace korvex::StackTrace {

void WriteTo(int fd) {
#ifdef __EMSCRIPTEN__
    const char* line = "  (no stack in the browser build)\n";
    [[maybe_unused]] const ssize_t written = write(fd, line, std::strlen(line));
#else
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int depth = backtrace(frames, kMaxFrames);
    // Writes straight to the descriptor without calling malloc, which backtrace_symbols would do.
    backtrace_symbols_fd(frames, depth, fd);
#endif
}

void Prepare() {
#ifndef __EMSCRIPTEN__
    void* warmUp[1];
    backtrace(warmUp, 1);
    // Static because the system keeps using this memory after Prepare returns.
    alignas(16) static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
#endif
}

}  // namespace korvex::StackTrace
