/*
 * Turns a level number into an index that fits a list, logging whenever it has to correct one.
 */
#include "vehicle/AuthoredIndex.h"

#include <string>

#include "platform/Log.h"

namespace korvex {

int AuthoredIndex(int index, size_t count, std::string_view what) {
    // Checked first, because an empty list would make `last` -1 and leave nothing to clamp to.
    if (count == 0) {
        Log::Write(std::string(what) + ": the list is empty; nothing to show for level " +
                   std::to_string(index));
        return -1;
    }
    const int last = static_cast<int>(count) - 1;
    if (index >= 0 && index <= last) return index;
    // With 3 entries `last` is 2, so level 5 becomes 2 and level -1 becomes 0.
    const int clamped = index < 0 ? 0 : last;
    Log::Write(std::string(what) + ": level " + std::to_string(index) + " is outside 0.." +
               std::to_string(last) + "; using " + std::to_string(clamped));
    return clamped;
}

}  // namespace korvex
