#pragma once
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <string>

#include "content/GameCells.h"
#include "levels/NearestCrowdPointer.h"
#include "levels/VehicleRoutes.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"
#include "ui/TutorialTarget.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {

/// Drives a new player's first trip through the joystick, as a person does: out along the crowd
/// pointer to the first crowd, a while of fighting there (weaving, full stick), and home to the
/// bank when the time is up or the fuel pointer shows. It reads every panel for a human moment
/// before tapping it, saves survivors, and goes on from the lose screen. Records the figures.
class HandDriver : public Component {
public:
    enum class Phase { Out, Fight, Home, Parked };

    // Tuning
    float readSeconds = 1.2f;   // real seconds a panel is read before the tap
    float fightSeconds = 40.0f; // game seconds spent at the crowd
    float wobble = 0.3f;        // radians of the weave about the straight line
    float crowdReach = 12.0f;   // metres from a zombie at which the crowd counts as reached

    // Figures of the trip (tank 1 = full; -1 = not reached)
    struct Figures {
        float secondsToCrowd = -1.0f, tankAtCrowd = -1.0f;
        float secondsLeaving = -1.0f, tankLeaving = -1.0f;
        float secondsHome = -1.0f, tankHome = -1.0f;
        float tankWhenLow = -1.0f, secondsWhenLow = -1.0f;
        int billsHome = -1;
        int ranDry = 0;
        bool stashStep = false, upgradeStep = false;
    } figures;
    Phase phase = Phase::Out;
    /// Called with a panel's name once it has been read, before the tap.
    std::function<void(const std::string&)> onPanel;

    void Update() override {
        KorvexController* vehicle = KorvexController::instance;
        if (!vehicle || GameCells::Get().gameCurrentlyLoading.Value()) return;
        if (tapUp) {
            Input::Get().InjectPointer(false, tapAt);
            tapUp = false;
        }
        if (HandlePanel()) return;
        clock += Time::DeltaTime();
        const glm::vec3 car = vehicle->transform().Position();
        GameCells& cells = GameCells::Get();
        if (cells.lowOnGas.Value() && figures.tankWhenLow < 0.0f) {
            figures.tankWhenLow = vehicle->gasFillAmount;
            figures.secondsWhenLow = clock;
        }
        std::optional<glm::vec3> goal;
        switch (phase) {
            case Phase::Out:
                if (auto zombie = NearestZombie(car); zombie && Flat(*zombie, car) < crowdReach) {
                    phase = Phase::Fight;
                    figures.secondsToCrowd = clock;
                    figures.tankAtCrowd = vehicle->gasFillAmount;
                    fightStart = clock;
                }
                goal = CrowdTarget();
                break;
            case Phase::Fight:
                if (clock - fightStart > fightSeconds || cells.lowOnGas.Value()) {
                    phase = Phase::Home;
                    figures.secondsLeaving = clock;
                    figures.tankLeaving = vehicle->gasFillAmount;
                }
                goal = NearestZombie(car);
                break;
            case Phase::Home:
                goal = BankPad();
                if (cells.inHubArea.Value() && figures.billsHome < 0) figures.billsHome = vehicle->StackedCashCount();
                if (goal && Flat(*goal, car) < 1.5f) {
                    phase = Phase::Parked;
                    figures.secondsHome = clock;
                    figures.tankHome = vehicle->gasFillAmount;
                }
                break;
            case Phase::Parked:
                break;
        }
        Input::Get().InjectAxes(goal ? Steer(car, *goal) : glm::vec2(0.0f));
        if (trace && std::floor(clock) != std::floor(clock - Time::DeltaTime()))
            std::printf("t=%.0f phase=%d car=(%.0f,%.0f) tank=%.2f hub=%d bills=%d speed=%.1f\n", clock,
                        static_cast<int>(phase), car.x, car.z, vehicle->gasFillAmount, cells.inHubArea.Value() ? 1 : 0,
                        vehicle->StackedCashCount(), glm::length(vehicle->rb ? vehicle->rb->Velocity() : glm::vec3(0.0f)));
    }
    bool trace = false;
    void OnDisable() override { Input::Get().InjectAxes({0.0f, 0.0f}); }

private:
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    static std::optional<glm::vec3> NearestZombie(const glm::vec3& car) {
        std::optional<glm::vec3> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (GameObject* zombie : GameObject::FindGameObjectsWithTag("Zombie"))
            if (float d = Flat(zombie->transform.Position(), car); zombie->ActiveInHierarchy() && d < bestDistance) {
                bestDistance = d;
                best = zombie->transform.Position();
            }
        return best;
    }
    std::optional<glm::vec3> CrowdTarget() {
        if (!crowdPointer)
            if (GameObject* found = GameObject::Find("Nearest Crowd Pointer"))
                crowdPointer = found->GetComponent<NearestCrowdPointer>();
        return crowdPointer ? crowdPointer->Target() : std::nullopt;
    }
    std::optional<glm::vec3> BankPad() {
        if (!bankPad) bankPad = GameObject::Find("Bank Stash Pad");
        return bankPad ? std::optional<glm::vec3>(bankPad->transform.Position()) : std::nullopt;
    }
    // Out of or into the fenced hub a person heads for the gate: in line with it, then through.
    std::optional<glm::vec3> GateWaypoint(const glm::vec3& car, const glm::vec3& goal) {
        if (!gate) gate = GameObject::Find("Gate");
        if (!gate) return std::nullopt;
        const glm::vec3 at = gate->transform.Position();
        const glm::vec3 out = gate->transform.Forward();
        const float carSide = glm::dot(car - at, out), goalSide = glm::dot(goal - at, out);
        if ((carSide < 0.0f) == (goalSide < 0.0f)) return std::nullopt;
        const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), out);
        const float side = carSide < 0.0f ? -1.0f : 1.0f;
        if (std::abs(glm::dot(car - at, across)) > 2.5f) return at + out * (side * 7.0f);
        return at - out * (side * 7.0f);
    }
    // Full stick along the navigation path, weaving about it; easing off only to park.
    glm::vec2 Steer(const glm::vec3& car, const glm::vec3& goal) {
        glm::vec3 next = goal;
        if (auto gateStep = GateWaypoint(car, goal)) {
            next = *gateStep;
        } else if (NavSurface* surface = NavigationService::Get().Surface()) {
            // The car-width routes, as a person keeps the car off gaps only a zombie fits through.
            NavPath path = VehicleRoutes::instance ? VehicleRoutes::instance->Route(car, goal) : surface->FindPath(car, goal);
            for (const glm::vec3& corner : path.corners)
                if (Flat(corner, car) > 1.5f) {
                    next = corner;
                    break;
                }
        }
        glm::vec2 direction(next.x - car.x, next.z - car.z);
        const float length = glm::length(direction);
        if (length < 1e-3f) return glm::vec2(0.0f);
        direction /= length;
        const bool lining = next != goal && gate && Flat(next, gate->transform.Position()) < 8.0f;
        const float turn = lining || (phase == Phase::Home && Flat(goal, car) < 8.0f) ? 0.0f : wobble * std::sin(clock * 0.9f);
        direction = {direction.x * std::cos(turn) - direction.y * std::sin(turn),
                     direction.x * std::sin(turn) + direction.y * std::cos(turn)};
        const float throttle = phase == Phase::Home ? glm::clamp(Flat(goal, car) / 6.0f, 0.35f, 1.0f) : 1.0f;
        return direction * throttle;
    }

    static UiScreen* ShownScreen(const char* rootName) {
        GameObject* root = GameObject::Find(rootName);
        if (!root) return nullptr;
        UiScreen* screen = root->GetComponentInChildren<UiScreen>(true);
        return screen && screen->IsActiveAndEnabled() && screen->IsShown() ? screen : nullptr;
    }
    static UiButton* ButtonIn(const char* rootName, const char* name) {
        GameObject* root = GameObject::Find(rootName);
        if (!root) return nullptr;
        for (UiButton* button : root->GetComponentsInChildren<UiButton>(true))
            if (button->gameObject().Name() == name) return button;
        return nullptr;
    }
    static GameObject* ShownTutorialPanel() {
        for (GameObject* object : Engine::Get().Objects())
            if (object->GetComponent<TutorialTarget>() && object->ActiveInHierarchy()) return object;
        return nullptr;
    }

    // True while a panel waits for the player (the stick rests meanwhile).
    bool HandlePanel() {
        std::string panel;
        if (GameObject* tutorial = ShownTutorialPanel()) panel = tutorial->Name();
        else if (AdService::Instance().Overlay() == AdOverlay::Interstitial) panel = "Advert Card";
        else if (ShownScreen("Survivor Choice Screen")) panel = "Survivor Choice";
        else if (ShownScreen("Lose Screen")) panel = "Lose Screen";
        if (panel.empty()) {
            readFor = 0.0f;
            return false;
        }
        Input::Get().InjectAxes({0.0f, 0.0f});
        if (panel == "Stash Cash Tutorial") figures.stashStep = true;
        if (panel == "Upgrade Car Tutorial") figures.upgradeStep = true;
        readFor += Time::UnscaledDeltaTime();
        if (readFor < readSeconds) return true;
        readFor = 0.0f;
        if (onPanel) onPanel(panel);
        if (panel == "Survivor Choice") {
            if (UiButton* save = ButtonIn("Survivor Choice Screen", "Save")) save->Click();
        } else if (panel == "Lose Screen") {
            ++figures.ranDry;
            if (UiButton* goOn = ButtonIn("Lose Screen", "Go On")) goOn->Click();
        } else {
            tapAt = UiSystem::Get().ScreenSize() * 0.5f;
            Input::Get().InjectPointer(true, tapAt);
            tapUp = true;
        }
        return true;
    }

    float clock = 0.0f;  // game seconds of play seen by the driver
    float fightStart = 0.0f;
    float readFor = 0.0f;
    bool tapUp = false;
    glm::vec2 tapAt{0.0f};
    Ref<NearestCrowdPointer> crowdPointer;
    Ref<GameObject> bankPad;
    Ref<GameObject> gate;
};

}  // namespace korvex::test
