#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>

namespace korvex {
namespace {

struct LogState {
    std::vector<std::string> lines;
    bool echo = std::getenv("KORVEX_LOG_QUIET") == nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(std::string_view line) {
    LogState& state = State();
    state.lines.emplace_back(line);
    // A long run must not grow the sink without bound; keep the newest lines.
    constexpr size_t kMaxLines = 20000;
    if (state.lines.size() > kMaxLines) state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxLines / 2);
    if (state.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    int count = 0;
    for (const std::string& line : State().lines)
        if (line.find(fragment) != std::string::npos) ++count;
    return count;
}

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace korvex
