/*
 * Appends one line per event to a file kept open, and moves that file aside before a line would
 * push it past the cap. A null `file` is the one sign that nothing is written: Open with no
 * folder, Close and Fail all leave it null, and Append then only counts. OpenFile serves both Open
 * and StartNewFile, which close the former stream first.
 */
#include "platform/ads/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/Log.h"

namespace korvex {

// The source's `file` becomes null, so two logs never close the same stream.
AnalyticsLog& AnalyticsLog::operator=(AnalyticsLog&& other) noexcept {
    if (this == &other) return *this;
    Close();
    path = std::move(other.path);
    file = std::exchange(other.file, nullptr);
    failureReported = other.failureReported;
    appended = other.appended;
    bytes = other.bytes;
    return *this;
}

void AnalyticsLog::Open(const std::filesystem::path& folder) {
    Close();
    path = folder.empty() ? std::filesystem::path() : folder / kFileName;
    failureReported = false;
    appended = 0;
    bytes = 0;
    if (path.empty()) return;
    OpenFile(O_APPEND);
    if (file == nullptr) return;
    std::error_code code;
    // Lines left by earlier runs count toward the cap too.
    bytes = std::filesystem::file_size(path, code);
    if (code) bytes = 0;
}

void AnalyticsLog::OpenFile(int extraFlags) {
    // A link planted in the data folder would send the events into another file.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | extraFlags, 0644);
    if (descriptor < 0) {
        Fail(errno == ELOOP ? "it is a link, which the game does not follow" : "");
        return;
    }
    file = fdopen(descriptor, "a");
    if (file == nullptr) {
        // fdopen takes over the descriptor only when it succeeds, so here it must be closed by
        // hand.
        close(descriptor);
        Fail();
    }
}

void AnalyticsLog::Append(const std::string& jsonLine) {
    ++appended;
    if (file == nullptr) return;
    // The cap is 2097152: at 2097100 bytes, a 60-character line and its line feed would make
    // 2097161, so a new file comes first. An empty file is never moved aside, however long the
    // line.
    if (bytes > 0 && bytes + jsonLine.size() + 1 > kMaxBytes) StartNewFile();
    if (file == nullptr) return;
    if (std::fwrite(jsonLine.data(), 1, jsonLine.size(), file) != jsonLine.size() || std::fputc('\n', file) == EOF) {
        Fail();
        return;
    }
    bytes += jsonLine.size() + 1;
}

void AnalyticsLog::StartNewFile() {
    Close();
    std::filesystem::path older = path;
    older += ".1";
    std::error_code code;
    std::filesystem::rename(path, older, code);
    Log::Write("Analytics: " + path.string() + " reached " + std::to_string(bytes) + " bytes; moved to " +
               older.string() + " and started anew");
    // Truncated whether or not the move worked: the cap holds either way.
    bytes = 0;
    OpenFile(O_TRUNC);
}

void AnalyticsLog::Flush() {
    if (file != nullptr && std::fflush(file) != 0) Fail();
}

void AnalyticsLog::Close() {
    Flush();
    // Flush may have failed and closed the stream through Fail, so `file` is tested again.
    if (file != nullptr) std::fclose(file);
    file = nullptr;
}

void AnalyticsLog::Fail(const std::string& why) {
    if (!failureReported)
        Log::Write("Analytics: cannot write " + path.string() + (why.empty() ? "" : " (" + why + ")") +
                   "; events are not kept");
    failureReported = true;
    // A file in error would drop every later line anyway; closing it makes that plain.
    if (file != nullptr) std::fclose(file);
    file = nullptr;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 would pass
                // as below 0x20. Bytes from 0x80 up are copied unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace korvex
