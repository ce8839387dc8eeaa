/*
 * Answers reads from a map in memory and sends changed keys to a database in batches. A write
 * marks its entry dirty and queues a pointer to it; CommitFrame puts the queue into one
 * transaction and clears the marks only when that succeeds, so a failed commit is tried again
 * whole. The constructor turns the result of opening the file into a way to play: adopt it, start
 * over from a damaged one, or play on a copy in memory. A file held by another program is tried
 * again from CommitFrame. Close makes the last commit, so no write may follow it.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/StoreDatabase.h"

namespace korvex {
namespace {

constexpr const char* kNotKept = "; playing in memory, progress will not be kept";
constexpr size_t kLoggedKeyBytes = 80;
// A file another program holds is tried again this often, without waiting on it, so play never
// stalls on the attempts.
constexpr std::chrono::milliseconds kHeldFileRetryInterval{500};
constexpr int kHeldFileRetryWaitMilliseconds = 0;

struct InstanceHolder {
    // Touching the log first makes it outlive the store at exit, so the last commit can still log.
    InstanceHolder() { Log::Lines(); }
    std::unique_ptr<KeyValueStore> store;
};

InstanceHolder& Holder() {
    // Built on first use and destroyed at exit, which closes a store that is still open and so
    // makes its last commit.
    static InstanceHolder holder;
    return holder;
}

bool SameValue(const StoredValue& a, const StoredValue& b) {
    // The type counts as part of the value: int 1 and float 1.0 differ, so changing a key's type
    // is written. It also guarantees that the std::get on b below finds a float.
    if (a.index() != b.index()) return false;
    // Bitwise, so that NaN equals itself and -0 differs from 0, as the file would tell them.
    if (const float* real = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

std::string ForLog(std::string_view key) {
    // A key of 80 bytes is shown whole; one of 81 shows its first 80 and three dots.
    return key.size() <= kLoggedKeyBytes ? std::string(key)
                                         : std::string(key.substr(0, kLoggedKeyBytes)) + "...";
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
    InstanceHolder& holder = Holder();
    // Opens the default folder only when no store exists, so a store set up earlier by one of the
    // OpenInstance calls is kept. After ResetInstance the next call opens the folder afresh.
    if (!holder.store) holder.store = std::make_unique<KeyValueStore>(DataFolder::Path());
    return *holder.store;
}

KeyValueStore& KeyValueStore::OpenInstanceAt(const std::filesystem::path& folder, std::string_view copyOnlyBecause) {
    InstanceHolder& holder = Holder();
    // References handed out by earlier calls dangle from here on; callers must fetch the instance
    // again.
    holder.store.reset();  // the old file is committed and closed before the new one opens
    holder.store = std::make_unique<KeyValueStore>(folder, copyOnlyBecause);
    return *holder.store;
}

KeyValueStore& KeyValueStore::OpenInstanceInMemory() {
    InstanceHolder& holder = Holder();
    holder.store.reset();
    holder.store = CreateInMemory();
    return *holder.store;
}

void KeyValueStore::ResetInstance() { Holder().store.reset(); }

KeyValueStore::KeyValueStore() { RunInMemory(); }

std::unique_ptr<KeyValueStore> KeyValueStore::CreateInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, std::string_view copyOnlyBecause) {
    // Each path below ends in one of three states: adopted and persistent, in memory with
    // unwritable set, or in memory with retryingHeldFile set. CurrentProblem reports the last two
    // to the game.
    std::string error;
    if (!DataFolder::Ensure(folder, error)) {
        Log::Write("Save store: cannot use the data folder (" + error + ")" + kNotKept);
        RunInMemory();
        unwritable = true;
        return;
    }
    const std::filesystem::path target = folder / kFileName;
    // With a reason given, the file is never opened as the store, only read for its rows.
    if (!copyOnlyBecause.empty()) {
        PlayOnACopy(target, std::string(copyOnlyBecause) + "; playing on a copy of " + target.string() +
                                " in memory, progress will not be kept");
        unwritable = true;
        return;
    }
    StoreDatabase::OpenResult result = StoreDatabase::OpenFile(target);
    switch (result.status) {
        case StoreDatabase::OpenStatus::Ready:
            Adopt(target, std::move(result));
            return;
        case StoreDatabase::OpenStatus::Damaged:
            StartOverFromDamaged(target, result.reason);
            return;
        case StoreDatabase::OpenStatus::Newer:
            // Never written over: the newer game that wrote it still needs it whole.
            PlayOnACopy(target, target.string() + " is from a newer version of the game (" + result.reason +
                                    "); playing on a copy of it in memory, progress will not be kept");
            unwritable = true;
            return;
        case StoreDatabase::OpenStatus::Unwritable:
            PlayOnACopy(target, "cannot write " + target.string() + " (" + result.reason + ")" +
                                    "; playing on what it holds in memory, progress will not be kept");
            unwritable = true;
            return;
        case StoreDatabase::OpenStatus::Busy:
            PlayOnACopy(target, "another program holds " + target.string() + " (" + result.reason +
                                    "); playing on what it holds in memory and saving once it frees");
            // Must come after PlayOnACopy, because RunInMemory clears the file path that
            // RetryHeldFile needs.
            file = target;
            retryingHeldFile = true;
            nextRetry = std::chrono::steady_clock::now() + kHeldFileRetryInterval;
            return;
    }
}

void KeyValueStore::Adopt(const std::filesystem::path& target, StoreDatabase::OpenResult result) {
    for (const std::string& note : result.notes) Log::Write(note);
    database = std::move(result.database);
    file = target;
    persistent = true;
    // The rows go straight into the map without being queued, so the next commit does not write
    // the file's own content back to it.
    entries.reserve(result.entries.size());
    for (StoredEntry& entry : result.entries)
        entries.emplace(std::move(entry.first), Entry{std::move(entry.second)});
}

void KeyValueStore::StartOverFromDamaged(const std::filesystem::path& target, const std::string& reason) {
    // Never written over: the player's progress may still be recoverable from the moved file.
    std::filesystem::path aside;
    std::string moveError;
    const std::string damage = target.string() + " is not a readable save (" + reason + ")";
    // The move comes first: the fresh save takes the same path, so while the damaged file is still
    // there nothing may be opened for writing.
    if (!StoreDatabase::MoveAside(target, aside, moveError)) {
        Log::Write("Save store: " + damage + " and cannot be moved aside (" + moveError + ")" + kNotKept);
        RunInMemory();
        unwritable = true;
        return;
    }
    StoreSalvage::Result salvaged = StoreSalvage::Read(aside);
    std::error_code ignored;
    std::filesystem::remove(aside.string() + "-shm", ignored);  // left by the read; SQLite rebuilds it
    const std::string kept = "moved it to " + aside.string() + " and kept its " +
                             std::to_string(salvaged.entries.size()) + " readable rows";
    StoreDatabase::OpenResult fresh = StoreDatabase::OpenFile(target);
    if (fresh.status != StoreDatabase::OpenStatus::Ready) {
        Log::Write("Save store: " + damage + "; " + kept + ", but cannot write " + target.string() + " (" +
                   fresh.reason + ")" + kNotKept);
        RunInMemory();
        unwritable = true;
        // There is no file to write to, but the player still gets the rows that were read, for
        // this session.
        TakeRows(std::move(salvaged), /*toWrite=*/false);
        return;
    }
    Log::Write("Save store: " + damage + "; " + kept + " in a fresh save");
    Adopt(target, std::move(fresh));
    // Adopt has to come first, as it brings the database that the commit below writes to. Should
    // that commit fail, the rows stay queued for the next frame.
    TakeRows(std::move(salvaged), /*toWrite=*/true);
    CommitFrame();  // the rows are safe at once, not at the end of the first frame
}

void KeyValueStore::PlayOnACopy(const std::filesystem::path& target, const std::string& line) {
    Log::Write("Save store: " + line);
    RunInMemory();
    // The rows are read after RunInMemory and go into the map only; the file itself is left as it
    // is.
    TakeRows(StoreSalvage::Read(target), /*toWrite=*/false);
}

void KeyValueStore::TakeRows(StoreSalvage::Result salvaged, bool toWrite) {
    for (const std::string& note : salvaged.notes) Log::Write(note);
    for (StoredEntry& entry : salvaged.entries) {
        if (toWrite) {
            Write(entry.first, std::move(entry.second));
        } else {
            // Not marked dirty, so a copied row costs no commit until the game changes it. If a
            // key turns up twice, the later row wins.
            entries.insert_or_assign(std::move(entry.first), Entry{std::move(entry.second)});
        }
    }
}

void KeyValueStore::RunInMemory() {
    // The same database code in memory keeps one path for both modes; the map alone would do if
    // even that fails.
    StoreDatabase::OpenResult result = StoreDatabase::OpenMemory();
    // CommitFrame and Close test for a null database, so the store still works as a plain map
    // without one.
    database = std::move(result.database);
    file.clear();
    persistent = false;
}

KeyValueStore::~KeyValueStore() { Close(); }

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    auto found = entries.find(key);
    // Points into the map: the pointer is good only until the key is rewritten or the map is
    // cleared, so the getters copy the value out at once.
    return found == entries.end() ? nullptr : &found->second.value;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const StoredValue* value = Find(key);
    // Types are not converted: a key stored as float 3.0 gives the fallback here, just like a
    // missing key.
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const StoredValue* value = Find(key);
    const float* real = value != nullptr ? std::get_if<float>(value) : nullptr;
    return real != nullptr ? *real : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const StoredValue* value = Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }

std::vector<StoredEntry> KeyValueStore::Rows() const {
    std::vector<StoredEntry> rows;
    rows.reserve(entries.size());
    for (const auto& [key, entry] : entries) rows.emplace_back(key, entry.value);
    // The map has no useful order; sorting by key gives the same list for the same content. Values
    // not yet committed are included.
    std::sort(rows.begin(), rows.end(), [](const StoredEntry& a, const StoredEntry& b) { return a.first < b.first; });
    return rows;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // Only the key can be too long here, so the text length is passed as 0.
    if (Accepts(key, 0)) Write(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (Accepts(key, 0)) Write(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (Accepts(key, value.size())) Write(key, std::string(value));
}

bool KeyValueStore::Accepts(std::string_view key, size_t textBytes) const {
    // The limit itself is still accepted. When both key and text are over it, the message names
    // the key.
    if (key.size() <= kMaxTextBytes && textBytes <= kMaxTextBytes) return true;
    const bool keyTooLong = key.size() > kMaxTextBytes;
    Log::Write("Save store: did not save '" + ForLog(key) + "': its " + (keyTooLong ? "key" : "text") +
               " is " + std::to_string(keyTooLong ? key.size() : textBytes) + " bytes, over the limit of " +
               std::to_string(kMaxTextBytes) + "; the key keeps its previous value");
    return false;
}

void KeyValueStore::Write(std::string_view key, StoredValue value) {
    KORVEX_ASSERT(!closed, "KeyValueStore: '" + ForLog(key) +
                               "' written after Close; close the store last when the game quits");
    // Where the assert does not stop the program, a late write is dropped here, before it can
    // touch the map.
    if (closed) return;
    auto found = entries.find(key);
    if (found == entries.end()) {
        found = entries.emplace(std::string(key), Entry{std::move(value)}).first;
    } else {
        // Rewriting the same value every frame costs nothing at commit.
        if (SameValue(found->second.value, value)) return;
        found->second.value = std::move(value);
    }
    // An entry is queued once however often it changes: setting a key to 1, 2 and 3 in one frame
    // makes a single Put of 3.
    if (!found->second.dirty) {
        found->second.dirty = true;
        // The queue points into the map, so the map must keep its elements in place as it grows,
        // and whatever is erased must leave the queue too.
        dirtyEntries.push_back(&*found);
    }
}

void KeyValueStore::DeleteAll() {
    KORVEX_ASSERT(!closed, "KeyValueStore: DeleteAll after Close; close the store last when the game quits");
    if (closed) return;
    entries.clear();
    // The queued pointers dangle once the map is cleared, so both are emptied together.
    dirtyEntries.clear();
    // The database is not touched yet; the rows go with the next commit. Keys written after this
    // call survive, because WritePending deletes before it puts.
    deleteAllPending = true;
}

bool KeyValueStore::WritePending(std::string& error) {
    // Each step runs only if the one before it worked, and a failure anywhere rolls back the lot.
    // The queue and the dirty marks are left alone, so the caller can simply call again.
    bool written = database->Begin(error);
    if (written && deleteAllPending) written = database->DeleteAll(error);
    for (size_t i = 0; written && i < dirtyEntries.size(); ++i)
        written = database->Put(dirtyEntries[i]->first, dirtyEntries[i]->second.value, error);
    if (written) written = database->Commit(error);
    // CommitFrame asks for the kind of failure after this, so Rollback must not disturb what
    // LastFailureWasDiskFull answers.
    if (!written) database->Rollback();
    return written;
}

KeyValueStore::Problem KeyValueStore::CurrentProblem() const {
    // The order is the ranking: a held file hides the other problems, and a file that cannot be
    // written hides failing commits.
    if (retryingHeldFile) return Problem::InUse;
    if (unwritable) return Problem::Unwritable;
    if (commitFailing) return commitFailedForSpace ? Problem::DiskFull : Problem::Failing;
    return Problem::None;
}

void KeyValueStore::RetryHeldFile() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry) return;
    // Set before the attempt, so attempts start at least 500 ms apart; at 60 frames a second that
    // is about one frame in 30.
    nextRetry = now + kHeldFileRetryInterval;
    StoreDatabase::OpenResult result = StoreDatabase::OpenFile(file, kHeldFileRetryWaitMilliseconds);
    if (result.status == StoreDatabase::OpenStatus::Busy) return;
    // Any answer but Busy is final: the file is either taken over below or given up for this
    // session.
    retryingHeldFile = false;
    if (result.status != StoreDatabase::OpenStatus::Ready) {
        Log::Write("Save store: " + file.string() + " is free but cannot be used (" + result.reason + ")" +
                   kNotKept);
        // Play goes on with the database in memory, which is still in place because the new one
        // was not taken.
        file.clear();
        unwritable = true;
        return;
    }
    // What was played in memory started from the file's rows, so it is the whole truth: all of it
    // goes to the file. Rows the copy could not read stay in the file as they were.
    for (const std::string& note : result.notes) Log::Write(note);
    database = std::move(result.database);
    persistent = true;
    if (!deleteAllPending)
        for (StoredEntry& entry : result.entries)
            entries.try_emplace(std::move(entry.first), Entry{std::move(entry.second)});
    // Entries copied from the file earlier were never queued, so they are queued now. Those
    // already dirty are skipped, or they would stand in the queue twice.
    for (EntryMap::value_type& entry : entries)
        if (!entry.second.dirty) {
            entry.second.dirty = true;
            dirtyEntries.push_back(&entry);
        }
    Log::Write("Save store: " + file.string() + " is free again; saving to it");
}

void KeyValueStore::CommitFrame() {
    // Comes before the test for pending writes, because a file that has come free queues the whole
    // map, which then goes out in this same call.
    if (retryingHeldFile && !closed) RetryHeldFile();
    if (closed || database == nullptr || !HasPendingWrites()) return;
    std::string error;
    bool written = WritePending(error);
    if (!written && database->LastFailureWasDiskFull()) {
        // The log may hold the room the commit needs: emptied into the file, it gives it back.
        database->CheckpointAndTruncateLog();
        // The first attempt was rolled back, so this one starts again from Begin with the full
        // queue. There is no third; the next frame tries again.
        written = WritePending(error);
    }
    if (!written) {
        // Updated on every failure, while the log gets one line per run of failures; Close reports
        // this latest reason.
        lastCommitError = error;
        commitFailedForSpace = database->LastFailureWasDiskFull();
        if (!commitFailing)
            Log::Write("Save store: could not save progress to " + file.string() + " (" + error +
                       "); keeping it in memory and trying again next frame");
        commitFailing = true;
        return;
    }
    if (commitFailing) Log::Write("Save store: saving to " + file.string() + " works again");
    commitFailing = false;
    // The marks must be cleared along with the queue: an entry left dirty but not queued would
    // never be queued by Write again.
    for (EntryMap::value_type* entry : dirtyEntries) entry->second.dirty = false;
    dirtyEntries.clear();
    deleteAllPending = false;
}

void KeyValueStore::Close() {
    // Makes a second call harmless, as when the destructor runs after an explicit Close.
    if (closed) return;
    nextRetry = {};  // a held file gets a last try
    CommitFrame();
    // Still set only if the last try, made by the commit above, found the file busy as well.
    if (retryingHeldFile)
        Log::Write("Save store: another program held " + file.string() +
                   " to the end; the progress of this session is lost");
    if (database != nullptr && HasPendingWrites())
        Log::Write("Save store: the latest progress could not be written to " + file.string() + " (" +
                   lastCommitError + ") and is lost");
    // Lets go of the file here and not at destruction, so it can be opened again while this object
    // still exists.
    database.reset();
    // Set last, because CommitFrame does nothing on a closed store.
    closed = true;
}

}  // namespace korvex
