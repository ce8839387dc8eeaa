#pragma once

namespace korvex {

/// Index into a per-world authored list of `count` entries for world `world`: worlds beyond the
/// list wrap around to its start, and so do negative ones (-1 is the last entry). -1 when the list
/// is empty, which the caller must treat as "no entry".
constexpr int WrapLevelIndex(int world, int count) {
    if (count <= 0) return -1;
    const int wrapped = world % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace korvex
