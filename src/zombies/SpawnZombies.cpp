/*
 * Populates one area as soon as the spawner awakes. The floor area times the density gives a
 * budget, which sets the number of regular zombies; two random draws then decide on a fat zombie
 * and a charger. Every kind is created through SpawnOne, which counts successes in spawnedCount,
 * and the increase is added to the level's total at the end. Special zombies take their level from
 * the regular template, read once from a short-lived inactive instance.
 */
#include "zombies/SpawnZombies.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "zombies/ZombieController.h"

namespace korvex {

namespace {

glm::vec3 RandomFloorPoint(const glm::vec3& minimum, const glm::vec3& maximum) {
    const float x = Random::Range(minimum.x, maximum.x);
    const float z = Random::Range(minimum.z, maximum.z);
    // World height 0, whatever the box's height.
    return {x, 0.0f, z};
}

bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }

}  // namespace

void SpawnZombies::Awake() { SpawnZombiesNow(); }

// An area of 10 at density 0.25 gives 2.5 and so 2, while an area of 14 gives 3.5 and so 4.
int SpawnZombies::Budget(float area, float density) {
    // lrint rounds to nearest with ties to even under the default rounding mode.
    return static_cast<int>(std::lrint(area * density));
}

void SpawnZombies::SpawnZombiesNow() {
    if (!boxColl) {
        Log::Write("SpawnZombies \"" + gameObject().Name() + "\" has no spawn box; it spawns nothing");
        return;
    }
    const Aabb bounds = boxColl->Bounds();
    const glm::vec3 size = bounds.Size();
    // Despite its name this is a floor area; the box's height plays no part.
    volume = size.x * size.z;
    amountToSpawn = Budget(volume, populationDensity);

    // Both draws are made before the cells are looked at, so the number of draws taken here does
    // not depend on which special zombies are allowed.
    const int fatDraw = Random::Range(0, kDrawRange);
    const int chargerDraw = Random::Range(0, kDrawRange);

    // Doubling comes after rounding and before the one is taken off: a budget of 5 becomes 10 and
    // creates 9 regular zombies, not 8.
    if (IsOn(spawnDoubleZombie)) amountToSpawn *= 2;

    // spawnedCount accumulates over calls, so the total must receive only this call's increase.
    const int before = spawnedCount;
    // A budget of 0 or 1 creates no regular zombies, but the special draws below still apply.
    if (amountToSpawn > 1) {
        if (!Engine::Get().Templates().Exists(zombie)) {
            Log::Write("SpawnZombies \"" + gameObject().Name() + "\": zombie template \"" + zombie +
                       "\" does not exist; no zombies spawned");
        } else {
            for (int i = 0; i < amountToSpawn - 1; ++i) SpawnOne(zombie, bounds.min, bounds.max);
        }
    }
    if (fatDraw >= kFatDrawFrom && IsOn(spawnFatZombie)) SpawnFat(bounds.min, bounds.max);
    // A missing level cell counts as the first world, which keeps chargers out.
    const bool firstWorld = !currentLevel || currentLevel->Value() == 0;
    if (chargerDraw > kChargerDrawAbove && IsOn(spawnChargerZombie) && !firstWorld)
        SpawnCharger(bounds.min, bounds.max);

    // Fat zombies and chargers are included, and failed instantiations are not. The cell is left
    // untouched when nothing was created.
    if (totalAmountOfZombiesInLevel && spawnedCount > before)
        totalAmountOfZombiesInLevel->Add(spawnedCount - before);
}

GameObject* SpawnZombies::SpawnOne(const std::string& path, const glm::vec3& minimum,
                                   const glm::vec3& maximum) {
    // Without a container the zombies are parented to the spawner itself.
    Transform* parent = zombieContainer ? &zombieContainer->transform : &transform();
    const glm::vec3 point = RandomFloorPoint(minimum, maximum);
    GameObject* spawned =
        Engine::Get().Templates().Instantiate(path, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (spawned) ++spawnedCount;
    return spawned;
}

bool SpawnZombies::SpecialTemplateExists(const std::string& path) {
    if (Engine::Get().Templates().Exists(path)) return true;
    Log::Write("SpawnZombies \"" + gameObject().Name() + "\": special zombie template \"" + path +
               "\" does not exist; skipped");
    return false;
}

void SpawnZombies::SpawnFat(const glm::vec3& minimum, const glm::vec3& maximum) {
    // An empty path is a valid way to have no fat zombie and stays silent; a path that is not
    // registered gets a log line.
    if (bigZombie.empty() || !SpecialTemplateExists(bigZombie)) return;  // none authored, or missing
    GameObject* fat = SpawnOne(bigZombie, minimum, maximum);
    if (!fat) return;
    const TemplateFacts& facts = RegularTemplateFacts();
    // FatZombieController derives its name and health from zombieLevel during set-up, so the level
    // must be written before that set-up runs.
    if (auto* controller = fat->GetComponent<ZombieController>()) controller->zombieLevel = facts.zombieLevel;
    auto* body = fat->GetComponentInChildren<SkinnedMeshRenderer>(true);
    // The fat zombie wears the regular zombie's material; if the template offered none, it keeps
    // its own.
    if (body && facts.bodyMaterial) body->SetSharedMaterial(facts.bodyMaterial);
}

void SpawnZombies::SpawnCharger(const glm::vec3& minimum, const glm::vec3& maximum) {
    if (chargerZombie.empty() || !SpecialTemplateExists(chargerZombie)) return;  // none authored, or missing
    GameObject* charger = SpawnOne(chargerZombie, minimum, maximum);
    if (!charger) return;
    // Only the level is copied here; unlike the fat zombie, the charger keeps its own body
    // material.
    if (auto* controller = charger->GetComponent<ZombieController>())
        controller->zombieLevel = RegularTemplateFacts().zombieLevel;
}

const SpawnZombies::TemplateFacts& SpawnZombies::RegularTemplateFacts() {
    if (regularFactsRead) return regularFacts;
    // Set before the template is checked, so a missing template is remembered too: later calls
    // return level 0 and no material without trying again.
    regularFactsRead = true;
    TemplateRegistry& templates = Engine::Get().Templates();
    if (!templates.Exists(zombie)) return regularFacts;
    // Built under a switched-off holder, the instance never wakes: its set-up has not replaced
    // the authored material with its own copy, and it is gone again before anything counts it.
    GameObject* holder = GameObject::Create("Zombie Template Probe", &transform());
    // The holder has to be off before the probe is created beneath it, or the probe would wake.
    holder->SetActive(false);
    if (GameObject* probe = templates.Instantiate(zombie, &holder->transform)) {
        if (const auto* controller = probe->GetComponent<ZombieController>())
            regularFacts.zombieLevel = controller->zombieLevel;
        if (const auto* renderer = probe->GetComponentInChildren<MeshRenderer>(true))
            regularFacts.bodyMaterial = renderer->SharedMaterial();
    }
    // Destroying the holder takes the probe with it. The material outlives both because
    // regularFacts holds its own MaterialPtr.
    Engine::Get().DestroyNow(holder);
    return regularFacts;
}

void SpawnZombies::RequiredReferences(ReferenceCheck& check) const {
    check.Require("boxColl", boxColl);
    check.Require("zombieContainer", zombieContainer);
    check.Require("currentLevel", currentLevel);
    check.Require("totalAmountOfZombiesInLevel", totalAmountOfZombiesInLevel);
    check.Require("spawnDoubleZombie", spawnDoubleZombie);
    check.Require("spawnFatZombie", spawnFatZombie);
    check.Require("spawnChargerZombie", spawnChargerZombie);
}

}  // namespace korvex
