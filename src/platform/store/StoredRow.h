#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SqliteStatement.h"
#include "platform/store/StoredValue.h"

namespace korvex {

/// One row of the save's `entries` table: its key, its kind (the index of the value's alternative
/// in StoredValue) and its value.
class StoredRow {
public:
    /// The columns Read expects, in order.
    static constexpr std::string_view kSelect = "SELECT key, kind, value FROM entries";

    /// Reads the current row of a statement that selects kSelect's columns. False when the kind is
    /// none of ours. An int beyond the int range is clamped with a line in `notes`; a value that
    /// disagrees with its kind (a hand edit) is kept as what it is, for its reader to judge.
    static bool Read(const SqliteStatement& row, StoredEntry& entry, std::vector<std::string>& notes);
    /// A key short enough for a log line.
    static std::string KeyForLog(std::string_view key);
};

}  // namespace korvex
