#include "platform/ads/AnalyticsLog.h"

#include <cstdio>
#include <fstream>

#include "platform/Log.h"

namespace korvex {

void AnalyticsLog::Open(const std::filesystem::path& folder) {
    Close();
    path = folder.empty() ? std::filesystem::path() : folder / kFileName;
    failureReported = false;
    appended = 0;
    if (path.empty()) return;
    file.open(path, std::ios::app);
    if (!file) {
        Fail();
        return;
    }
    std::error_code code;
    bytes = std::filesystem::file_size(path, code);
    if (code) bytes = 0;
}

void AnalyticsLog::Append(const std::string& jsonLine) {
    ++appended;
    if (!file.is_open()) return;
    if (bytes > 0 && bytes + jsonLine.size() + 1 > kMaxBytes) StartNewFile();
    if (!file.is_open()) return;
    file << jsonLine << '\n';
    bytes += jsonLine.size() + 1;
    if (!file) Fail();
}

void AnalyticsLog::StartNewFile() {
    file.close();
    file.clear();
    std::filesystem::path older = path;
    older += ".1";
    std::error_code code;
    std::filesystem::rename(path, older, code);
    Log::Write("Analytics: " + path.string() + " reached " + std::to_string(bytes) + " bytes; moved to " +
               older.string() + " and started anew");
    // Truncated whether or not the move worked: the cap holds either way.
    file.open(path, std::ios::trunc);
    bytes = 0;
    if (!file) Fail();
}

void AnalyticsLog::Flush() {
    if (!file.is_open()) return;
    file.flush();
    if (!file) Fail();
}

void AnalyticsLog::Close() {
    Flush();
    if (file.is_open()) file.close();
    file.clear();
}

void AnalyticsLog::Fail() {
    if (!failureReported) Log::Write("Analytics: cannot write " + path.string() + "; events are not kept");
    failureReported = true;
    // A stream in error would drop every later line anyway; closing it makes that plain.
    file.close();
    file.clear();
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
