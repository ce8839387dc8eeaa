/*
 * Routes failed assertions through one replaceable process-wide handler, which starts out as the
 * one that aborts.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace korvex {
namespace {
AssertHandler g_handler = &AbortOnAssert;
}

// Null restores the default, so RaiseAssert can call the handler without a check.
void SetAssertHandler(AssertHandler handler) { g_handler = handler ? handler : &AbortOnAssert; }

AssertHandler GetAssertHandler() { return g_handler; }

void AbortOnAssert(const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, message.c_str());
    std::abort();
}

void RaiseAssert(const char* file, int line, const std::string& message) { g_handler(file, line, message); }

}  // namespace korvex
