#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace korvex {

/// How the autopilot buys the hub's tiles, as a player does: it reads the price tags floating over
/// the tiles still locked and, once the bank holds cash to spare beyond a tag's price, drives onto
/// that tile's pay zone and waits there, the stick let go, while the bank pays the tile off.
class AutopilotTiles {
public:
    // Tuning
    float spareFactor = 2.0f;     // the spare cash must be at least this many times the price shown
    float leaveSeconds = 20.0f;   // after a visit, game seconds before it looks at the tiles again
    float arriveMetres = 1.5f;    // from the pay zone's middle, where it counts as standing on it
    float giveUpSeconds = 30.0f;  // a visit that buys nothing in this long ends

    /// The pay zone to drive to with `spare` cash free for tiles (and `bank` in all), if any: the
    /// tile being visited while it is still locked and the bank can still pay, else the cheapest
    /// shown price the spare cash covers `spareFactor` times.
    std::optional<glm::vec3> TileToVisit(int spare, int bank);
    /// Standing on the visited tile's pay zone while it is being paid off.
    bool Paying(const glm::vec3& car, int bank);

private:
    /// The visit is over: it looks at the tiles again after `leaveSeconds`.
    void EndVisit();

    std::optional<glm::vec3> visiting;  // the pay zone of the tile being bought
    double visitStartedAt = 0.0;
    double visitEndedAt = -1.0e9;
};

}  // namespace korvex
