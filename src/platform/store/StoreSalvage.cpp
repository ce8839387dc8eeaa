/*
 * Recovers entries from a save through read-only SQLite connections, gathering them in a map so
 * that each key appears once and the result comes out in key order. Read tries the plain path
 * first and turns to an immutable URI if that gave no rows and no clean end. On each connection it
 * checks the application id, reads forwards, and reads backwards if the forward pass stopped
 * early.
 */
#include "platform/store/StoreSalvage.h"

#include <sqlite3.h>

#include <cctype>
#include <map>
#include <system_error>

#include "platform/store/SqliteStatement.h"
#include "platform/store/StoreDatabase.h"
#include "platform/store/StoredRow.h"

namespace korvex {
namespace {

bool ApplicationId(sqlite3* connection, int64_t& applicationId) {
    SqliteStatement query;
    if (query.Prepare(connection, "PRAGMA application_id") != SQLITE_OK || query.Step() != SQLITE_ROW)
        return false;
    applicationId = query.ColumnInt(0);
    return true;
}

// A file URI that opens `file` as it is, with no lock files: for folders that cannot take them.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes outside the plain set become %XX, so a '?' (0x3F) turns into "%3F" and cannot start
    // the query part early. The unsigned type keeps bytes above 127 valid for isalnum and as
    // indexes into kHex.
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Reads rows in one key order until the end or the first damage; true when it reached the end.
bool ReadRowsInOrder(sqlite3* connection, bool descending, std::map<std::string, StoredValue>& found,
                     std::vector<std::string>& notes, bool& skippedARow) {
    SqliteStatement select;
    int code =
        select.Prepare(connection, descending ? "SELECT key, kind, value FROM entries ORDER BY key DESC"
                                              : "SELECT key, kind, value FROM entries ORDER BY key");
    if (code != SQLITE_OK) return false;
    StoredEntry entry;
    while ((code = select.Step()) == SQLITE_ROW) {
        // A row that cannot be read is passed over without ending the pass, but it costs the
        // result its completeness.
        if (!StoredRow::Read(select, entry, notes)) {
            skippedARow = true;
            continue;
        }
        // The first value found for a key stays, so a backward pass adds just the keys the forward
        // one did not reach.
        found.try_emplace(std::move(entry.first), std::move(entry.second));
    }
    return code == SQLITE_DONE;
}

}  // namespace

StoreSalvage::Result StoreSalvage::Read(const std::filesystem::path& file) {
    Result result;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return result;
    sqlite3* connection = nullptr;
    std::map<std::string, StoredValue> found;
    bool skippedARow = false;
    bool forwardToTheEnd = false;
    for (const std::string& location : {file.string(), ImmutableUri(file)}) {
        if (sqlite3_open_v2(location.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr) ==
            SQLITE_OK) {
            int64_t applicationId = 0;
            // Another program's database is not read as ours, whatever its tables are called.
            const bool ours =
                !ApplicationId(connection, applicationId) || applicationId == StoreDatabase::kApplicationId;
            forwardToTheEnd = ours && ReadRowsInOrder(connection, false, found, result.notes, skippedARow);
            if (ours && !forwardToTheEnd) ReadRowsInOrder(connection, true, found, result.notes, skippedARow);
        }
        // SQLite wants the handle closed even after a failed open.
        sqlite3_close_v2(connection);
        connection = nullptr;
        // An empty table read to its end also stops here, as there is nothing more to gain.
        if (!found.empty() || forwardToTheEnd) break;
    }
    result.complete = forwardToTheEnd && !skippedARow;
    for (auto& [key, value] : found) result.entries.emplace_back(key, std::move(value));
    return result;
}

}  // namespace korvex
