/*
 * Fills the hub's box with as many survivors as the clamped saved count allows, and keeps a
 * reference to each so that ClearAllSurvivors can destroy them. Spawning appends to that list
 * without emptying it, so calling it twice with no clear between adds a second crowd.
 */
#include "survivors/SpawnSurvivors.h"

#include <algorithm>
#include <string>

#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "survivors/SurvivorController.h"

namespace korvex {

void SpawnSurvivors::SpawnSurvivorsNow() {
    if (survivor.empty() || !hubBoxColl) return;
    const int saved = KeyValueStore::Instance().GetInt(SaveKeys::kSurvivorsSaved);
    // A stored -3 places nobody and a stored 500 places 200; the store itself is not corrected.
    const int count = std::clamp(saved, 0, kMaxSurvivorsInHub);
    if (count != saved)
        Log::Write("SpawnSurvivors: stored \"Survivors Saved\" " + std::to_string(saved) + " is out of 0.." +
                   std::to_string(kMaxSurvivorsInHub) + "; placing " + std::to_string(count));
    const Aabb bounds = hubBoxColl->Bounds();
    TemplateRegistry& templates = Engine::Get().Templates();
    for (int i = 0; i < count; ++i) {
        // The index wraps around the template list: three templates are used in the order 0, 1, 2,
        // 0.
        GameObject* made = templates.Instantiate(survivor[static_cast<size_t>(i) % survivor.size()]);
        if (!made) return;  // the registry has logged the missing template
        // Starts from the made object's own position so that its height is kept; only x and z are
        // drawn.
        glm::vec3 at = made->transform.Position();
        at.x = Random::Range(bounds.min.x, bounds.max.x);
        at.z = Random::Range(bounds.min.z, bounds.max.z);
        made->transform.SetPosition(at);
        if (auto* controller = made->GetComponent<SurvivorController>()) controller->PutInHub();
        survivors.push_back(made);
    }
}

void SpawnSurvivors::ClearAllSurvivors() {
    for (const Ref<GameObject>& made : survivors)
        if (GameObject* alive = made.Get(); alive && !alive->IsBeingDestroyed()) Destroy(alive);
    survivors.clear();
}

void SpawnSurvivors::RequiredReferences(ReferenceCheck& check) const {
    check.RequireTemplates("survivor", survivor);
    check.Require("hubBoxColl", hubBoxColl);
}

}  // namespace korvex
