#pragma once
#include <cstddef>
#include <string_view>

namespace korvex {

/// `index` into an authored list of `count` entries, clamped into it. An index outside the list (a
/// hand-edited save, a console key pressed once too often) writes one log line naming `what` and the
/// fix. Returns -1 only for an empty list, which is logged too: the caller skips.
int AuthoredIndex(int index, size_t count, std::string_view what);

}  // namespace korvex
