#pragma once

namespace korvex::StackTrace {

/// Writes the calling thread's stack, one frame a line, to the open file `fd`. Safe in a signal
/// handler once `Prepare` has run. The browser build has no stack to give and says so.
void WriteTo(int fd);
/// Loads the unwinder now, so a crash does not have to load it inside the handler, and gives signal
/// handlers a stack of their own (installed with SA_ONSTACK), so a stack overflow can still be told.
void Prepare();

}  // namespace korvex::StackTrace
