/*
 * Pins down what callers of the store may rely on: typed values, fallbacks, commits by frame,
 * limits and the shared instance. Writes are visible to reads at once but reach the file only with
 * CommitFrame, Close or destruction, so many tests write in an inner block, let it end and read
 * again through Reopen. Raw SQLite connections serve to look at the file from outside, to plant
 * odd values and to hold the write lock. Expected complaints are counted in Log, which SetUp
 * empties before each test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/Log.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }

    // A fresh object on the same file, as after a restart of the game.
    std::unique_ptr<KeyValueStore> Reopen() { return std::make_unique<KeyValueStore>(folder.Path()); }

    // GoogleTest makes a new fixture for each test, so no save is carried from one test to the
    // next.
    StoreTempFolder folder;
};

struct Sample {
    const char* key;
    StoredValue value;
};

// A failed ASSERT leaves only this helper, so the caller goes on with its remaining samples.
void ExpectHolds(const KeyValueStore& store, const Sample& sample) {
    SCOPED_TRACE(sample.key);
    ASSERT_TRUE(store.HasKey(sample.key));
    if (const int* number = std::get_if<int>(&sample.value)) {
        EXPECT_EQ(store.GetInt(sample.key), *number);
    } else if (const float* real = std::get_if<float>(&sample.value)) {
        // Compares bits, because NaN is not equal to itself and -0.0f equals 0.0f; an ordinary
        // comparison would fail the first and miss a lost sign on the second.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(sample.key)), std::bit_cast<uint32_t>(*real));
    } else {
        EXPECT_EQ(store.GetString(sample.key), std::get<std::string>(sample.value));
    }
}

// The type held by the variant picks the setter, and ExpectHolds picks the getter in the same way,
// so a sample is read back as the type it was written with.
void Write(KeyValueStore& store, const Sample& sample) {
    if (const int* number = std::get_if<int>(&sample.value))
        store.SetInt(sample.key, *number);
    else if (const float* real = std::get_if<float>(&sample.value))
        store.SetFloat(sample.key, *real);
    else
        store.SetString(sample.key, std::get<std::string>(sample.value));
}

const std::vector<Sample>& Samples() {
    // Values at the edges of each type. The text with a zero byte is given its length, 3, because
    // a plain literal would end at the zero. The longest text has exactly kMaxTextBytes bytes, the
    // largest size accepted.
    static const std::vector<Sample> samples = {
        {"zero", 0},
        {"negative int", -42},
        {"largest int", std::numeric_limits<int>::max()},
        {"smallest int", std::numeric_limits<int>::min()},
        {"fraction", 0.1f},
        {"whole float", 3.0f},
        {"negative zero", -0.0f},
        {"tiny float", std::numeric_limits<float>::denorm_min()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"empty text", std::string()},
        {"word", std::string("True")},
        {"accents", std::string("caf\xC3\xA9 \xE2\x82\xAC")},
        {"zero byte inside", std::string("a\0b", 3)},
        {"longest text", std::string(KeyValueStore::kMaxTextBytes, 'x')},
    };
    return samples;
}

TEST_F(KeyValueStoreTest, ValuesOfEachTypeReadBackBeforeAndAfterAReopen) {
    {
        KeyValueStore store(folder.Path());
        ASSERT_TRUE(store.IsPersistent());
        for (const Sample& sample : Samples()) Write(store, sample);
        // Nothing has been committed yet, so these reads must see the pending writes.
        for (const Sample& sample : Samples()) ExpectHolds(store, sample);
        store.CommitFrame();
    }
    auto reopened = Reopen();
    for (const Sample& sample : Samples()) ExpectHolds(*reopened, sample);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyValueStoreTest, AbsentKeysGiveZeroOrEmptyOrTheGivenFallback) {
    KeyValueStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("never written"));
    EXPECT_EQ(store.GetInt("never written"), 0);
    EXPECT_EQ(store.GetFloat("never written"), 0.0f);
    EXPECT_EQ(store.GetString("never written"), "");
    EXPECT_EQ(store.GetInt("never written", 7), 7);
    EXPECT_EQ(store.GetFloat("never written", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("never written", "car"), "car");
}

// Reads never convert: the int 5 read as a float gives 0.0, not 5.0, and the text "5" read as an
// int gives 0. A wrong type acts like an absent key, down to the caller's fallback, yet HasKey
// still reports the key.
TEST_F(KeyValueStoreTest, ReadingAKeyAsAnotherTypeGivesThatTypesDefaultEvenAfterAReopen) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("int", 5);
        store.SetFloat("float", 3.0f);  // a whole number must stay a float in the file
        store.SetString("text", "5");
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetFloat("int"), 0.0f);
    EXPECT_EQ(store->GetString("int"), "");
    EXPECT_EQ(store->GetInt("float"), 0);
    EXPECT_EQ(store->GetString("float"), "");
    EXPECT_EQ(store->GetInt("text"), 0);
    EXPECT_EQ(store->GetFloat("text"), 0.0f);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    for (const char* key : {"int", "float", "text"}) EXPECT_TRUE(store->HasKey(key)) << key;
}

TEST_F(KeyValueStoreTest, AWriteOfAnotherTypeReplacesTheKeysType) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("Vehicle Equipped", 2);
        // Puts the int in the file first, so the text written next has to replace the kind of an
        // existing row along with its value.
        store.CommitFrame();
        store.SetString("Vehicle Equipped", "Motorbike");
        EXPECT_EQ(store.GetInt("Vehicle Equipped"), 0);
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetString("Vehicle Equipped"), "Motorbike");
    EXPECT_EQ(store->GetInt("Vehicle Equipped"), 0);
}

TEST_F(KeyValueStoreTest, KeysAreCaseSensitiveAndKeysAndTextsAreStoredLiterally) {
    // Names that would go wrong if they were pasted into SQL, taken as bind parameters or used as
    // a format string. "cash" and "Cash" must stay two keys.
    const std::vector<std::string> tricky = {
        "Robert'); DROP TABLE entries;--",
        "x' OR '1'='1",
        "\"quoted\" and 'single'",
        "?1 :name @p $v",
        "%s %d %n",
        "Level_0_Survivor_Unlocked 3",
        "TimesWatchedRV: Flying Car",
        "",
        "cash",
        "Cash",
    };
    {
        KeyValueStore store(folder.Path());
        // Each value repeats its key, so two keys that were mixed up or merged would show.
        for (const std::string& text : tricky) store.SetString(text, "value of " + text);
        store.SetString("literal value", tricky[0]);
    }
    auto store = Reopen();
    for (const std::string& text : tricky) EXPECT_EQ(store->GetString(text), "value of " + text) << text;
    EXPECT_EQ(store->GetString("literal value"), tricky[0]);
    EXPECT_FALSE(store->HasKey("CASH"));
}

TEST_F(KeyValueStoreTest, WritesReachTheFileOnlyWhenTheFrameCommits) {
    KeyValueStore store(folder.Path());
    sqlite3* reader = nullptr;
    // A second, read-only connection sees only what has been committed to the file, not what the
    // store still holds in memory.
    ASSERT_EQ(sqlite3_open_v2(store.FilePath().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto rowsInFile = [&] {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(reader, "SELECT count(*) FROM entries", -1, &count, nullptr);
        // A failed query gives -1, so it can't pass for an empty table.
        int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        // Finalizing ends the read, so the next call sees newer commits, and it lets the
        // connection close at the end.
        sqlite3_finalize(count);
        return rows;
    };

    store.SetInt("CashInBank", 1);
    store.SetInt("CashInBank", 2);
    store.SetString("LastDate", "01/02/2025");
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(rowsInFile(), 0);
    store.CommitFrame();
    EXPECT_FALSE(store.HasPendingWrites());
    // Three writes went to two keys, so the file has 2 rows.
    EXPECT_EQ(rowsInFile(), 2);
    sqlite3_close(reader);
}

TEST_F(KeyValueStoreTest, WritingTheValueAKeyAlreadyHoldsLeavesNothingToCommit) {
    KeyValueStore store(folder.Path());
    store.SetInt("CashInBank", 10);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.CommitFrame();
    store.SetInt("CashInBank", 10);
    // NaN differs from itself under ==, so this passes only if the store recognises an unchanged
    // NaN in another way.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.HasPendingWrites());
    store.SetFloat("CashInBank", 10.0f);  // same number, another type
    EXPECT_TRUE(store.HasPendingWrites());
}

TEST_F(KeyValueStoreTest, DestroyingTheStoreCommitsWhatThePastFrameWrote) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("Survivors Saved", 3);
    }
    EXPECT_EQ(Reopen()->GetInt("Survivors Saved"), 3);
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheStoreAndTheFileAtTheNextCommit) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("Current Level", 4);
        store.SetString("SoundOn", "False");
        store.CommitFrame();
        // The two keys are already in the file, so the clear has to remove stored rows and not
        // just pending writes.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Current Level"));
        EXPECT_EQ(store.GetString("SoundOn"), "");
        store.SetInt("FirstLevelOfSession", 0);  // written after the clear, in the same frame
        store.CommitFrame();
    }
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("Current Level"));
    EXPECT_FALSE(store->HasKey("SoundOn"));
    EXPECT_TRUE(store->HasKey("FirstLevelOfSession"));
}

TEST_F(KeyValueStoreTest, ATextOverTheLimitIsRefusedWithOneLogLineAndTheOldValueKept) {
    KeyValueStore store(folder.Path());
    store.SetString("LastDate", "old");
    // One byte over the limit. The refusal must leave "old" in place, both in memory and in the
    // file.
    store.SetString("LastDate", std::string(KeyValueStore::kMaxTextBytes + 1, 'x'));
    // The same limit holds for keys, which accounts for the second of the two log lines.
    store.SetInt(std::string(KeyValueStore::kMaxTextBytes + 1, 'k'), 1);
    EXPECT_EQ(store.GetString("LastDate"), "old");
    EXPECT_EQ(Log::Count("Save store: did not save 'LastDate'"), 1);
    EXPECT_EQ(Log::Lines().size(), 2u);
    store.CommitFrame();
    EXPECT_EQ(Reopen()->GetString("LastDate"), "old");
}

TEST_F(KeyValueStoreTest, AStoredIntBeyondTheIntRangeLoadsClampedWithOneLogLine) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("CashInBank", 1);
        store.SetInt("Current Level", 2);
    }
    // The store can't write such numbers itself, so they are planted directly. SQLite integers
    // have 64 bits and hold 5000000000, while an int ends at 2147483647. The rows were created
    // above, because UPDATE changes only rows that exist.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw,
                 "UPDATE entries SET value = 5000000000 WHERE key = 'CashInBank';"
                 "UPDATE entries SET value = -5000000000 WHERE key = 'Current Level';",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("CashInBank"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("Current Level"), std::numeric_limits<int>::min());
    // One line for each clamped key, and none for anything else.
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Count("\"CashInBank\" holds 5000000000, beyond the range of an int; reading 2147483647"),
              1);
    EXPECT_EQ(Log::Count("\"Current Level\" holds -5000000000"), 1);
}

TEST_F(KeyValueStoreTest, ACommitThatFailsLogsOnceKeepsTheWritesAndSucceedsLater) {
    KeyValueStore store(folder.Path());
    sqlite3* other = nullptr;  // another program holding the write lock
    ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // Both commits run into the lock. The first failure is logged, the second is silent, and the
    // writes of both frames stay pending and readable.
    store.SetInt("CashInBank", 25);
    store.CommitFrame();
    store.SetInt("Survivors Saved", 1);
    store.CommitFrame();
    EXPECT_EQ(Log::Count("Save store: could not save progress"), 1);
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("CashInBank"), 25);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No value is set again here: the waiting writes alone are enough for this commit to save both
    // keys.
    store.CommitFrame();
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(Log::Count("works again"), 1);
    store.Close();
    auto reopened = Reopen();
    EXPECT_EQ(reopened->GetInt("CashInBank"), 25);
    EXPECT_EQ(reopened->GetInt("Survivors Saved"), 1);
}

TEST_F(KeyValueStoreTest, WritingAfterCloseIsReportedAsAProgrammingMistake) {
    KeyValueStore store(folder.Path());
    store.SetInt("CashInBank", 1);
    store.Close();
    // The store reports the mistake as a test failure. This macro catches it and passes only if
    // there is exactly one, with "after Close" in its text.
    EXPECT_NONFATAL_FAILURE(store.SetInt("CashInBank", 2), "after Close");
    // Reads still work after Close, and the refused 2 changed neither memory nor the file.
    EXPECT_EQ(store.GetInt("CashInBank"), 1);
    EXPECT_EQ(Reopen()->GetInt("CashInBank"), 1);
}

using KeyValueStoreDeathTest = KeyValueStoreTest;

TEST_F(KeyValueStoreDeathTest, ACrashLosesOnlyTheWritesSinceTheLastCommit) {
    const std::filesystem::path path = folder.Path();
    // The child process stops dead, as a crash would: no destructor, no final commit.
    EXPECT_EXIT(
        {
            KeyValueStore store(path);
            store.SetInt("CashInBank", 100);
            store.SetString("Unlocked Gun", "True");
            store.CommitFrame();
            store.SetInt("CashInBank", 101);
            store.DeleteAll();
            store.SetInt("Levels Unlocked", 2);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The child ended without destructors, so its copy of the fixture did not delete the folder.
    // The file must hold the committed 100; the later 101, the clear and the new key were never
    // committed.
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("CashInBank"), 100);
    EXPECT_EQ(store->GetString("Unlocked Gun"), "True");
    EXPECT_FALSE(store->HasKey("Levels Unlocked"));
}

TEST_F(KeyValueStoreTest, TheGamesInstanceFollowsTheDataFolderAndCanBeMovedAndReset) {
    const char* previous = std::getenv("KORVEX_DATA_DIR");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("KORVEX_DATA_DIR", folder.Path().c_str(), 1);
    // Drops any instance opened earlier, so the next call to Instance looks up the folder anew.
    KeyValueStore::ResetInstance();
    EXPECT_EQ(KeyValueStore::Instance().FilePath(), folder.Path() / "save.db");
    KeyValueStore::Instance().SetInt("Current Level", 2);
    KeyValueStore::ResetInstance();  // commits
    EXPECT_EQ(KeyValueStore::Instance().GetInt("Current Level"), 2);

    StoreTempFolder elsewhere;
    // A new folder holds no level, so 0 instead of 2 shows that the instance really moved.
    EXPECT_EQ(KeyValueStore::OpenInstanceAt(elsewhere.Path()).GetInt("Current Level"), 0);
    KeyValueStore& memory = KeyValueStore::OpenInstanceInMemory();
    EXPECT_FALSE(memory.IsPersistent());
    // Opening in memory replaces the shared instance, so callers of Instance get this same object.
    EXPECT_EQ(&memory, &KeyValueStore::Instance());
    // Leaves no instance behind for later tests in this process.
    KeyValueStore::ResetInstance();

    // Restores the variable, or its absence. The checks above don't end the test when they fail,
    // so this is reached even then.
    if (saved)
        setenv("KORVEX_DATA_DIR", saved->c_str(), 1);
    else
        unsetenv("KORVEX_DATA_DIR");
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace korvex
