#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/StoreDatabase.h"
#include "platform/store/StoreSalvage.h"
#include "platform/store/StoredValue.h"

namespace korvex {

/// The persistent key-value store: ints, floats and texts under case-sensitive string keys, kept in
/// `save.db` in the data folder. Reads are served from memory. Writes land in memory at once and
/// reach the file together at `CommitFrame`, in one transaction, so a crash loses at most the writes
/// made since the last commit. Opening never fails: a file that is not a readable save is moved
/// aside and a fresh save started with every row that could still be read; a save of a newer
/// format, or a file or folder that cannot be written, is read and played in memory only, never
/// written. A file another program holds locked is played in memory until it frees, then written
/// with everything played so far. Each of those writes one log line.
class KeyValueStore {
public:
    /// Why progress is not reaching the file, for the player to be told.
    enum class Problem {
        None,        // saving works (or the store was made to live in memory)
        Unwritable,  // the folder or file cannot be written, or the save is from a newer game
        DiskFull,    // commits fail for want of disk space
        InUse,       // another program holds the save; retried until it frees
        Failing,     // commits fail for another reason
    };
    static constexpr std::string_view kFileName = "save.db";
    /// Longest key or text accepted, in bytes; a longer write is refused with a log line.
    static constexpr size_t kMaxTextBytes = size_t{1} << 20;

    // The game's store, an engine service. References from Instance() are valid until the next
    // OpenInstance* or ResetInstance call.
    /// The store in DataFolder::Path(), opened on first use.
    static KeyValueStore& Instance();
    /// Closes the current instance (committing it) and opens the one in `folder` in its place; with
    /// `copyOnlyBecause`, the save is only read and played in memory, that reason given in its line.
    static KeyValueStore& OpenInstanceAt(const std::filesystem::path& folder, std::string_view copyOnlyBecause = {});
    /// Closes the current instance (committing it) and puts a memory-only store in its place.
    static KeyValueStore& OpenInstanceInMemory();
    /// Closes (committing) and drops the instance; the next Instance() opens the data folder again.
    static void ResetInstance();

    /// Opens or creates `folder`/save.db, creating the folder when needed. With `copyOnlyBecause`
    /// the file is only read, and play goes on in memory, that reason given in the log line.
    explicit KeyValueStore(const std::filesystem::path& folder, std::string_view copyOnlyBecause = {});
    /// A store that keeps nothing after it is destroyed; no log line.
    static std::unique_ptr<KeyValueStore> CreateInMemory();
    /// Commits pending writes, as Close does.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads. A key that is absent, or holds a value of another type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Every key with its value, in key order (what a recording of the session keeps of the save).
    std::vector<StoredEntry> Rows() const;
    /// The key's value whatever its type, for readers that accept more than one; null when absent.
    /// Valid until the next write or DeleteAll.
    const StoredValue* Find(std::string_view key) const;

    // Writes replace the key's value and its type. Keys and texts are kept byte for byte.
    void SetInt(std::string_view key, int value);
    /// NaN and infinities are kept as they are.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Removes every key, the ads and analytics service's own keys included.
    void DeleteAll();

    /// Writes every change since the last commit in one transaction; the engine calls it at the end
    /// of each frame. A full disk first gets the write-ahead log emptied and the commit retried. On a
    /// failure it logs once, keeps the changes in memory and tries again at the next call.
    void CommitFrame();
    /// Commits and closes the file; progress that cannot be written then is named in one log line.
    /// Reads keep working; a write afterwards is a programmer's mistake.
    void Close();

    /// False when the store lives in memory only and progress will not be kept.
    bool IsPersistent() const { return persistent; }
    /// What keeps progress from the file right now; None when it is being kept.
    Problem CurrentProblem() const;
    /// The save file; empty for a memory-only store.
    const std::filesystem::path& FilePath() const { return file; }
    /// True when some write waits for the next commit.
    bool HasPendingWrites() const { return deleteAllPending || !dirtyEntries.empty(); }

private:
    struct Entry {
        StoredValue value;
        bool dirty = false;  // changed since the last commit
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    KeyValueStore();
    void RunInMemory();
    // The ways an opening ends: the file as it is, a fresh file after damage, or memory only.
    void Adopt(const std::filesystem::path& target, StoreDatabase::OpenResult result);
    void StartOverFromDamaged(const std::filesystem::path& target, const std::string& reason);
    void PlayOnACopy(const std::filesystem::path& target, const std::string& line);
    /// Puts salvaged rows in memory; `toWrite` also queues them for the file.
    void TakeRows(StoreSalvage::Result salvaged, bool toWrite);
    void Write(std::string_view key, StoredValue value);
    /// Opens the file another program held, once it frees, and queues every key for it.
    void RetryHeldFile();
    /// One transaction of every pending write; false, rolled back, with `error` on a failure.
    bool WritePending(std::string& error);
    bool Accepts(std::string_view key, size_t textBytes) const;

    std::unique_ptr<StoreDatabase> database;  // null only when even a memory database failed
    std::filesystem::path file;
    bool persistent = false;
    bool closed = false;
    bool commitFailing = false;  // so a lasting failure is logged once, not every frame
    bool commitFailedForSpace = false;
    bool unwritable = false;     // played in memory because the file cannot be used
    bool retryingHeldFile = false;
    std::chrono::steady_clock::time_point nextRetry{};
    std::string lastCommitError;

    EntryMap entries;
    std::vector<EntryMap::value_type*> dirtyEntries;  // map nodes never move, and leave only at DeleteAll
    bool deleteAllPending = false;
};

}  // namespace korvex
