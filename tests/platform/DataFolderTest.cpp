/*
 * Checks how the data folder's path is chosen and how the folder is made. The choice is tested
 * through a table of plain strings passed to Resolve, so no environment variable has to change.
 * Creation is tested on disk inside a temporary root, with paths that can be made and paths
 * blocked by a regular file.
 */
#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"
#include "platform/store/DataFolder.h"

namespace korvex {
namespace {

struct FolderCase {
    const char* korvexDataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataFolder, FollowsKorvexDataDirThenXdgDataHomeThenHome) {
    // A relative first value is taken as it stands, but a relative second one is passed over:
    // "relative/xdg" with home "/home/p" gives "/home/p/.local/share/korvex". With all three null
    // the result is an empty path.
    const FolderCase cases[] = {
        {"/srv/korvex", "/xdg", "/home/p", "/srv/korvex"},
        {"relative/dir", "/xdg", "/home/p", "relative/dir"},
        {"", "/xdg", "/home/p", "/xdg/korvex"},
        {nullptr, "/xdg", "/home/p", "/xdg/korvex"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/korvex"},
        {nullptr, "", "/home/p", "/home/p/.local/share/korvex"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/korvex"},
        {nullptr, nullptr, "", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(std::string(c.korvexDataDir ? c.korvexDataDir : "(unset)") + " | " +
                     (c.xdgDataHome ? c.xdgDataHome : "(unset)") + " | " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DataFolder::Resolve(c.korvexDataDir, c.xdgDataHome, c.home),
                  std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, EnsureCreatesMissingParentsAndRefusesAPathThroughAFile) {
    StoreTempFolder root;
    std::string error;
    EXPECT_TRUE(DataFolder::Ensure(root / "a/b/korvex", error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/b/korvex"));
    // A folder that already exists counts as success, so Ensure can be called at each start.
    EXPECT_TRUE(DataFolder::Ensure(root / "a/b/korvex", error)) << error;

    StoreTempFolder::WriteBytes(root / "file", "x");
    EXPECT_FALSE(DataFolder::Ensure(root / "file" / "korvex", error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
    // Cleared so that the check below sees only the message of the second refusal.
    error.clear();
    EXPECT_FALSE(DataFolder::Ensure(root / "file", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace korvex
