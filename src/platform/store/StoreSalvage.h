#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/StoredValue.h"

namespace korvex {

/// Reads what it can of a save that cannot be used as it is (damaged, of a newer format, or in a
/// place that cannot be written), without writing anything, not even a lock file when its folder is
/// read-only.
class StoreSalvage {
public:
    struct Result {
        std::vector<StoredEntry> entries;  // every row that could be read, each key once
        std::vector<std::string> notes;    // values read other than as stored, one line each
        bool complete = false;             // every row was read
    };

    /// Rows past damage are found by reading from both ends of the key order. Nothing when `file`
    /// is missing or is another program's database.
    static Result Read(const std::filesystem::path& file);
};

}  // namespace korvex
