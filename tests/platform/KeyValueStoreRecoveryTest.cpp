#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// Lists only the folder itself, not its subfolders, and in no fixed order.
std::vector<std::filesystem::path> MovedAsideSaves(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 is a prefix test. Names containing "-wal" are left out so that a
        // damaged save moved together with its log file counts once.
        if (name.rfind("save.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

// The bytes of a real save with enough keys to span many pages.
std::string BytesOfALargeSave() {
    // The inner block destroys the store before the file is read. That commits the rows and closes
    // the database, so save.db alone holds them; 2000 values of 200 bytes are about 400 KB.
    StoreTempFolder scratch;
    {
        KeyValueStore store(scratch.Path());
        for (int i = 0; i < 2000; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'v'));
    }
    return StoreTempFolder::ReadBytes(scratch / "save.db");
}

std::string BytesOfAnotherProgramsDatabase() {
    StoreTempFolder scratch;
    const std::filesystem::path file = scratch / "other.db";
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
                 nullptr, nullptr, nullptr);
    // Closed before reading, so the returned bytes are those of a finished, valid SQLite file that
    // merely lacks our table.
    sqlite3_close(other);
    return StoreTempFolder::ReadBytes(file);
}

// A save of ours in a format this build does not know, as a newer version of the game would leave.
std::string BytesOfASaveInANewerFormat() {
    StoreTempFolder scratch;
    {
        KeyValueStore store(scratch.Path());
        store.SetInt("CashInBank", 812);
    }
    sqlite3* raw = nullptr;
    sqlite3_open((scratch / "save.db").c_str(), &raw);
    // Leaving write-ahead mode puts everything into the one file whose bytes are returned. The
    // version number is changed last, on a save that is otherwise sound, so the format is the only
    // reason not to write to it.
    sqlite3_exec(raw, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 99;", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return StoreTempFolder::ReadBytes(scratch / "save.db");
}

// A save of ours with one row of a kind no version of the game writes, between two good rows.
std::string BytesOfASaveWithOneBrokenRow() {
    StoreTempFolder scratch;
    {
        KeyValueStore store(scratch.Path());
        store.SetString("key 0", std::string(200, 'v'));
        store.SetString("key 2", std::string(200, 'v'));
    }
    sqlite3* raw = nullptr;
    sqlite3_open((scratch / "save.db").c_str(), &raw);
    // Ignoring check constraints lets a row of kind 7 into the table. The file stays a healthy
    // database, so this case tests the reading of rows and not of pages.
    sqlite3_exec(raw,
                 "PRAGMA journal_mode = DELETE; PRAGMA ignore_check_constraints = 1;"
                 "INSERT INTO entries(key, kind, value) VALUES ('key 1', 7, 'v');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return StoreTempFolder::ReadBytes(scratch / "save.db");
}

// A save of ours with its two good rows, changed by `sql` as another tool or a hand edit would.
std::string BytesOfASaveReshapedBy(const std::string& sql) {
    StoreTempFolder scratch;
    {
        KeyValueStore store(scratch.Path());
        store.SetString("key 0", std::string(200, 'v'));
        store.SetString("key 2", std::string(200, 'v'));
    }
    sqlite3* raw = nullptr;
    sqlite3_open((scratch / "save.db").c_str(), &raw);
    sqlite3_exec(raw, ("PRAGMA journal_mode = DELETE;" + sql).c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return StoreTempFolder::ReadBytes(scratch / "save.db");
}

struct DamageCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Called from the test body, so the saves are built when a case runs and not while the tests
    // are being registered.
    std::function<std::string()> bytes;
    int fewestKept, mostKept;  // rows "key <i>" = 200 x 'v' that can still be read
};

class DamagedSaveTest : public ::testing::TestWithParam<DamageCase> {};

// Follows one damaged file through two opens: the first rescues what it can, and the second must
// find the same rows in an ordinary save.
TEST_P(DamagedSaveTest, IsMovedAsideUntouchedAndEveryReadableRowGoesOnInAFreshSave) {
    StoreTempFolder folder;
    const std::string damaged = GetParam().bytes();
    // Stops if a builder produced nothing, since a zero-length file is taken as a new save and
    // would not test recovery.
    ASSERT_FALSE(damaged.empty());
    StoreTempFolder::WriteBytes(folder / "save.db", damaged);
    Log::Clear();

    int kept = 0;
    {
        KeyValueStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
        // Fatal on purpose: the lines below index the first log entry.
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_TRUE(Log::Contains("is not a readable save")) << Log::Lines()[0];
        EXPECT_TRUE(Log::Contains("in a fresh save")) << Log::Lines()[0];
        EXPECT_EQ(Log::Lines()[0].find('\n'), std::string::npos) << Log::Lines()[0];
        // Counts the rescued rows by asking for each possible key, and checks that a rescued value
        // is whole. A row that came through cut short or altered fails here instead of being
        // counted as good.
        for (int i = 0; i < 2000; ++i)
            if (store.HasKey("key " + std::to_string(i))) {
                EXPECT_EQ(store.GetString("key " + std::to_string(i)), std::string(200, 'v'));
                ++kept;
            }
        // The log must state the same number that the keys show; for the save with one broken row
        // it reads "kept its 2 readable rows".
        EXPECT_TRUE(Log::Contains("kept its " + std::to_string(kept) + " readable rows")) << Log::Lines()[0];
        EXPECT_GE(kept, GetParam().fewestKept);
        EXPECT_LE(kept, GetParam().mostKept);
        // Shows that the fresh save takes writes. The key is outside the "key <i>" series, so it
        // does not disturb the counts.
        store.SetInt("CashInBank", 12);
    }
    KeyValueStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("CashInBank"), 12);
    int keptAfterReopen = 0;
    for (int i = 0; i < 2000; ++i) keptAfterReopen += reopened.HasKey("key " + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(keptAfterReopen, kept);
    // The log has not been cleared since before the first open, so this also proves that the
    // second open added no line.
    EXPECT_EQ(Log::Lines().size(), 1u);

    const std::vector<std::filesystem::path> aside = MovedAsideSaves(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside must match byte for byte, so nothing may be repaired or written in it
    // before the move.
    EXPECT_EQ(StoreTempFolder::ReadBytes(aside[0]), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, DamagedSaveTest,
    ::testing::Values(DamageCase{"GarbageBytes",
                                 [] {
                                     return std::string(
                                         "\x7f"
                                         " garbage, not a database "
                                         "\x01\x02");
                                 },
                                 0, 0},
                      DamageCase{"AnotherProgramsDatabase", BytesOfAnotherProgramsDatabase, 0, 0},
                      DamageCase{"SaveWithOneBrokenRow", BytesOfASaveWithOneBrokenRow, 2, 2},
                      // Would empty the save at every write.
                      DamageCase{"SaveWithATrigger",
                                 [] {
                                     return BytesOfASaveReshapedBy(
                                         "CREATE TRIGGER wipe AFTER UPDATE ON entries BEGIN DELETE FROM entries; END;");
                                 },
                                 2, 2},
                      // No key to update on: every write would fail.
                      DamageCase{"TableWithRepeatedKeys",
                                 [] {
                                     return BytesOfASaveReshapedBy(
                                         "CREATE TABLE copy(key TEXT NOT NULL, kind INTEGER NOT NULL, value);"
                                         "INSERT INTO copy SELECT key, kind, value FROM entries;"
                                         "INSERT INTO copy SELECT key, kind, value FROM entries WHERE key = 'key 0';"
                                         "DROP TABLE entries; ALTER TABLE copy RENAME TO entries;");
                                 },
                                 2, 2},
                      DamageCase{"TableWithAColumnNoWriteFills",
                                 [] {
                                     return BytesOfASaveReshapedBy(
                                         "CREATE TABLE copy(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                                         " value, extra NOT NULL) WITHOUT ROWID;"
                                         "INSERT INTO copy SELECT key, kind, value, 0 FROM entries;"
                                         "DROP TABLE entries; ALTER TABLE copy RENAME TO entries;");
                                 },
                                 2, 2},
                      DamageCase{"TruncatedSave",
                                 [] {
                                     std::string bytes = BytesOfALargeSave();
                                     return bytes.substr(0, bytes.size() / 2);
                                 },
                                 0, 1999},
                      DamageCase{"SaveWithOverwrittenPages",
                                 [] {
                                     std::string bytes = BytesOfALargeSave();
                                     for (size_t i = 8192; i < 16384 && i < bytes.size(); ++i)
                                         bytes[i] = '\x5a';
                                     return bytes;
                                 },
                                 1000, 1999}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(KeyValueStoreRecovery, ASaveOfANewerFormatIsPlayedOnACopyInMemoryAndNeverWritten) {
    StoreTempFolder folder;
    const std::string newer = BytesOfASaveInANewerFormat();
    StoreTempFolder::WriteBytes(folder / "save.db", newer);
    Log::Clear();
    {
        KeyValueStore store(folder.Path());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("CashInBank"), 812);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_TRUE(Log::Contains("newer version of the game")) << Log::Lines()[0];
        EXPECT_TRUE(Log::Contains("progress will not be kept")) << Log::Lines()[0];
        // The new value must replace 812 for this session. The byte comparison after the block
        // shows that neither this commit nor the destructor wrote it to the file.
        store.SetInt("CashInBank", 900);
        store.CommitFrame();
        EXPECT_EQ(store.GetInt("CashInBank"), 900);
    }
    EXPECT_EQ(StoreTempFolder::ReadBytes(folder / "save.db"), newer);
    // A newer save is not damage, so it must stay under its own name where a newer build can find
    // it.
    EXPECT_TRUE(MovedAsideSaves(folder.Path()).empty());
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST(KeyValueStoreRecovery, TwoDamagedSavesInARowAreBothKept) {
    StoreTempFolder folder;
    // Each pass ends with the store closed, so the second garbage text overwrites the fresh save
    // left by the first. The two moves follow closely, and the second must not take the name of
    // the first, or one file would be lost.
    for (const char* garbage : {"first garbage file", "second garbage file"}) {
        StoreTempFolder::WriteBytes(folder / "save.db", garbage);
        KeyValueStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
    }
    std::vector<std::string> contents;
    for (const auto& path : MovedAsideSaves(folder.Path()))
        contents.push_back(StoreTempFolder::ReadBytes(path));
    // Order is ignored because a directory listing promises none.
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first garbage file", "second garbage file"));
}

TEST(KeyValueStoreRecovery, AnEmptyFileIsTakenAsANewSaveWithoutComplaint) {
    StoreTempFolder folder;
    StoreTempFolder::WriteBytes(folder / "save.db", "");
    Log::Clear();
    KeyValueStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_TRUE(MovedAsideSaves(folder.Path()).empty());
}

struct UnusableFolderCase {
    const char* name;
    // Makes the folder unusable and returns the data folder to open.
    std::function<std::filesystem::path(const std::filesystem::path& root)> prepare;
};

class UnusableFolderTest : public ::testing::TestWithParam<UnusableFolderCase> {};

// Covers the folders where no save file can exist. Play must go on with a working store, so the
// test writes, clears and reads after checking the state at open.
TEST_P(UnusableFolderTest, GivesPlayInMemoryWithOneLogLineAndMovesNothing) {
    StoreTempFolder root;
    const std::filesystem::path dataFolder = GetParam().prepare(root.Path());
    Log::Clear();

    KeyValueStore store(dataFolder);
    EXPECT_FALSE(store.IsPersistent());
    // An empty path is how a store in memory shows that it has no file.
    EXPECT_TRUE(store.FilePath().empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("progress will not be kept")) << Log::Lines()[0];

    store.SetInt("CashInBank", 7);
    store.CommitFrame();
    // Clearing after a commit and then writing again shows that the store in memory follows the
    // same rules as one on disk: CashInBank is gone and the later SoundOn stays.
    store.DeleteAll();
    store.SetString("SoundOn", "True");
    store.CommitFrame();
    EXPECT_EQ(store.GetString("SoundOn"), "True");
    EXPECT_FALSE(store.HasKey("CashInBank"));
    // Two commits without a file have passed, and neither may add to the line logged at open.
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(MovedAsideSaves(root.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, UnusableFolderTest,
    ::testing::Values(UnusableFolderCase{"FolderUnderARegularFile",
                                         [](const std::filesystem::path& root) {
                                             // A regular file stands where a parent folder is
                                             // needed, so the folder below it can't be created.
                                             StoreTempFolder::WriteBytes(root / "file", "x");
                                             return root / "file" / "korvex";
                                         }},
                      UnusableFolderCase{"FolderIsARegularFile",
                                         [](const std::filesystem::path& root) {
                                             StoreTempFolder::WriteBytes(root / "korvex", "x");
                                             return root / "korvex";
                                         }},
                      UnusableFolderCase{"SaveIsAFolder",
                                         [](const std::filesystem::path& root) {
                                             // The folder itself is fine here, but a directory
                                             // takes the name of the save, so SQLite can't open
                                             // it. It must not be moved aside as if it were a
                                             // damaged save.
                                             std::filesystem::create_directories(root / "save.db");
                                             return root;
                                         }},
                      UnusableFolderCase{
                          "NoFolderAtAll",
                          [](const std::filesystem::path&) { return std::filesystem::path(); }}),
    [](const ::testing::TestParamInfo<UnusableFolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvex
