/*
 * Checks a whole-file write that reports through its return value: an empty string on success,
 * otherwise a message that names the failure, with no partial file left behind. The targets run
 * from an ordinary temporary file through paths that cannot be opened to devices and disks without
 * room.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/CheckedFile.h"
#include "platform/PrivateMount.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

TEST(CheckedFile, WritesTheWholeFileAndSaysNothing) {
    const StoreTempFolder folder;
    const std::vector<uint8_t> bytes(100'000, 7);
    EXPECT_EQ(CheckedFile::WriteWhole((folder / "out.bin").string(), bytes), "");
    EXPECT_EQ(StoreTempFolder::ReadBytes(folder / "out.bin"), std::string(bytes.size(), '\7'));
}

TEST(CheckedFile, AFailedOpenOrWriteIsNamedAndLeavesNoCutFile) {
    const StoreTempFolder folder;
    const std::vector<uint8_t> bytes(10'000, 1);
    struct Case {
        std::string path;
        std::string says;
    };
    // On Linux /dev/full can be opened but refuses every write for lack of space, so it tests a
    // failed write. The other two fail on opening: one has no parent folder and one is itself a
    // folder.
    for (const Case& c : {Case{"/dev/full", "cannot write /dev/full: No space left on device"},
                          Case{(folder / "missing" / "x.png").string(), "cannot create"},
                          Case{folder.Path().string(), "cannot create"}}) {
        const std::string error = CheckedFile::WriteWhole(c.path, bytes);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device named as the target is never removed";
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
}

TEST(CheckedFile, AFileThatOutgrowsASmallDiskFailsAndIsRemoved) {
    if (!PrivateMount::Available()) GTEST_SKIP() << "this machine allows no private mounts";
    const StoreTempFolder folder;
    // The child puts 1 MB on a 64 KB disk. It ends with 0 if the error is named and the file gone,
    // 1 if not, and 2 if the disk could not be mounted.
    EXPECT_EXIT(
        {
            if (!PrivateMount::SmallDisk(folder.Path(), 64 * 1024)) std::_Exit(2);
            const std::vector<uint8_t> bytes(1 << 20, 3);
            const std::string error = CheckedFile::WriteWhole((folder / "big.bin").string(), bytes);
            const bool named = error.find("No space left on device") != std::string::npos;
            std::_Exit(named && !std::filesystem::exists(folder / "big.bin") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korvex
