#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "app/AutopilotBoss.h"
#include "app/AutopilotMissions.h"
#include "app/AutopilotShopping.h"
#include "app/AutopilotTiles.h"
#include "app/AutopilotFuel.h"
#include "app/AutopilotWorldMap.h"
#include "app/AutopilotTutorial.h"
#include "app/AutopilotSurvivors.h"
#include "app/DriveRoute.h"
#include "app/StuckWatch.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BankBuilding;
class GameObject;
class NearestCrowdPointer;
class UiButton;

/// The built-in driver: plays as a player would, through the joystick and the buttons, using only
/// what a player sees (where things are, the fuel gauge, the cash on the car, the screens shown).
/// It hunts the nearest zombies, follows the crowd pointer to the nearest section still holding any
/// when none is awake around it, banks a full stack, refuels when low, shops with its savings, takes
/// the boosts it drives into, buys hub tiles with cash to spare, goes on after a failed run and travels to each world it unlocks. It
/// learns the burn per metre from the gauge, and goes on rather than turning back when no refill
/// could bring it back from the crowd it hunts.
/// Serves the attract mode and the end-to-end tests.
class Autopilot : public Component {
public:
    enum class Goal { Hunt, Bank, Refuel, Shop, Tile, GoOn };

    // Tuning
    float replanInterval = 0.5f;     // seconds between choices of target
    float refuelBelow = 0.3f;        // tank share that sends it to the depot
    float refuelMarginPerMetre = 0.001f;  // more tank share kept per metre to the nearest depot
    float refuelUntil = 0.97f;       // tank share at which it leaves the depot
    float bankAtStackShare = 0.85f;  // share of the stack's capacity that sends it to the bank
    float reactionSeconds = 1.0f;  // a stopped run's screen is read this long before a press

    Goal CurrentGoal() const { return goal; }

    void Update() override;
    void OnDisable() override;

private:
    void Choose(const glm::vec3& car);
    std::optional<glm::vec3> NearestZombie(const glm::vec3& car) const;
    /// Where the HUD's crowd pointer leads: the nearest zombie left, in a culled section or not.
    std::optional<glm::vec3> CrowdPointerTarget();
    std::optional<glm::vec3> NearestOf(const std::vector<glm::vec3>& places, const glm::vec3& car) const;
    glm::vec2 SteerToward(const glm::vec3& car, const glm::vec3& target) const;
    /// Standing in a depot that is still filling the tank, at a bank that is still taking bills, or on
    /// a tile being paid off.
    bool ParkedForVisit();
    void PressOfferedButton();

    Goal goal = Goal::Hunt;
    std::optional<glm::vec3> target;
    Ref<BankBuilding> bank;  // found once per level load: the search walks every object
    Ref<NearestCrowdPointer> crowdPointer;
    float replanTimer = 0.0f;
    DriveRoute route;
    StuckWatch stuck;
    float stoppedFor = 0.0f;  // seconds the current stop has waited for a press
    AutopilotShopping shopping;
    AutopilotTiles tiles;
    AutopilotFuel fuel;
    AutopilotBoss bossFight;
    AutopilotWorldMap worldMap;
    AutopilotTutorial tutorial;
    AutopilotMissions missions;
    AutopilotSurvivors survivors;
};

}  // namespace korvex
