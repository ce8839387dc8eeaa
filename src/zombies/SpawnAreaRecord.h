#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace korvex {

/// What one spawn area of a world made and what of it is gone, as the save keeps it between
/// launches: how many regular zombies it spawns, whether it spawned a fat zombie and a charger, and
/// how many of each have been killed. Saved as six whole numbers in that order, separated by one
/// space: "regular fat charger regularGone fatGone chargerGone", for example "79 1 0 12 0 0".
struct SpawnAreaRecord {
    /// The kinds an area spawns; a zombie remembers its kind so that its death is counted right.
    enum class Kind { Regular, Fat, Charger };

    /// Highest regular count taken from the save: far beyond any authored area.
    static constexpr int kMaxRegular = 100000;

    int regular = 0;  // regular zombies the area spawns, 0..kMaxRegular
    int fat = 0;      // 0 or 1
    int charger = 0;  // 0 or 1
    int regularGone = 0;  // 0..regular
    int fatGone = 0;      // 0..fat
    int chargerGone = 0;  // 0..charger

    /// Zombies of every kind the area holds at a fresh start.
    int Spawned() const { return regular + fat + charger; }
    /// Zombies of every kind killed.
    int Gone() const { return regularGone + fatGone + chargerGone; }
    /// One more of `kind` killed; never past what was spawned.
    void CountGone(Kind kind);
    /// Clamps every gone count to what is spawned; true when something changed.
    bool ClampGone();
    /// The saved text.
    std::string Text() const;

    /// Reads the saved text. Not six whole numbers: nothing, and `problem` says why. Numbers out of
    /// range are clamped (regular to 0..kMaxRegular, fat and charger to 0..1, gone to 0..spawned) and
    /// `problem` names them; a clean text leaves `problem` empty.
    static std::optional<SpawnAreaRecord> Parse(std::string_view text, std::string& problem);
};

}  // namespace korvex
