#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace korvex {

/// The entry of an authored per-world list for world index `world`. Beating the last world's boss
/// unlocks one index past the authored worlds, and a hand-edited save can name any index: a world
/// past the list reads the last entry, a negative one the first, each with one log line naming
/// `what`. Nullptr (logged) when the list is empty.
template <class T>
const T* PerWorldEntry(const std::vector<T>& list, int world, const char* what) {
    if (list.empty()) {
        Log::Write(std::string(what) + ": the per-world list is empty; nothing to read for world " +
                   std::to_string(world));
        return nullptr;
    }
    const int last = static_cast<int>(list.size()) - 1;
    const int clamped = std::clamp(world, 0, last);
    if (clamped != world)
        Log::Write(std::string(what) + ": world " + std::to_string(world) + " is outside the " +
                   std::to_string(list.size()) + " authored entries; using entry " + std::to_string(clamped));
    return &list[static_cast<size_t>(clamped)];
}

}  // namespace korvex
