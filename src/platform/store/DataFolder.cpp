/*
 * Picks the folder for the game's files and makes sure it exists. Path gathers the environment
 * values and a home directory, then hands them to Resolve, which holds the order of preference and
 * reads no environment itself. Ensure is the step that touches the folder on disk; an empty path
 * from Resolve reaches it as an ordinary failure with a message.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace korvex {
namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// HOME can be missing under service managers; the password database still knows the user.
std::string HomeFromPasswordDatabase() {
    // sysconf gives -1 when the system names no size; 16384 bytes are used then.
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a zero result with `found` null, so both are checked. The
    // strings of `entry` live in `buffer`, so the home path is copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return IsSet(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    const char* home = std::getenv("HOME");
    std::string fallbackHome;
    if (!IsSet(home)) {
        // `fallbackHome` is declared outside this block because `home` points into it until
        // Resolve has run.
        fallbackHome = HomeFromPasswordDatabase();
        home = fallbackHome.c_str();
    }
    return Resolve(std::getenv("KORVEX_DATA_DIR"), std::getenv("XDG_DATA_HOME"), home);
}

std::filesystem::path DataFolder::Resolve(const char* korvexDataDir, const char* xdgDataHome,
                                          const char* home) {
    if (IsSet(korvexDataDir)) return std::filesystem::path(korvexDataDir);
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "korvex";
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / "korvex";
    return {};
}

bool DataFolder::Ensure(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "no data folder could be found (set KORVEX_DATA_DIR or HOME)";
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder, code)) {
        error = folder.string() + " is not a directory";
        return false;
    }
    return true;
}

}  // namespace korvex
