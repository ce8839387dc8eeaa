#include "app/PlayerBot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "content/GameCells.h"
#include "levels/BankBuilding.h"
#include "levels/LevelManager.h"
#include "levels/NearestCrowdPointer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "app/DriverRandom.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "vehicle/FuelDepot.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The nearest shown object carrying a `T`, and its distance from `car`.
template <typename T>
T* NearestWith(const glm::vec3& car) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* object : Engine::Get().Objects()) {
        T* found = object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
        if (!found) continue;
        if (const float d = Flat(object->transform.Position(), car); d < bestDistance) best = found, bestDistance = d;
    }
    return best;
}

}  // namespace

PlayerBot::Goal PlayerBot::CurrentGoal() const { return play ? play->goal : Goal::Hunt; }

void PlayerBot::Awake() { instance = this; }

void PlayerBot::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerBot::OnDisable() { Input::Get().InjectAxes({0.0f, 0.0f}); }

void PlayerBot::StartPlay() {
    play = std::make_unique<Play>();
    scene = Ref<LevelManager>(LevelManager::instance);
    // A player keeps no saved plan: it shops as things become affordable, never saving up.
    play->shopping.upgradesBeforeSaving = std::numeric_limits<int>::max();
    play->tutorial.readSeconds = play->screens.DrawReadSeconds();
    play->worldMap.reactionSeconds = play->screens.DrawReadSeconds();
    StartTrip();
}

void PlayerBot::Update() {
    if (!play || scene.Get() != LevelManager::instance) StartPlay();
    Play& p = *play;
    if (p.worldMap.Step()) return Rest();
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    // A tutorial prompt or the offline earnings wait for a tap; each new one is read for its own time.
    if (p.tutorial.Update()) {
        p.readingTutorial = true;
        return Rest();
    }
    if (p.readingTutorial) p.tutorial.readSeconds = p.screens.DrawReadSeconds();
    p.readingTutorial = false;
    p.missions.Update();
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    if (driving && !driving->canWalk) {
        Rest();
        p.screens.Answer(p.shopping, p.survivors, GameCells::Get().cashInBank.Value());
        return;
    }
    p.screens.Drop();
    const float dt = Time::DeltaTime();
    const glm::vec3 car = vehicle->transform().Position();
    p.goalFor += dt;
    p.tripLeft -= dt;
    p.glanceLeft -= dt;
    p.replanLeft -= dt;
    if (p.replanLeft <= 0.0f || !p.target) {
        p.replanLeft = replanSeconds;
        Choose(car);
    }
    if (p.goal == Goal::Hunt)
        if (auto bossTarget = p.bossFight.Target(car)) p.target = bossTarget;
    if (WaitingAtStop()) {
        p.stuck.Reset(car);
        return Rest();
    }
    const bool nearStop = p.goal != Goal::Hunt && p.target && Flat(car, *p.target) < parkedMetres;
    if (auto backOff = p.stuck.Update(car, vehicle->transform().Forward(), nearStop)) {
        Input::Get().InjectAxes(p.stick.Drag(*backOff, dt, 0.0f));
        return;
    }
    Input::Get().InjectAxes(p.target ? Steer(car, *p.target, dt) : p.stick.Drag(glm::vec2(0.0f), dt));
}

void PlayerBot::Rest() {
    Input::Get().InjectAxes({0.0f, 0.0f});
    if (play) play->stick.Lift();
}

void PlayerBot::SetGoal(Goal next, std::optional<glm::vec3> where) {
    if (next != play->goal) play->goalFor = 0.0f;
    play->goal = next;
    play->target = where;
}

void PlayerBot::StartTrip() {
    SetGoal(Goal::Hunt, std::nullopt);
    play->tripLeft = DriverRandom::Range(tripMinSeconds, tripMaxSeconds);
    play->refuelBelow = DriverRandom::Range(refuelBelowMin, refuelBelowMax);
}

void PlayerBot::Choose(const glm::vec3& car) {
    Play& p = *play;
    p.route.LookUpGate();
    const KorvexController* vehicle = KorvexController::instance;
    const float tank = vehicle->gasFillAmount;
    const int carried = vehicle->StackedCashCount();
    GameCells& cells = GameCells::Get();
    switch (p.goal) {
        case Goal::Refuel:
            if (tank < p.refuelTo)
                if (auto depot = NearestDepot(car)) return SetGoal(Goal::Refuel, depot);
            if (std::exchange(p.toppingUpAtHome, false)) return LookIntoAShop();
            // Filled up at home with bills on the car: the bank is a short drive.
            if (carried > 0)
                if (auto bank = NearestBank(car); bank && Flat(*bank, car) < homeMetres) return SetGoal(Goal::Bank, bank);
            return StartTrip();
        case Goal::Bank:
            if (carried > 0)
                if (auto bank = NearestBank(car)) return SetGoal(Goal::Bank, bank);
            return AfterBanking(tank);
        case Goal::Shop:
            // Bills picked up on the way close the shops: a player banks them first.
            if (carried > 0)
                if (auto bank = NearestBank(car)) return SetGoal(Goal::Bank, bank);
            // Another shop's pad crossed on the way opens that shop; the trip ends at the pad it chose.
            if (p.goalFor < shopGiveUpSeconds && p.target &&
                !(Flat(car, *p.target) < parkedMetres && p.screens.ShopVisits() > p.shopVisitsBefore))
                return;
            return StartTrip();
        case Goal::Hunt:
            break;
    }
    // The gauge is looked at now and then, against a threshold of the trip: no margin for the way back.
    if (p.glanceLeft <= 0.0f) {
        p.glanceLeft = DriverRandom::Range(glanceMinSeconds, glanceMaxSeconds);
        if (tank < p.refuelBelow)
            if (auto depot = NearestDepot(car)) {
                p.refuelTo = DriverRandom::Range(refuelToMin, refuelToMax);
                return SetGoal(Goal::Refuel, depot);
            }
    }
    if (carried > 0 && (p.tripLeft <= 0.0f || cells.moneyFull.Value()))
        if (auto bank = NearestBank(car)) return SetGoal(Goal::Bank, bank);
    Hunt(car);
}

// Home with an empty stack: the pump is near, and a shop is worth a look now and then.
void PlayerBot::AfterBanking(float tank) {
    const glm::vec3 car = KorvexController::instance->transform().Position();
    if (tank < topUpAtHomeBelow)
        if (auto depot = NearestDepot(car)) {
            play->refuelTo = DriverRandom::Range(refuelToMin, refuelToMax);
            play->toppingUpAtHome = true;
            return SetGoal(Goal::Refuel, depot);
        }
    LookIntoAShop();
}

void PlayerBot::LookIntoAShop() {
    if (DriverRandom::Value() < shopChance)
        if (auto pad = play->shopping.PadToVisit(GameCells::Get().cashInBank.Value())) {
            play->shopVisitsBefore = play->screens.ShopVisits();
            return SetGoal(Goal::Shop, pad);
        }
    StartTrip();
}

void PlayerBot::Hunt(const glm::vec3& car) {
    Play& p = *play;
    if (p.bossFight.Fighting()) return SetGoal(Goal::Hunt, p.bossFight.Target(car));
    std::optional<glm::vec3> next = ZombieInSight(car);
    if (auto stand = p.survivors.StandToVisit(car, next)) next = stand;
    if (!next) {
        // Looked up once per level load: a name search walks every object.
        if (!p.crowdPointer)
            if (GameObject* found = GameObject::Find("Nearest Crowd Pointer"))
                p.crowdPointer = found->GetComponent<NearestCrowdPointer>();
        if (NearestCrowdPointer* pointer = p.crowdPointer.Get()) next = pointer->Target();
    }
    SetGoal(Goal::Hunt, next);
}

std::optional<glm::vec3> PlayerBot::ZombieInSight(const glm::vec3& car) const {
    std::optional<glm::vec3> best;
    float bestDistance = sightMetres;
    for (GameObject* zombie : GameObject::FindGameObjectsWithTag("Zombie"))
        if (const float d = Flat(zombie->transform.Position(), car); d < bestDistance) {
            bestDistance = d;
            best = zombie->transform.Position();
        }
    return best;
}

std::optional<glm::vec3> PlayerBot::NearestDepot(const glm::vec3& car) const {
    if (FuelDepot* depot = NearestWith<FuelDepot>(car)) return depot->transform().Position();
    return std::nullopt;
}

std::optional<glm::vec3> PlayerBot::NearestBank(const glm::vec3& car) {
    BankBuilding* bank = NearestWith<BankBuilding>(car);
    play->bank = Ref<BankBuilding>(bank);
    if (bank) return bank->transform().Position();
    return std::nullopt;
}

// Parked at the pump that is filling the tank, or at the bank that is taking the bills: stick let go.
bool PlayerBot::WaitingAtStop() const {
    const Play& p = *play;
    const KorvexController* vehicle = KorvexController::instance;
    if (p.goal == Goal::Refuel) return GameCells::Get().fuelingUp.Value() && vehicle->gasFillAmount < p.refuelTo;
    const BankBuilding* bank = p.bank.Get();
    return p.goal == Goal::Bank && vehicle->StackedCashCount() > 0 && bank && bank->stashingCash;
}

glm::vec2 PlayerBot::Steer(const glm::vec3& car, const glm::vec3& goalPoint, float dt) {
    Play& p = *play;
    const glm::vec3 next = p.route.NextPoint(car, goalPoint);
    glm::vec2 way(next.x - car.x, next.z - car.z);
    const float length = glm::length(way);
    if (length < 1e-3f) return p.stick.Drag(glm::vec2(0.0f), dt);
    // Close to a stop a person aims with care and eases off; after zombies it keeps the stick down.
    const float closeness = std::clamp(Flat(car, goalPoint) / carefulMetres, 0.0f, 1.0f);
    const float reach = p.goal == Goal::Hunt ? 1.0f : std::max(closeness, easeMinThrottle);
    return p.stick.Drag(way / length * reach, dt, closeness);
}

}  // namespace korvex
