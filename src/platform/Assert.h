#pragma once
#include <string>

namespace korvex {

/// Called when a programmer's invariant breaks. The default prints the message and aborts;
/// the test runner installs one that fails the running test.
using AssertHandler = void (*)(const char* file, int line, const std::string& message);

void SetAssertHandler(AssertHandler handler);
AssertHandler GetAssertHandler();
[[noreturn]] void AbortOnAssert(const char* file, int line, const std::string& message);
void RaiseAssert(const char* file, int line, const std::string& message);

}  // namespace korvex

/// A broken invariant: a programmer's mistake, never a data mistake (those are logged and survived).
#define KORVEX_ASSERT(condition, message)                                  \
    do {                                                                   \
        if (!(condition)) ::korvex::RaiseAssert(__FILE__, __LINE__, (message)); \
    } while (false)
