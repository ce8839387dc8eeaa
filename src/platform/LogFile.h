#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace korvex {

/// The log's copy on disk, for a player who never sees stderr: this session's lines in
/// `folder`/korvex.log, the sessions before it in korvex.log.1 (the last one) up to
/// korvex.log.<kKeptSessions - 1>. Each file stops growing at kMaxBytes, so the folder stays small.
class LogFile {
public:
    static constexpr std::string_view kFileName = "korvex.log";
    /// Files kept, this session's included.
    static constexpr int kKeptSessions = 5;
    /// Bytes one session's file may reach; the line that would pass it is replaced by a note.
    static constexpr size_t kMaxBytes = 256 * 1024;

    /// $XDG_STATE_HOME/korvex, else ~/.local/state/korvex; empty when neither gives a folder.
    static std::filesystem::path Folder();
    /// The same rule on given values; nullptr or "" counts as unset, a relative XDG_STATE_HOME is ignored.
    static std::filesystem::path Resolve(const char* xdgStateHome, const char* home);

    /// Moves the earlier sessions' files one place along (dropping the oldest), starts this
    /// session's file in `folder` (made if missing) and copies every later Log line into it. False,
    /// with `error` set, when the folder or the file cannot be made: the log then stays in memory
    /// and on stderr. Closes a file opened before.
    static bool Open(const std::filesystem::path& folder, std::string& error);
    /// Stops copying lines and closes the file.
    static void Close();
};

}  // namespace korvex
