#include "platform/ads/AnalyticsLog.h"

#include <cstdio>
#include <fstream>

#include "platform/Log.h"

namespace korvex {

void AnalyticsLog::Open(const std::filesystem::path& folder) {
    path = folder.empty() ? std::filesystem::path() : folder / kFileName;
    failureReported = false;
    appended = 0;
}

void AnalyticsLog::Append(const std::string& jsonLine) {
    ++appended;
    if (path.empty()) return;
    std::ofstream file(path, std::ios::app);
    if (file) file << jsonLine << '\n';
    if (!file && !failureReported) {
        failureReported = true;
        Log::Write("Analytics: cannot write " + path.string() + "; events are not kept");
    }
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
