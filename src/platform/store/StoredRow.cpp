/*
 * Turns the current row of a query into a key and a StoredValue. The kind column picks the
 * expected alternative, and for ints the column's actual SQLite type then decides which
 * alternative is really stored.
 */
#include "platform/store/StoredRow.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace korvex {
namespace {

constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kTextKind = 2;
// Kinds come from saved rows, so reordering StoredValue's alternatives would make existing saves
// read as other types; this stops the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, StoredValue>, int> &&
                  std::is_same_v<std::variant_alternative_t<kFloatKind, StoredValue>, float> &&
                  std::is_same_v<std::variant_alternative_t<kTextKind, StoredValue>, std::string>,
              "a row's kind is the index of its value's alternative");

constexpr size_t kLoggedKeyBytes = 80;

}  // namespace

std::string StoredRow::KeyForLog(std::string_view key) {
    return key.size() <= kLoggedKeyBytes ? std::string(key)
                                         : std::string(key.substr(0, kLoggedKeyBytes)) + "...";
}

// The key is filled in before the kind is checked, so on false the entry is only partly set and
// must not be used.
bool StoredRow::Read(const SqliteStatement& row, StoredEntry& entry, std::vector<std::string>& notes) {
    entry.first = row.ColumnText(0);
    const int type = row.ColumnType(2);
    switch (row.ColumnInt(1)) {
        case kIntKind:
            if (type == SQLITE_INTEGER) {
                const int64_t stored = row.ColumnInt(2);
                // Clamped while still 64 bits wide, because the cast below would lose the high
                // bits: 3000000000 reads as 2147483647, with a note.
                const int64_t value = std::clamp<int64_t>(stored, INT_MIN, INT_MAX);
                if (value != stored)
                    notes.push_back("Save store: \"" + KeyForLog(entry.first) + "\" holds " +
                                    std::to_string(stored) + ", beyond the range of an int; reading " +
                                    std::to_string(value));
                entry.second = static_cast<int>(value);
                return true;
            }
            // A fraction under an int kind becomes a float entry rather than being cut to a whole
            // number.
            if (type == SQLITE_FLOAT) {
                entry.second = static_cast<float>(row.ColumnDouble(2));
                return true;
            }
            if (type == SQLITE_TEXT) {
                entry.second = row.ColumnText(2);
                return true;
            }
            // What remains is a NULL or a blob, which no alternative can hold.
            return false;
        case kFloatKind:
            // SQLite keeps a NaN as NULL.
            entry.second = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                               : static_cast<float>(row.ColumnDouble(2));
            return true;
        case kTextKind:
            entry.second = row.ColumnText(2);
            return true;
        default:
            return false;
    }
}

}  // namespace korvex
