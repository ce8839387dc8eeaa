/*
 * Checks that progress survives small, full, read-only and locked disks, and that what cannot be
 * kept is named in the log. Tests that mount a disk do so in a child process, which writes frames,
 * checks them with CHILD_CHECK and reports through its exit status. One test gets its small disk
 * from an SQLite file layer instead, and the lock tests hold the write lock through a second
 * SQLite connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/PrivateMount.h"
#include "platform/SmallDiskVfs.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// Checks inside a child process: a failure names itself on stderr and ends the child with 1.
#define CHILD_CHECK(condition)                                                           \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::cerr << "failed: " #condition << std::endl;                             \
            for (const std::string& line : Log::Lines()) std::cerr << line << std::endl; \
            std::_Exit(1);                                                               \
        }                                                                                \
    } while (false)

// About 8 KB of progress, the size of a real save.
void WriteAFrameOfProgress(KeyValueStore& store, int frame) {
    // Forty values of 180 padding characters make 7,200 bytes before keys and numbers. Each value
    // begins with the frame number, so every frame changes all forty and a value read back tells
    // which frame it came from.
    for (int key = 0; key < 40; ++key)
        store.SetString("key " + std::to_string(key), std::to_string(frame) + std::string(180, 'p'));
    store.SetInt("CashInBank", frame);
}

class KeyValueStoreDisk : public ::testing::Test {
protected:
    // A skip in SetUp also skips the test body. The log is cleared before the child starts, so
    // lines from earlier tests do not enter its counts.
    void SetUp() override {
        if (!PrivateMount::Available()) GTEST_SKIP() << "this machine allows no private mounts";
        Log::Clear();
    }
    StoreTempFolder folder;
};

using KeyValueStoreDiskDeathTest = KeyValueStoreDisk;

TEST_F(KeyValueStoreDiskDeathTest, AOneMegabyteDiskKeepsEveryFrameOfAnEightKilobyteSave) {
    const std::filesystem::path path = folder.Path();
    // At about 8 KB each, 3000 frames push some 24 MB through a 1 MB disk, so the write-ahead log
    // has to be reused as play goes on. Its size is read while the store is still open, because
    // SQLite normally deletes the log when the last connection closes. If the log were missing,
    // file_size would return its largest value and fail the check too. IsPersistent comes first,
    // since the point is what reaches the disk.
    EXPECT_EXIT(
        {
            CHILD_CHECK(PrivateMount::SmallDisk(path, 1 << 20));
            {
                KeyValueStore store(path);
                CHILD_CHECK(store.IsPersistent());
                for (int frame = 1; frame <= 3000; ++frame) {
                    WriteAFrameOfProgress(store, frame);
                    store.CommitFrame();
                }
                CHILD_CHECK(!store.HasPendingWrites());
                std::error_code ignored;
                CHILD_CHECK(std::filesystem::file_size(path / "save.db-wal", ignored) <= 600 * 1024);
            }
            CHILD_CHECK(KeyValueStore(path).GetInt("CashInBank") == 3000);
            CHILD_CHECK(!Log::Contains("could not"));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// What the game showed is what the file holds, on a disk that is nearly full from the first launch.
TEST_F(KeyValueStoreDiskDeathTest, AFreshSaveOnA256KilobyteDiskKeepsEveryFrame) {
    const std::filesystem::path path = folder.Path();
    EXPECT_EXIT(
        {
            CHILD_CHECK(PrivateMount::SmallDisk(path, 256 * 1024));
            {
                KeyValueStore store(path);
                CHILD_CHECK(store.IsPersistent());
                for (int frame = 1; frame <= 2000; ++frame) {
                    WriteAFrameOfProgress(store, frame);
                    store.CommitFrame();
                    // Asked after every commit, so a shortage that a later frame gets over still
                    // fails the test.
                    CHILD_CHECK(store.CurrentProblem() == KeyValueStore::Problem::None);
                }
            }
            KeyValueStore reopened(path);
            CHILD_CHECK(reopened.GetInt("CashInBank") == 2000);
            CHILD_CHECK(reopened.GetString("key 39") == "2000" + std::string(180, 'p'));
            CHILD_CHECK(!Log::Contains("could not"));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The same on a disk that SQLite's file layer makes small, for machines that allow no mounts.
TEST(KeyValueStoreSmallDisk, AFreshSaveOnA256KilobyteDiskKeepsEveryFrameWithoutAMount) {
    StoreTempFolder folder;
    Log::Clear();
    {
        // Declared outside both stores' scopes, so it is still there when each of them opens and
        // closes its files.
        SmallDiskVfs disk(256 * 1024);
        {
            KeyValueStore store(folder.Path());
            ASSERT_TRUE(store.IsPersistent());
            for (int frame = 1; frame <= 2000; ++frame) {
                WriteAFrameOfProgress(store, frame);
                store.CommitFrame();
                ASSERT_EQ(store.CurrentProblem(), KeyValueStore::Problem::None) << "frame " << frame;
            }
        }
        // The first store is gone by now, so these values come from the file and not from its
        // memory.
        KeyValueStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("CashInBank"), 2000);
        EXPECT_EQ(reopened.GetString("key 39"), "2000" + std::string(180, 'p'));
    }
    // front() needs a line to show; the message is built only when the check fails, and then there
    // is at least one.
    EXPECT_FALSE(Log::Contains("could not")) << Log::Lines().front();
}

TEST_F(KeyValueStoreDiskDeathTest, ProgressThatAFullDiskCannotTakeIsNamedInOneLineAtQuit) {
    const std::filesystem::path path = folder.Path();
    // One frame is saved while there is room, then the filler takes the rest in 4 KB blocks until
    // a write fails. Close is called by hand because _Exit runs no destructors, and the lines it
    // logs have to be there before they are counted.
    EXPECT_EXIT(
        {
            CHILD_CHECK(PrivateMount::SmallDisk(path, 1 << 20));
            KeyValueStore store(path);
            WriteAFrameOfProgress(store, 1);
            store.CommitFrame();
            {
                std::ofstream filler(path / "filler", std::ios::binary);
                const std::string block(4096, 'f');
                while (filler.write(block.data(), block.size())) {
                }
            }
            // Past the room the save keeps in reserve, so the file itself would have to grow.
            for (int frame = 2; frame <= 40; ++frame) {
                WriteAFrameOfProgress(store, frame);
                // The letter moves on with the frame, c for frame 2, z for 25 and a again for 26,
                // so the 100 KB text differs from the one before and has to be written anew.
                store.SetString("a long text", std::string(100 * 1024, static_cast<char>('a' + frame % 26)));
                store.CommitFrame();
            }
            CHILD_CHECK(store.CurrentProblem() == KeyValueStore::Problem::DiskFull);
            store.Close();
            CHILD_CHECK(Log::Count("could not save progress") == 1);
            CHILD_CHECK(Log::Count("the latest progress could not be written") == 1);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(KeyValueStoreDiskDeathTest, AReadOnlyFolderIsReadAndPlayedInMemoryWithOneLine) {
    const std::filesystem::path path = folder.Path();
    {
        // The inner scope closes the store, so the save is complete on disk before the child
        // mounts the folder read-only.
        KeyValueStore store(path);
        store.SetInt("CashInBank", 640);
        store.SetString("Unlocked Gun", "True");
    }
    const std::string before = StoreTempFolder::ReadBytes(path / "save.db");
    // The child inherits the log as it stands, so a count of one also means that writing the save
    // above logged nothing. The 700 is set and committed only to show that play goes on; the bytes
    // compared afterwards must not have changed.
    EXPECT_EXIT(
        {
            CHILD_CHECK(PrivateMount::ReadOnly(path));
            KeyValueStore store(path);
            CHILD_CHECK(!store.IsPersistent());
            CHILD_CHECK(store.GetInt("CashInBank") == 640);
            CHILD_CHECK(store.GetString("Unlocked Gun") == "True");
            store.SetInt("CashInBank", 700);
            store.CommitFrame();
            store.Close();
            CHILD_CHECK(Log::Lines().size() == 1);
            CHILD_CHECK(Log::Contains("progress will not be kept"));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(StoreTempFolder::ReadBytes(path / "save.db"), before);
}

TEST(KeyValueStoreLocks, ABriefLockByAnotherProgramIsWaitedOutAtOpenAndInPlay) {
    StoreTempFolder folder;
    { KeyValueStore first(folder.Path()); }
    Log::Clear();
    // BEGIN IMMEDIATE takes the write lock at once, and on the calling thread, so the lock is
    // already held when this returns. The thread only waits and lets go; taking the lock there
    // would race with the store's own open.
    auto holdTheWriteLock = [&](std::chrono::milliseconds howLong) {
        sqlite3* other = nullptr;
        sqlite3_open((folder / "save.db").c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        return std::thread([other, howLong] {
            std::this_thread::sleep_for(howLong);
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
    };
    std::thread atOpen = holdTheWriteLock(std::chrono::milliseconds(400));
    KeyValueStore store(folder.Path());
    atOpen.join();
    EXPECT_TRUE(store.IsPersistent());

    // The lock now meets a store that is already open. No further CommitFrame follows the join, so
    // the single one below has to be enough to get the write through.
    std::thread inPlay = holdTheWriteLock(std::chrono::milliseconds(100));
    store.SetInt("CashInBank", 33);
    store.CommitFrame();
    inPlay.join();
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST(KeyValueStoreLocks, ASaveAnotherProgramHoldsPastTheLaunchWaitIsWrittenAsSoonAsItFrees) {
    StoreTempFolder folder;
    {
        KeyValueStore first(folder.Path());
        first.SetInt("CashInBank", 18);
        first.SetString("Unlocked Gun", "True");
    }
    Log::Clear();
    sqlite3* other = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &other);
    // Held on this thread until after the constructor returns, so the store cannot simply wait it
    // out as in the test above.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Taken before the open, so the eight-second limit below includes the time the constructor
    // spends waiting.
    const auto opened = std::chrono::steady_clock::now();
    KeyValueStore store(folder.Path());
    EXPECT_EQ(store.CurrentProblem(), KeyValueStore::Problem::InUse);
    // The earlier save can still be read while another connection holds the write lock.
    EXPECT_EQ(store.GetInt("CashInBank"), 18);
    // Set while the file cannot be written and never set again, so finding 788 after reopening
    // shows that the store held on to the change.
    store.SetInt("CashInBank", 788);
    store.CommitFrame();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // A frame at a time, as the game commits, for a few seconds at most.
    while (store.CurrentProblem() != KeyValueStore::Problem::None &&
           std::chrono::steady_clock::now() - opened < std::chrono::seconds(8)) {
        // A second key changes during the retries, so both the change held back and the later one
        // have to reach the file.
        store.SetInt("Survivors Saved", 3);
        store.CommitFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(store.CurrentProblem(), KeyValueStore::Problem::None);
    EXPECT_TRUE(store.IsPersistent());
    store.Close();
    KeyValueStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("CashInBank"), 788);
    EXPECT_EQ(reopened.GetInt("Survivors Saved"), 3);
    EXPECT_EQ(reopened.GetString("Unlocked Gun"), "True");
    // Two lines in all, however many frames the loop needed: a retry must not log each time.
    EXPECT_EQ(Log::Count("Save store:"), 2) << Log::Lines().front();
}

}  // namespace
}  // namespace korvex
