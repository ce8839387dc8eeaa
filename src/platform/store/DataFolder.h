#pragma once
#include <filesystem>
#include <string>

namespace korvex {

/// Where the game keeps its files (the save store, the analytics log).
class DataFolder {
public:
    /// The folder from the environment: $KORVEX_DATA_DIR, else $XDG_DATA_HOME/korvex, else
    /// ~/.local/share/korvex. Empty when none of them gives a folder (no home directory).
    static std::filesystem::path Path();

    /// The same rule on given values; nullptr or "" counts as unset. A relative XDG_DATA_HOME is
    /// ignored, as the XDG rules require; a relative KORVEX_DATA_DIR is taken as given.
    static std::filesystem::path Resolve(const char* korvexDataDir, const char* xdgDataHome,
                                         const char* home);

    /// Creates `folder` and its parents when missing. False when it cannot, or when it exists but
    /// is not a directory; `error` then says why.
    static bool Ensure(const std::filesystem::path& folder, std::string& error);
};

}  // namespace korvex
