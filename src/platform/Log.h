#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

/// The game's diagnostic log: a sink of lines that tests can read back word for word.
/// Lines also go to stderr unless KORVEX_LOG_QUIET is set or `SetEcho(false)` was called.
class Log {
public:
    /// Longest line kept, in bytes; a longer one keeps its start and says how much was cut.
    static constexpr size_t kMaxLineBytes = 1000;

    /// Appends one line to the sink.
    static void Write(std::string_view line);
    /// Every line written since the last `Clear`, oldest first.
    static const std::vector<std::string>& Lines();
    /// True when some line contains `fragment`.
    static bool Contains(std::string_view fragment);
    /// How many lines contain `fragment`.
    static int Count(std::string_view fragment);
    static void Clear();
    static void SetEcho(bool echo);
    /// Also hands every later line, as kept, to `mirror` (the log file); an empty function stops it.
    static void SetMirror(std::function<void(std::string_view)> mirror);
    /// `text` cut to its first `bytes` bytes with "..." and its length, for lines that repeat
    /// outside input (an argument, a saved text); unchanged when short enough.
    static std::string Excerpt(std::string_view text, size_t bytes = 80);
};

}  // namespace korvex
