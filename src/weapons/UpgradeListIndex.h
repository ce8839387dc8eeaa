#pragma once
#include <climits>
#include <cstddef>
#include <string_view>

namespace korvex {

/// Reads an upgrade level into an authored per-level list, clamped into it. A level outside the list
/// (a hand-edited save, a console key pressed once too often) writes one log line the first time that
/// level is seen, not at every read. -1 only for an empty list (logged once too): the caller skips.
class UpgradeListIndex {
public:
    int operator()(int level, size_t count, std::string_view what);

private:
    int reportedLevel = INT_MIN;
    bool reportedEmpty = false;
};

}  // namespace korvex
