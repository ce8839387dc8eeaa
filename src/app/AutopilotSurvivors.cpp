/*
 * Picks a survivor stand worth a detour and answers the choice screen once it is up. StandToVisit
 * works from a list of stands that is rebuilt only every few seconds, but checks the state of each
 * stand on every call, so one that has changed since the search is passed over. Distances are
 * measured on the ground plane, ignoring height.
 */
#include "app/AutopilotSurvivors.h"

#include <algorithm>

#include "app/DriverPress.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "survivors/SurvivorStandController.h"

namespace korvex {

namespace {
constexpr double kLookAroundSeconds = 5.0;  // a new level brings new stands; a name search walks every object
}  // namespace

void AutopilotSurvivors::FindStands() {
    // The starting value of lookedAt lies far in the past, so the first call searches at once.
    if (Time::TimeSinceStart() - lookedAt < kLookAroundSeconds) return;
    lookedAt = Time::TimeSinceStart();
    stands.clear();
    for (GameObject* object : Engine::Get().Objects())
        if (auto* stand = object->GetComponent<SurvivorStandController>(); stand && object->ActiveInHierarchy())
            stands.push_back(stand);
}

std::optional<glm::vec3> AutopilotSurvivors::StandToVisit(const glm::vec3& car,
                                                          const std::optional<glm::vec3>& nextZombie) {
    FindStands();
    std::optional<glm::vec3> best;
    // This is the distance a stand must beat. With the default tuning, a zombie 50 metres away
    // sets it to 85, so a stand at 80 is taken; a zombie at 100 would give 135, but the limit
    // stays at 120.
    float bestDistance = noticeDistance;
    if (nextZombie)
        bestDistance = std::min(bestDistance, glm::length(glm::vec2(nextZombie->x - car.x, nextZombie->z - car.z)) + detourMetres);
    for (const Ref<SurvivorStandController>& ref : stands) {
        SurvivorStandController* stand = ref.Get();
        // A stand whose survivor is gone or chosen shows no one waiting.
        if (!stand || stand->choiceMade || !stand->survivor || !stand->gameObject().ActiveInHierarchy()) continue;
        const glm::vec3 at = stand->transform().Position();
        const float distance = glm::length(glm::vec2(at.x - car.x, at.z - car.z));
        // The limit shrinks with each match, so the nearest stand wins, and of two equally near
        // the first in the list.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    return best;
}

bool AutopilotSurvivors::PressSave() const {
    GameObject* root = GameObject::Find("Survivor Choice Screen");
    Transform* panel = root ? root->transform.Find("Panel") : nullptr;
    UiScreen* screen = panel ? panel->gameObject().GetComponent<UiScreen>() : nullptr;
    if (!screen || !screen->IsInteractable() || screen->IsTransitioning()) return false;
    for (UiButton* button : panel->gameObject().GetComponentsInChildren<UiButton>())
        if (button->gameObject().Name() == "Save" && button->Interactable()) {
            DriverPress(*button);
            return true;
        }
    return false;
}

}  // namespace korvex
