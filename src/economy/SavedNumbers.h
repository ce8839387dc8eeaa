#pragma once
#include <string_view>

namespace korvex {

class KeyValueStore;

/// Numbers read back from the save by the components that load them. A hand-edited or damaged save
/// can hold anything, so every number comes back inside the range its reader can do arithmetic on,
/// and a value of another type that still reads as a whole number (the text "500", the float 500.0)
/// is taken as that number. Each correction writes one log line naming the reader and the key.
class SavedNumbers {
public:
    /// Highest level, count or world index taken from the save: far beyond what play reaches, far
    /// below where adding to it or scaling it could overflow.
    static constexpr int kMaxLevel = 100000;

    /// The number under `key`, clamped to `min`..`max`; `fallback` when the key is absent or holds
    /// no whole number. The stored row is never changed here.
    static int ReadInt(const KeyValueStore& store, std::string_view key, int min, int max,
                       std::string_view reader, int fallback = 0);
    /// `count` + 1 for a saved counter that only grows, held at INT_MAX rather than wrapping.
    static int CountOneMore(int count);
};

}  // namespace korvex
