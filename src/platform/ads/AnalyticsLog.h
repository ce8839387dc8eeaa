#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace korvex {

/// Appends analytics events as JSON lines to a file kept open from `Open` on; lines reach the disk
/// at `Flush` (once a frame) and on `Close`. A file that cannot be written, whether at opening, at a
/// line or at a flush, is reported once in the log and never stops play; the lines are then dropped.
/// A link in the file's place is never followed: it is refused, with its own line.
class AnalyticsLog {
public:
    AnalyticsLog() = default;
    ~AnalyticsLog() { Close(); }
    AnalyticsLog(AnalyticsLog&& other) noexcept { *this = std::move(other); }
    /// Closes this one's file and takes the other's.
    AnalyticsLog& operator=(AnalyticsLog&& other) noexcept;

    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// The file's size cap in bytes (about seventy hours of play). A line that would pass it first
    /// moves the file to analytics.jsonl.1, replacing the one there, and starts a fresh one, so the
    /// events never take more than twice this on disk.
    static constexpr uintmax_t kMaxBytes = 2 * 1024 * 1024;

    /// Writes to `folder`/analytics.jsonl; an empty folder means "do not write". Closes the file
    /// opened before.
    void Open(const std::filesystem::path& folder);
    void Append(const std::string& jsonLine);
    /// Hands the buffered lines to the file system.
    void Flush();
    /// Flushes and closes the file; later lines are counted and dropped until the next Open.
    void Close();
    const std::filesystem::path& FilePath() const { return path; }
    /// Lines appended since Open, including dropped ones (for tests and the summary).
    int LinesAppended() const { return appended; }

private:
    /// Reports the first failure of this file (`why`, when known); the file is closed so later lines
    /// are dropped.
    void Fail(const std::string& why = {});
    /// Moves the full file aside and opens a fresh one.
    void StartNewFile();
    /// Opens `path` with `extraFlags` besides write, create and never following a link.
    void OpenFile(int extraFlags);

    std::filesystem::path path;
    std::FILE* file = nullptr;
    bool failureReported = false;
    int appended = 0;
    uintmax_t bytes = 0;  // in the file now, buffered lines included
};

/// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace korvex
