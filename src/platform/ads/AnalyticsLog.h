#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace korvex {

/// Appends analytics events as JSON lines to a file. A file that cannot be written is reported
/// once in the log and never stops play; the lines are then dropped.
class AnalyticsLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    /// Writes to `folder`/analytics.jsonl; an empty folder means "do not write".
    void Open(const std::filesystem::path& folder);
    void Append(const std::string& jsonLine);
    const std::filesystem::path& FilePath() const { return path; }
    /// Lines appended since Open, including dropped ones (for tests and the summary).
    int LinesAppended() const { return appended; }

private:
    std::filesystem::path path;
    bool failureReported = false;
    int appended = 0;
};

/// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace korvex
