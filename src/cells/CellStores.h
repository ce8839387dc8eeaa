#pragma once
#include <cstdint>

namespace korvex {

/// The registry of every cell and event store (one per value type, made on first use). The stores
/// live for the whole run; tests put them back to empty between cases with `ResetAll`.
class CellStores {
public:
    using ClearFunction = void (*)();

    /// Called once by each store type when it comes into being.
    static void Register(ClearFunction clear);
    /// Empties every value and handler store of every type. Not allowed during a notification.
    static void ResetAll();
    /// Grows with every ResetAll, so a cached place in a store can tell it was swept away.
    static uint64_t Generation() { return generation; }

private:
    static inline uint64_t generation = 1;
};

}  // namespace korvex
