#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "app/AutopilotBoss.h"
#include "app/AutopilotMissions.h"
#include "app/AutopilotShopping.h"
#include "app/AutopilotSurvivors.h"
#include "app/AutopilotTutorial.h"
#include "app/AutopilotWorldMap.h"
#include "app/DriveRoute.h"
#include "app/PlayerBotScreens.h"
#include "app/StuckWatch.h"
#include "app/WanderingStick.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BankBuilding;
class LevelManager;
class NearestCrowdPointer;

/// A driver that plays the way a person does, through the same joystick and buttons as the autopilot:
/// its drag wanders off the way (so it grazes what it passes), it heads home with whatever it carries
/// after a trip of its own length or with a full stack, it looks at the fuel gauge only now and then
/// and with a threshold of the moment (so it sometimes runs dry and goes on), it reads every screen
/// for a human time before tapping, looks into a shop now and then after banking and buys what it
/// can afford, and follows the tutorial's prompts. Every choice draws on the seeded random source,
/// so a seed gives the same game. It remembers nothing across a load of the game scene: what it
/// knows starts afresh with each one, as after a relaunch.
class PlayerBot : public Component {
public:
    enum class Goal { Hunt, Bank, Refuel, Shop };

    static inline PlayerBot* instance = nullptr;

    // Tuning
    float replanSeconds = 0.6f;    // seconds between looks at the screen for where to go
    float sightMetres = 40.0f;     // zombies farther than this are off the screen: the crowd pointer leads
    float tripMinSeconds = 25.0f;  // a trip hunts this long or longer (drawn per trip) before it heads
    float tripMaxSeconds = 90.0f;  // home with what it carries; a full stack sends it home at once
    float glanceMinSeconds = 3.0f;   // seconds between two looks at the fuel gauge, drawn per look
    float glanceMaxSeconds = 12.0f;
    float refuelBelowMin = 0.08f;  // tank share (0..1) that sends it to the pump, drawn per trip
    float refuelBelowMax = 0.3f;
    float refuelToMin = 0.6f;      // tank share at which it drives off the pump, drawn per visit
    float refuelToMax = 0.95f;
    float homeMetres = 40.0f;     // a bank this near the pump it filled up at is home: it banks there too
    float topUpAtHomeBelow = 0.5f;  // tank share under which it tops up after banking, the pump being near
    float shopChance = 0.6f;        // 0..1: chance after banking that it looks into a shop worth a look
    float shopGiveUpSeconds = 30.0f;  // seconds it tries to reach a shop's pad before hunting again
    float carefulMetres = 8.0f;   // nearer a stop than this the drag strays less and eases off
    float easeMinThrottle = 0.35f;  // slowest stick (0..1) when easing onto a stop
    float parkedMetres = 4.0f;    // this near a stop, standing still is meant

    Goal CurrentGoal() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;

private:
    /// All the driver knows; made afresh for each loaded game scene.
    struct Play {
        Goal goal = Goal::Hunt;
        std::optional<glm::vec3> target;
        float replanLeft = 0.0f;
        float goalFor = 0.0f;        // seconds since the goal was taken
        float tripLeft = 0.0f;       // seconds of hunting left on this trip
        float glanceLeft = 0.0f;     // seconds to the next look at the fuel gauge
        float refuelBelow = 0.0f;    // this trip's tank share that sends it to the pump
        float refuelTo = 1.0f;       // this visit's tank share at which it leaves the pump
        bool readingTutorial = false;
        bool toppingUpAtHome = false;  // refuelling on the way out of the bank: a shop may come next
        int shopVisitsBefore = 0;      // shop screens answered before the drive to the chosen pad
        Ref<BankBuilding> bank;      // the bank last driven to
        Ref<NearestCrowdPointer> crowdPointer;
        WanderingStick stick;
        DriveRoute route;
        StuckWatch stuck;
        AutopilotBoss bossFight;
        // The screens it answers
        PlayerBotScreens screens;
        AutopilotTutorial tutorial;
        AutopilotWorldMap worldMap;
        AutopilotMissions missions;
        AutopilotShopping shopping;
        AutopilotSurvivors survivors;
    };

    void StartPlay();
    void Choose(const glm::vec3& car);
    void StartTrip();
    void SetGoal(Goal next, std::optional<glm::vec3> where);
    void AfterBanking(float tank);
    /// Now and then drives to a shop worth a look; else sets off on a new trip.
    void LookIntoAShop();
    void Hunt(const glm::vec3& car);
    std::optional<glm::vec3> ZombieInSight(const glm::vec3& car) const;
    std::optional<glm::vec3> NearestDepot(const glm::vec3& car) const;
    std::optional<glm::vec3> NearestBank(const glm::vec3& car);
    bool WaitingAtStop() const;
    glm::vec2 Steer(const glm::vec3& car, const glm::vec3& goalPoint, float dt);
    void Rest();

    std::unique_ptr<Play> play;
    Ref<LevelManager> scene;  // the level manager of the game scene `play` belongs to
};

}  // namespace korvex
