/*
 * Keeps log lines in one process-wide state that is built on first use. Write cuts an overlong
 * line, then gives the same kept text to stderr, the mirror and the stored lines, which Contains
 * and Count search.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvex {
namespace {

struct LogState {
    std::vector<std::string> lines;
    // The environment is read once, when the state is built; SetEcho overrides it from then on.
    bool echo = std::getenv("KORVEX_LOG_QUIET") == nullptr;
    std::function<void(std::string_view)> mirror;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(std::string_view line) {
    LogState& state = State();
    std::string kept(line.substr(0, kMaxLineBytes));
    // A hand-edited save can hold megabytes under one key; its start is all a reader needs.
    if (line.size() > kMaxLineBytes)
        kept += "... (" + std::to_string(line.size() - kMaxLineBytes) + " more bytes cut)";
    if (state.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(kept.size()), kept.data());
    if (state.mirror) state.mirror(kept);
    // Moved from last, because the echo and the mirror still read it.
    state.lines.push_back(std::move(kept));
    // A long run must not grow the sink without bound; keep the newest lines.
    constexpr size_t kMaxLines = 20000;
    if (state.lines.size() > kMaxLines)
        state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxLines / 2);
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int Log::Count(std::string_view fragment) {
    int count = 0;
    for (const std::string& line : State().lines)
        if (line.find(fragment) != std::string::npos) ++count;
    return count;
}

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::SetMirror(std::function<void(std::string_view)> mirror) { State().mirror = std::move(mirror); }
std::string Log::Excerpt(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    return std::string(text.substr(0, bytes)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace korvex
