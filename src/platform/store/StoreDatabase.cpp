#include "platform/store/StoreDatabase.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/store/JournalMode.h"
#include "platform/store/StoredRow.h"

namespace korvex {
namespace {

constexpr int kSchemaVersion = 1;

// Another program's brief lock is waited out: long at start, short in play, where the wait stalls a
// frame and the next frame tries again.
constexpr int kPlayBusyTimeoutMs = 250;
// A save is a few kilobytes; left alone the log grows to 4 MB before its first checkpoint and can
// fill a small disk that holds the save itself with room to spare. Half a megabyte caps it; each
// checkpoint costs a disk flush, so not much more often than every 128 written frames.
constexpr std::string_view kLogLimits = "PRAGMA journal_size_limit = 524288; PRAGMA wal_autocheckpoint = 128;";
// The file's room, taken on the disk as soon as the save is opened: a save far bigger than a real
// one (a few kilobytes) still fits, so folding the log back into the file never needs the disk to
// give it another block, and a full disk cannot leave the log stranded. The file grows in steps of
// this size beyond it.
constexpr int kWorkingBytes = 64 * 1024;

// The table as the file's schema keeps its text, which a save must match word for word.
constexpr std::string_view kEntriesTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2), value) WITHOUT ROWID";
constexpr std::string_view kSchemaMarks = "PRAGMA application_id = 1263687256; PRAGMA user_version = 1;";
static_assert(StoreDatabase::kApplicationId == 1263687256, "the schema text repeats the application id");

// Only a file SQLite itself calls damaged is moved aside; a locked or unreachable one is left alone.
StoreDatabase::OpenStatus Classify(int code) {
    int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return StoreDatabase::OpenStatus::Damaged;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreDatabase::OpenStatus::Busy;
    return StoreDatabase::OpenStatus::Unwritable;
}

// Reads the first column of the first row; a query that gives no row is reported as corruption.
// `value` is left alone on failure. The local statement is finalized on return, so no read stays
// open to block the journal mode change later.
int QueryInt(sqlite3* connection, std::string_view sql, int64_t& value) {
    SqliteStatement statement;
    int code = statement.Prepare(connection, sql);
    if (code != SQLITE_OK) return code;
    code = statement.Step();
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
    value = statement.ColumnInt(0);
    return SQLITE_OK;
}

std::string CreateSchemaSql() {
    return "BEGIN IMMEDIATE;" + std::string(kEntriesTable) + ";" + std::string(kSchemaMarks) + "COMMIT;";
}

int QueryText(sqlite3* connection, std::string_view sql, std::string& value) {
    SqliteStatement statement;
    int code = statement.Prepare(connection, sql);
    if (code != SQLITE_OK) return code;
    code = statement.Step();
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
    value = statement.ColumnText(0);
    return SQLITE_OK;
}

// Gives 8 digits, a dash and 6 digits: 15 characters, well within the buffer.
std::string LocalTimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself, so a dangling symbolic link counts as taken and MoveAside does not
// rename over it.
bool Exists(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::exists(std::filesystem::symlink_status(path, code));
}

}  // namespace

StoreDatabase::OpenResult StoreDatabase::OpenFile(const std::filesystem::path& file, int waitMilliseconds) {
    return Open(file.string(), false, waitMilliseconds);
}

StoreDatabase::OpenResult StoreDatabase::OpenMemory() { return Open(":memory:", true, 0); }

StoreDatabase::OpenResult StoreDatabase::Open(const std::string& location, bool inMemory, int waitMilliseconds) {
    OpenResult result;
    std::unique_ptr<StoreDatabase> database(new StoreDatabase());
    // A link planted in the data folder would put the save, and every write to it, somewhere else.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW;
    int code = sqlite3_open_v2(location.c_str(), &database->connection, flags, nullptr);
    if (code != SQLITE_OK) {
        result.status = Classify(code);
        result.reason = code == SQLITE_CANTOPEN_SYMLINK ? "it is a link, which the game does not follow"
                        : database->connection != nullptr ? database->LastError()
                                                          : sqlite3_errstr(code);
        return result;
    }
    sqlite3_busy_timeout(database->connection, waitMilliseconds);
    result.status = database->CheckOrCreateSchema(inMemory, result.reason);
    if (result.status == OpenStatus::Ready)
        result.status = database->LoadEntries(result.entries, result.notes, result.reason);
    if (result.status == OpenStatus::Ready) result.status = database->Prepare(inMemory, result.reason);
    if (result.status == OpenStatus::Ready) {
        result.database = std::move(database);
    } else {
        result.entries.clear();
        result.notes.clear();
        // SQLite's integrity report spans lines; the log wants one.
        for (char& c : result.reason)
            if (c == '\n' || c == '\r') c = ' ';
    }
    return result;
}

StoreDatabase::OpenStatus StoreDatabase::CheckOrCreateSchema(bool inMemory, std::string& reason) {
    int64_t applicationId = 0;
    int64_t version = 0;
    int64_t objects = 0;
    int64_t tables = 0;
    int code = QueryInt(connection, "PRAGMA application_id", applicationId);
    if (code == SQLITE_OK) code = QueryInt(connection, "PRAGMA user_version", version);
    if (code == SQLITE_OK) code = QueryInt(connection, "SELECT count(*) FROM sqlite_schema", objects);
    if (code == SQLITE_OK)
        code =
            QueryInt(connection,
                     "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", tables);
    if (code != SQLITE_OK) {
        reason = LastError();
        return Classify(code);
    }

    if (applicationId == 0 && objects == 0) {
        // A new or empty file: make it ours. The journal mode must be chosen outside a transaction.
        if (!inMemory)
            code = sqlite3_exec(connection, kJournalModePragma, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            code = sqlite3_exec(connection, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            reason = LastError();
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            return Classify(code);
        }
        return OpenStatus::Ready;
    }
    if (applicationId != StoreDatabase::kApplicationId) {
        reason = "not a Korvex save (application id " + std::to_string(applicationId) + ")";
        return OpenStatus::Damaged;
    }
    if (version > kSchemaVersion) {
        reason = "its format " + std::to_string(version) + " is newer than this build's " +
                 std::to_string(kSchemaVersion);
        return OpenStatus::Newer;
    }
    if (version != kSchemaVersion || tables != 1) {
        reason = "unknown save format (version " + std::to_string(version) + ")";
        return OpenStatus::Damaged;
    }
    // Anything else in the schema (a trigger that would run on every write, an index, another table)
    // or a reshaped table (keys that may repeat, a column no write fills) is not ours: the rows are
    // salvaged into a fresh file.
    std::string shape;
    code = QueryText(connection, "SELECT sql FROM sqlite_schema WHERE name = 'entries'", shape);
    if (code != SQLITE_OK) {
        reason = LastError();
        return Classify(code);
    }
    if (objects != 1 || shape != kEntriesTable) {
        reason = objects != 1 ? "the save holds " + std::to_string(objects - 1) + " schema objects besides its table"
                              : "its table has another shape";
        return OpenStatus::Damaged;
    }

    SqliteStatement check;
    code = check.Prepare(connection, "PRAGMA integrity_check(1)");
    if (code == SQLITE_OK) code = check.Step();
    if (code != SQLITE_ROW) {
        reason = LastError();
        return Classify(code);
    }
    if (std::string verdict = check.ColumnText(0); verdict != "ok") {
        reason = "integrity check failed: " + verdict;
        return OpenStatus::Damaged;
    }
    check.Finalize();

    code = sqlite3_exec(connection, kJournalModePragma, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        reason = LastError();
        return Classify(code);
    }
    return OpenStatus::Ready;
}

StoreDatabase::OpenStatus StoreDatabase::LoadEntries(std::vector<StoredEntry>& entries,
                                                     std::vector<std::string>& notes, std::string& reason) {
    SqliteStatement select;
    int code = select.Prepare(connection, StoredRow::kSelect);
    StoredEntry entry;
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = select.Step();
        if (code != SQLITE_ROW) break;
        if (!StoredRow::Read(select, entry, notes)) {
            reason = "a value of unknown type under key '" + StoredRow::KeyForLog(entry.first) + "'";
            return OpenStatus::Damaged;
        }
        entries.push_back(std::move(entry));
    }
    if (code == SQLITE_DONE) return OpenStatus::Ready;
    reason = LastError();
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? OpenStatus::Busy : OpenStatus::Damaged;
}

StoreDatabase::OpenStatus StoreDatabase::Prepare(bool inMemory, std::string& reason) {
    // Each commit then costs no disk flush, yet a crash of the game still keeps every committed
    // frame and a power cut cannot corrupt the file.
    int code = inMemory ? SQLITE_OK
                        : sqlite3_exec(connection, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && !inMemory)
        code = sqlite3_exec(connection, kLogLimits.data(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && !inMemory) ReserveRoom();
    if (code == SQLITE_OK) code = beginStatement.Prepare(connection, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = commitStatement.Prepare(connection, "COMMIT");
    if (code == SQLITE_OK) code = rollbackStatement.Prepare(connection, "ROLLBACK");
    if (code == SQLITE_OK) code = deleteAllStatement.Prepare(connection, "DELETE FROM entries");
    if (code == SQLITE_OK)
        code = putStatement.Prepare(
            connection,
            "INSERT INTO entries(key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (code != SQLITE_OK) {
        reason = LastError();
        return Classify(code);
    }
    // A folder we can read but not write shows only at the first write; find out now, not mid-game.
    std::string error;
    if (!Begin(error) ||
        sqlite3_exec(connection, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !Commit(error)) {
        reason = error.empty() ? LastError() : error;
        const int failure = sqlite3_extended_errcode(connection);
        Rollback();
        return Classify(failure) == OpenStatus::Busy ? OpenStatus::Busy : OpenStatus::Unwritable;
    }
    sqlite3_busy_timeout(connection, kPlayBusyTimeoutMs);
    return OpenStatus::Ready;
}

void StoreDatabase::ReserveRoom() {
    int chunk = kWorkingBytes;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
    // Allocates real blocks up to the working size. On a disk already too full for them the save
    // plays on as it is, as it did before.
    sqlite3_int64 size = kWorkingBytes;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_SIZE_HINT, &size);
}

// Copies the log into the main file and cuts it to zero bytes. The result is not reported: the
// caller retries its commit either way, and that shows whether room was gained.
void StoreDatabase::CheckpointAndTruncateLog() {
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Tells of the latest call that went through Failed. A later success does not clear it, so ask
// right after a failure.
bool StoreDatabase::LastFailureWasDiskFull() const { return (lastFailure & 0xff) == SQLITE_FULL; }

bool StoreDatabase::MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo,
                              std::string& error) {
    const std::string base = file.string() + ".damaged-" + LocalTimeStamp();
    std::string candidate = base;
    // A rename silently replaces an existing target, so both names must be free. Within the same
    // second the tries run base, base-1, base-2.
    for (int attempt = 1; Exists(candidate) || Exists(candidate + "-wal"); ++attempt)
        candidate = base + "-" + std::to_string(attempt);

    // The log goes first: left beside a fresh file, SQLite could replay it into the new save.
    std::error_code code;
    const std::filesystem::path log = file.string() + "-wal";
    const bool hadLog = Exists(log);
    if (hadLog) std::filesystem::rename(log, candidate + "-wal", code);
    // `code` is still clear when there was no log to rename.
    if (code) {
        error = "cannot rename " + log.string() + ": " + code.message();
        return false;
    }
    std::filesystem::rename(file, candidate, code);
    if (code) {
        error = "cannot rename " + file.string() + ": " + code.message();
        std::error_code ignored;
        // Puts the log back beside the file, as commits not yet checkpointed exist only in it.
        if (hadLog) std::filesystem::rename(candidate + "-wal", log, ignored);
        return false;
    }
    std::filesystem::remove(file.string() + "-shm", code);  // an index SQLite rebuilds from the log
    movedTo = candidate;
    return true;
}

// The statements are finalized here because their own destructors run after this body;
// sqlite3_close_v2 would otherwise keep the connection alive until then. A null connection is
// accepted.
StoreDatabase::~StoreDatabase() {
    beginStatement.Finalize();
    commitStatement.Finalize();
    rollbackStatement.Finalize();
    putStatement.Finalize();
    deleteAllStatement.Finalize();
    sqlite3_close_v2(connection);
}

bool StoreDatabase::Begin(std::string& error) {
    if (beginStatement.Run() == SQLITE_DONE) return true;
    error = Failed();
    return false;
}

bool StoreDatabase::DeleteAll(std::string& error) {
    if (deleteAllStatement.Run() == SQLITE_DONE) return true;
    error = Failed();
    return false;
}

bool StoreDatabase::Put(std::string_view key, const StoredValue& value, std::string& error) {
    int code = putStatement.BindText(1, key);
    if (code == SQLITE_OK) code = putStatement.BindInt(2, static_cast<int64_t>(value.index()));
    // A float widens to double without loss, so the stored number is exactly the one in memory.
    if (code == SQLITE_OK) {
        if (const int* number = std::get_if<int>(&value))
            code = putStatement.BindInt(3, *number);
        else if (const float* real = std::get_if<float>(&value))
            code = putStatement.BindDouble(3, *real);
        else
            code = putStatement.BindText(3, std::get<std::string>(value));
    }
    if (code == SQLITE_OK) code = putStatement.Step();
    if (code != SQLITE_DONE) error = Failed();
    // Reset runs on success and failure alike, so no binding is left for the next row. The error
    // is read before it, while it still belongs to the failed call.
    putStatement.Reset();
    return code == SQLITE_DONE;
}

bool StoreDatabase::Commit(std::string& error) {
    if (commitStatement.Run() == SQLITE_DONE) return true;
    error = Failed();
    return false;
}

void StoreDatabase::Rollback() {
    // Autocommit is on when no transaction is open, as after a failed Begin or when SQLite has
    // rolled back by itself, which it may do on a full disk. The result of Run is not recorded, so
    // the code that LastFailureWasDiskFull reads survives the rollback.
    if (!sqlite3_get_autocommit(connection)) rollbackStatement.Run();
}

std::string StoreDatabase::LastError() const { return sqlite3_errmsg(connection); }

std::string StoreDatabase::Failed() {
    // Saved at once, because the next call on the connection may replace it.
    lastFailure = sqlite3_extended_errcode(connection);
    return LastError();
}

}  // namespace korvex
