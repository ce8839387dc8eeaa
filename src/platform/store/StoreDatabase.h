#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SqliteStatement.h"
#include "platform/store/StoredValue.h"

namespace korvex {

/// The SQLite side of the key-value store: one connection, its schema and its prepared
/// statements. Knows nothing of caching or of when to write; `KeyValueStore` decides that.
class StoreDatabase {
public:
    /// Marks a file as this game's save ("KRVX"), so another program's database is never read as one.
    static constexpr int kApplicationId = 0x4B525658;

    enum class OpenStatus {
        Ready,       // open, checked, entries loaded
        Damaged,     // the file is not a readable save of ours; nothing was written to it
        Newer,       // a save of ours in a format newer than this build knows; nothing was written to it
        Unwritable,  // the file or its folder cannot be written
        Busy,        // another program holds the file locked; it may free it later
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Unwritable;
        std::unique_ptr<StoreDatabase> database;  // set when Ready
        std::vector<StoredEntry> entries;         // every stored key, when Ready
        std::string reason;                       // why, when not Ready
        std::vector<std::string> notes;           // values read other than as stored, one line each
    };
    /// Opens or creates the save at `file`, checks that it is ours and whole, and loads it. Another
    /// program's lock is waited out for up to `waitMilliseconds`.
    static OpenResult OpenFile(const std::filesystem::path& file, int waitMilliseconds = kOpenWaitMilliseconds);
    /// How long an opening at launch waits out another program's lock.
    static constexpr int kOpenWaitMilliseconds = 2000;
    /// A fresh store that lives and dies with the process.
    static OpenResult OpenMemory();
    /// Clears the write-ahead log into the file and shrinks it to nothing, as a full disk needs.
    void CheckpointAndTruncateLog();
    /// True when the last failed call failed because the disk is full.
    bool LastFailureWasDiskFull() const;

    /// Renames a damaged save (and its write-ahead log) to `file` + ".damaged-<local time>", never
    /// over an existing file. False, with `error`, when it cannot.
    static bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo,
                          std::string& error);

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // One batch of writes: Begin, then any DeleteAll and Put calls, then Commit (or Rollback on a
    // failure). Each returns false with `error` set on failure.
    bool Begin(std::string& error);
    bool DeleteAll(std::string& error);
    bool Put(std::string_view key, const StoredValue& value, std::string& error);
    bool Commit(std::string& error);
    void Rollback();

private:
    StoreDatabase() = default;
    static OpenResult Open(const std::string& location, bool inMemory, int waitMilliseconds);
    OpenStatus Prepare(bool inMemory, std::string& reason);
    OpenStatus CheckOrCreateSchema(bool inMemory, std::string& reason);
    /// Takes the file's working size on the disk and makes it grow in steps of it.
    void ReserveRoom();
    OpenStatus LoadEntries(std::vector<StoredEntry>& entries, std::vector<std::string>& notes,
                           std::string& reason);
    std::string LastError() const;
    /// LastError, remembering the failure's code for LastFailureWasDiskFull.
    std::string Failed();

    sqlite3* connection = nullptr;
    int lastFailure = SQLITE_OK;
    SqliteStatement beginStatement;
    SqliteStatement commitStatement;
    SqliteStatement rollbackStatement;
    SqliteStatement putStatement;
    SqliteStatement deleteAllStatement;
};

}  // namespace korvex
