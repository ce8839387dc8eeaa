#pragma once
#include <string>

namespace korvex {

/// The rematch rounds of the end game, as the save holds them. Once every world's boss is beaten
/// ("Levels Unlocked" has reached the number of boss worlds), each world is replayed in rounds from 2
/// up: a full horde of tougher zombies and its boss again. Before that every world is in round 1, the
/// first play, and nothing here changes the game.
struct RematchRound {
    /// The first play of a world.
    static constexpr int kFirstPlay = 1;
    /// The round a world is in when the end game opens.
    static constexpr int kFirstRematch = 2;
    /// Highest round taken from the save: far beyond what play reaches.
    static constexpr int kMaxRound = 100000;
    /// Highest sharper-saws level taken from the save.
    static constexpr int kMaxSawPower = 100000;

    /// True once every boss world is cleared: `levelsUnlocked` at or past `maxLevels`.
    static bool Open(int levelsUnlocked, int maxLevels) { return maxLevels > 0 && levelsUnlocked >= maxLevels; }
    /// The round `world` is in: kFirstPlay before the end game, else its saved round.
    static int Of(int world, int levelsUnlocked, int maxLevels);
    /// The saved round of `world`, kFirstRematch when absent; a value of another type or out of
    /// 2..kMaxRound reads as kFirstRematch or the top, and `problem` (when given) says what was wrong.
    static int Saved(int world, std::string* problem = nullptr);
    /// Rewrites a damaged saved round with what it reads as, with one log line naming `owner`. True
    /// when something was repaired.
    static bool Repair(int world, const std::string& owner);
    /// `world`'s round `beaten` was won: saves the next round (once; a second call for the same
    /// round changes nothing). Returns the round saved.
    static int Advance(int world, int beaten);

    /// The sharper-saws level bought, 0 when absent; out of 0..kMaxSawPower or of another type reads
    /// as 0 or the top.
    static int SawPowerLevel();
    /// As Repair, for the sharper-saws level.
    static bool RepairSawPower(const std::string& owner);
};

}  // namespace korvex
