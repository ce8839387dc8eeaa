#include "app/Autopilot.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/DriverPress.h"
#include "content/GameCells.h"
#include "levels/BankBuilding.h"
#include "levels/NearestCrowdPointer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "vehicle/FuelDepot.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {

/// Where the live members of a listed class stand.
template <class T>
std::vector<glm::vec3> PlacesOf() {
    std::vector<glm::vec3> places;
    for (const T* member : Registry<T>::All()) places.push_back(member->transform().Position());
    return places;
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void Autopilot::OnDisable() { Input::Get().InjectAxes({0.0f, 0.0f}); }

void Autopilot::Update() {
    if (worldMap.Step()) {
        Input::Get().InjectAxes({0.0f, 0.0f});
        return;
    }
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    // A screen waiting for a tap is answered first; the stick rests meanwhile.
    if (tutorial.Update()) {
        Input::Get().InjectAxes({0.0f, 0.0f});
        return;
    }
    missions.Update();
    PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    if (driving && !driving->canWalk) {
        goal = Goal::GoOn;
        Input::Get().InjectAxes({0.0f, 0.0f});
        // An advert covers the screen; a player waits for it to end. Reading takes real time: the
        // screen may pause the game (the survivor choice).
        if (AdService::Instance().Overlay() == AdOverlay::None) stoppedFor += Time::UnscaledDeltaTime();
        // A player reads the screen before pressing; a press that changed nothing is tried again later.
        if (stoppedFor >= reactionSeconds) {
            stoppedFor = 0.0f;
            if (!shopping.PressInOpenShop(GameCells::Get().cashInBank.Value()) && !survivors.PressSave())
                PressOfferedButton();
        }
        return;
    }
    stoppedFor = 0.0f;
    const glm::vec3 car = vehicle->transform().Position();
    fuel.Observe(car, vehicle->gasFillAmount, GameCells::Get().fuelingUp.Value());
    replanTimer -= Time::DeltaTime();
    if (replanTimer <= 0.0f || !target) {
        replanTimer = replanInterval;
        Choose(car);
    }
    // A boss's slam is read the moment the arms go up, not at the next replan.
    if (goal == Goal::Hunt)
        if (auto bossTarget = bossFight.Target(car)) target = bossTarget;
    // Parked in a depot or at the bank, a player lets go of the stick until the visit is done.
    if (ParkedForVisit()) {
        stuck.Reset(car);
        Input::Get().InjectAxes({0.0f, 0.0f});
        return;
    }
    const bool parked = goal != Goal::Hunt && target && Flat(car, *target) < 4.0f;
    if (auto backOff = stuck.Update(car, vehicle->transform().Forward(), parked)) {
        Input::Get().InjectAxes(*backOff);
        return;
    }
    Input::Get().InjectAxes(target ? SteerToward(car, *target) : glm::vec2(0.0f));
}

bool Autopilot::ParkedForVisit() {
    KorvexController* vehicle = KorvexController::instance;
    if (goal == Goal::Refuel) return GameCells::Get().fuelingUp.Value() && vehicle->gasFillAmount < refuelUntil;
    if (goal == Goal::Tile) return tiles.Paying(vehicle->transform().Position(), GameCells::Get().cashInBank.Value());
    if (goal != Goal::Bank || vehicle->StackedCashCount() == 0) return false;
    if (!bank && !Registry<BankBuilding>::All().empty()) bank = Registry<BankBuilding>::All().front();
    return bank && bank->stashingCash;
}

void Autopilot::Choose(const glm::vec3& car) {
    KorvexController* vehicle = KorvexController::instance;
    route.LookUpGate();
    GameCells& cells = GameCells::Get();
    const float tank = vehicle->gasFillAmount;
    const int capacity = std::max(1, vehicle->StackCapacity());
    const int carried = vehicle->StackedCashCount();  // the bills a player sees on the car

    // A player heads for the pump with enough left for the way there: the farther it is, the sooner;
    // but not away from a hunt that no tank could bring it back from.
    if (auto depot = NearestOf(PlacesOf<FuelDepot>(), car)) {
        const float leaveAt = fuel.LeaveAt(refuelBelow, refuelMarginPerMetre, Flat(*depot, car));
        const bool refillCannotHelp =
            goal == Goal::Hunt && target && fuel.BeyondReach(refuelUntil, refuelBelow, Flat(*target, *depot));
        if (goal == Goal::Refuel ? tank < refuelUntil : tank < leaveAt && !refillCannotHelp) {
            goal = Goal::Refuel;
            target = depot;
            return;
        }
    }
    const bool full = cells.moneyFull.Value() || carried >= capacity * bankAtStackShare;
    if ((goal == Goal::Bank && carried > 0) || full) {
        if (auto bank = NearestOf(PlacesOf<BankBuilding>(), car)) {
            goal = Goal::Bank;
            target = bank;
            return;
        }
    }
    // Once the weapons are bought, a tile the spare cash covers well is bought on the way; the shops
    // get what is left.
    const int bank = cells.cashInBank.Value();
    if (auto tile = tiles.TileToVisit(shopping.WeaponsOwned() ? shopping.Spare(bank) : 0, bank)) {
        goal = Goal::Tile;
        target = tile;
        return;
    }
    // Shops open only to an empty stack.
    if (auto pad = carried == 0 ? shopping.PadToVisit(cells.cashInBank.Value()) : std::nullopt) {
        goal = Goal::Shop;
        target = pad;
        return;
    }
    goal = Goal::Hunt;
    if (bossFight.Fighting()) {
        target = bossFight.Target(car);
        return;
    }
    // With no zombie awake nearby, a player follows the crowd pointer to the next section.
    target = NearestZombie(car);
    if (auto stand = survivors.StandToVisit(car, target)) target = stand;
    if (!target) target = CrowdPointerTarget();
}

std::optional<glm::vec3> Autopilot::NearestOf(const std::vector<glm::vec3>& places, const glm::vec3& car) const {
    std::optional<glm::vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& place : places)
        if (float d = Flat(place, car); d < bestDistance) {
            bestDistance = d;
            best = place;
        }
    return best;
}

std::optional<glm::vec3> Autopilot::NearestZombie(const glm::vec3& car) const {
    std::vector<glm::vec3> zombies;
    for (GameObject* zombie : GameObject::FindGameObjectsWithTag("Zombie")) zombies.push_back(zombie->transform.Position());
    return NearestOf(zombies, car);
}

std::optional<glm::vec3> Autopilot::CrowdPointerTarget() {
    // Looked up once per level load, like the gate.
    if (!crowdPointer)
        if (GameObject* found = GameObject::Find("Nearest Crowd Pointer"))
            crowdPointer = found->GetComponent<NearestCrowdPointer>();
    return crowdPointer ? crowdPointer->Target() : std::nullopt;
}

// The joystick points the way to go; around obstacles it follows the navigation path's corners.
glm::vec2 Autopilot::SteerToward(const glm::vec3& car, const glm::vec3& goalPoint) const {
    const glm::vec3 next = route.NextPoint(car, goalPoint);
    glm::vec2 direction(next.x - car.x, next.z - car.z);
    float length = glm::length(direction);
    // Ease off when arriving at a depot or the bank, so it parks instead of circling.
    float throttle = goal == Goal::Hunt ? 1.0f : std::clamp(length / 6.0f, 0.35f, 1.0f);
    return length > 1e-3f ? direction / length * throttle : glm::vec2(0.0f);
}

// With driving stopped a screen waits for the player: the lose screen's "Go On", or a boost pickup's
// offer, taken for free or for a video as a player keen on boosts would.
void Autopilot::PressOfferedButton() {
    for (GameObject* object : Engine::Get().Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        const std::string& name = object->Name();
        if (name != "Go On" && name != "Collect" && name != "Watch Video") continue;
        if (UiButton* button = object->GetComponent<UiButton>(); button && button->Interactable()) {
            DriverPress(*button);
            return;
        }
    }
}

}  // namespace korvex
