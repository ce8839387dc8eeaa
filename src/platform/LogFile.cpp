/*
 * Mirrors the log into a file per session. Open shifts the older files along, starts a new one and
 * registers Append as Log's mirror, so each later Log::Write reaches the file until Close. The
 * open file, its byte count and its full flag live in one shared state that Append, Open and Close
 * use.
 */
#include "platform/LogFile.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/Log.h"

namespace korvex {
namespace {

struct OpenFile {
    std::FILE* file = nullptr;
    size_t bytes = 0;
    bool full = false;
};

OpenFile& Current() {
    static OpenFile current;
    return current;
}

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// Age 0 is the plain name, age 2 gives korvex.log.2.
std::filesystem::path SessionFile(const std::filesystem::path& folder, int age) {
    std::string name(LogFile::kFileName);
    if (age > 0) name += "." + std::to_string(age);
    return folder / name;
}

void Append(std::string_view line) {
    OpenFile& current = Current();
    if (!current.file || current.full) return;
    // The 1 is the newline. The first line that does not fit sets full, so later lines are dropped
    // even if they are short enough.
    if (current.bytes + line.size() + 1 > LogFile::kMaxBytes) {
        std::fputs("(the log file is full; later lines went to stderr only)\n", current.file);
        std::fflush(current.file);
        current.full = true;
        return;
    }
    std::fprintf(current.file, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Flushed at once: the lines that matter most come just before a crash.
    std::fflush(current.file);
    current.bytes += line.size() + 1;
}

}  // namespace

std::filesystem::path LogFile::Folder() { return Resolve(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::filesystem::path LogFile::Resolve(const char* xdgStateHome, const char* home) {
    if (IsSet(xdgStateHome) && std::filesystem::path(xdgStateHome).is_absolute())
        return std::filesystem::path(xdgStateHome) / "korvex";
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "state" / "korvex";
    return {};
}

bool LogFile::Open(const std::filesystem::path& folder, std::string& error) {
    // Done first, so even an Open that fails leaves the previous file closed and the mirror off.
    Close();
    if (folder.empty()) {
        error = "no folder for the log file (set XDG_STATE_HOME or HOME)";
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    // A file that cannot be moved along is overwritten by the next one: the log is a courtesy.
    std::filesystem::remove(SessionFile(folder, kKeptSessions - 1), code);
    // Goes from old to new so that each rename finds its target name freed: with five kept, .4 is
    // removed, .3 becomes .4, and at last korvex.log becomes .1.
    for (int age = kKeptSessions - 2; age >= 0; --age)
        std::filesystem::rename(SessionFile(folder, age), SessionFile(folder, age + 1), code);
    const std::filesystem::path path = SessionFile(folder, 0);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    const std::time_t now = std::time(nullptr);
    char started[64] = "";
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S %z", &local);
    const int header = std::fprintf(file, "korvex log of the session started %s\n", started);
    // Set before the mirror is registered, since Append reads it; the header counts towards the
    // limit.
    Current() = OpenFile{file, header > 0 ? static_cast<size_t>(header) : 0, false};
    Log::SetMirror(&Append);
    return true;
}

void LogFile::Close() {
    // The mirror goes first, so no line can reach a closed file.
    Log::SetMirror({});
    OpenFile& current = Current();
    if (current.file) std::fclose(current.file);
    current = OpenFile{};
}

}  // namespace korvex
