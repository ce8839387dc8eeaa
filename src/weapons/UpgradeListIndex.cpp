/*
 * Clamps a level into a list, going through AuthoredIndex only when a bad level differs from the
 * last one remembered.
 */
#include "weapons/UpgradeListIndex.h"

#include "vehicle/AuthoredIndex.h"

namespace korvex {

int UpgradeListIndex::operator()(int level, size_t count, std::string_view what) {
    if (count == 0) {
        if (reportedEmpty) return -1;
        reportedEmpty = true;
        return AuthoredIndex(level, count, what);
    }
    const int last = static_cast<int>(count) - 1;
    if (level >= 0 && level <= last) return level;
    if (level != reportedLevel) {
        reportedLevel = level;
        return AuthoredIndex(level, count, what);
    }
    // For 4 entries, level 6 gives 3 and level -2 gives 0.
    return level < 0 ? 0 : last;
}

}  // namespace korvex
