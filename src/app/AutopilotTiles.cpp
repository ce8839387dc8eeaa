/*
 * Keeps at most one visit to a locked tile going. Each call of TileToVisit reads the price tags
 * afresh, then keeps the current visit, ends it, or starts one at the cheapest tile; Paying relies
 * on the visit set there. The call that ends a visit returns nothing, and a pause follows before
 * another can start.
 */
#include "app/AutopilotTiles.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

namespace {

constexpr std::string_view kTilePrefix = "Tile ";

struct ShownTile {
    int price = 0;
    glm::vec3 payZone{0.0f};
};

/// The hub's locked tiles as a player sees them: a price tag over each, its price in numbers.
std::vector<ShownTile> LockedTiles() {
    std::vector<ShownTile> tiles;
    for (GameObject* object : Engine::Get().Objects()) {
        if (!object->ActiveInHierarchy() || object->Name().rfind(kTilePrefix, 0) != 0) continue;
        Transform* tag = object->transform.Find("Price Tag");
        Transform* zone = object->transform.Find("Pay Zone");
        if (!tag || !zone || !tag->gameObject().ActiveInHierarchy()) continue;
        Transform* label = tag->Find("Price");
        const TextLabel* text = label ? label->gameObject().GetComponent<TextLabel>() : nullptr;
        if (!text) continue;
        const std::string& shown = text->Text();
        int price = 0;
        auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), price);
        if (error == std::errc() && end == shown.data() + shown.size() && price > 0)
            tiles.push_back({price, zone->Position()});
    }
    return tiles;
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void AutopilotTiles::EndVisit() {
    visiting.reset();
    visitEndedAt = Time::TimeSinceStart();
}

std::optional<glm::vec3> AutopilotTiles::TileToVisit(int spare, int bank) {
    const std::vector<ShownTile> tiles = LockedTiles();
    if (visiting) {
        bool stillLocked = false;
        // The tile list is rebuilt on every call, so the visited tile is recognised by the
        // position of its pay zone, with 0.1 metres of tolerance. Once its price tag is hidden it
        // drops out of the list and the visit ends.
        for (const ShownTile& tile : tiles) stillLocked = stillLocked || Flat(tile.payZone, *visiting) < 0.1f;
        const bool tooLong = Time::TimeSinceStart() - visitStartedAt > giveUpSeconds;
        if (stillLocked && bank > 0 && !tooLong) return visiting;
        EndVisit();
        return std::nullopt;
    }
    if (Time::TimeSinceStart() - visitEndedAt < leaveSeconds) return std::nullopt;
    const ShownTile* cheapest = nullptr;
    for (const ShownTile& tile : tiles)
        if (!cheapest || tile.price < cheapest->price) cheapest = &tile;
    // With a factor of 2, a tile priced 100 needs 200 spare: 199 starts no visit. This gate
    // applies only at the start; a visit under way goes on while the bank holds anything at all,
    // since paying drains the cash that justified it.
    if (!cheapest || static_cast<float>(spare) < spareFactor * static_cast<float>(cheapest->price)) return std::nullopt;
    visiting = cheapest->payZone;
    visitStartedAt = Time::TimeSinceStart();
    return visiting;
}

bool AutopilotTiles::Paying(const glm::vec3& car, int bank) {
    return visiting && bank > 0 && Flat(car, *visiting) < arriveMetres;
}

}  // namespace korvex
