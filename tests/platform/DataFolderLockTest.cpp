/*
 * Takes the lock on a folder, tries for it again through a second object while the first still
 * lives, and takes it once more after both are gone, reading the status each time.
 */
#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"
#include "platform/store/DataFolderLock.h"

namespace korvex {
namespace {

TEST(DataFolderLock, TheLockIsTheFoldersAloneAndFreedWithItsHolder) {
    const StoreTempFolder folder;
    {
        const DataFolderLock first(folder.Path());
        EXPECT_EQ(first.GetStatus(), DataFolderLock::Status::Held);
        const DataFolderLock second(folder.Path());
        EXPECT_EQ(second.GetStatus(), DataFolderLock::Status::Busy);
        const StoreTempFolder other;
        EXPECT_EQ(DataFolderLock(other.Path()).GetStatus(), DataFolderLock::Status::Held);
    }
    // Both locks on this folder left scope with the block, so Held here shows that destruction
    // frees it.
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), DataFolderLock::Status::Held);
}

}  // namespace
}  // namespace korvex
