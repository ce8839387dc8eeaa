/*
 * Works out how many zombies an area holds, fits that to the saved record and creates those still
 * standing. Awake runs SpawnZombiesNow, which builds a fresh layout, passes it through
 * RestoredRecord on the first run only, and spawns through SpawnOne. Zombies made in that run are
 * handed a pointer to this area and their kind, which ZombieGone needs to count a death and save
 * the record again. Later runs add zombies to the level's total but leave the record alone.
 */
#include "zombies/SpawnZombies.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

glm::vec3 RandomFloorPoint(const glm::vec3& minimum, const glm::vec3& maximum) {
    const float x = Random::Range(minimum.x, maximum.x);
    const float z = Random::Range(minimum.z, maximum.z);
    // World height 0, whatever the box's height.
    return {x, 0.0f, z};
}

// A cell that is not set counts as switched off.
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }

}  // namespace

void SpawnZombies::Awake() { SpawnZombiesNow(); }

// An area of 50 with density 0.05 gives 2.5 and so 2, while 3.5 gives 4.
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
    volume = size.x * size.z;
    amountToSpawn = Budget(volume, populationDensity);

    // Both draws are made whatever the switches say, so the switches do not alter how many random
    // numbers are used up here.
    const int fatDraw = Random::Range(0, kDrawRange);
    const int chargerDraw = Random::Range(0, kDrawRange);

    // Doubling comes before one is taken off: a budget of 40 becomes 80 and gives 79 regular
    // zombies, not 78.
    if (IsOn(spawnDoubleZombie)) amountToSpawn *= 2;

    int regulars = std::max(0, amountToSpawn - 1);
    if (regulars > 0 && !Engine::Get().Templates().Exists(zombie)) {
        Log::Write("SpawnZombies \"" + gameObject().Name() + "\": zombie template \"" + zombie +
                   "\" does not exist; no zombies spawned");
        regulars = 0;
    }
    // Without a level cell the area counts as being in the first world, where no charger comes.
    const bool firstWorld = !currentLevel || currentLevel->Value() == 0;
    const bool fatAllowed = IsOn(spawnFatZombie);
    const bool chargerAllowed = IsOn(spawnChargerZombie) && !firstWorld;
    SpawnAreaRecord fresh;
    fresh.regular = regulars;
    // Draws 96 to 99 bring a fat zombie; the charger's test is strict, so only 97 to 99 bring one.
    fresh.fat = fatDraw >= kFatDrawFrom && fatAllowed ? 1 : 0;
    fresh.charger = chargerDraw > kChargerDrawAbove && chargerAllowed ? 1 : 0;
    // Only the spawning at creation is the area's crowd; a later call adds zombies it does not keep.
    const bool firstSpawn = !spawnedOnce;
    spawnedOnce = true;
    const SpawnAreaRecord wanted = firstSpawn ? RestoredRecord(fresh, fatAllowed, chargerAllowed) : fresh;

    // `spawnedCount` runs on over repeated calls, so its value here is needed to tell what this
    // call created.
    const int before = spawnedCount;
    SpawnAreaRecord made = wanted;
    // SpawnOne reads this flag to tie a zombie to the area, so it must be set before the first one
    // is made and cleared after the last.
    recording = firstSpawn;
    // Starts at the number already gone: with 79 regular and 12 gone, 67 are created.
    for (int i = wanted.regularGone; i < wanted.regular; ++i)
        SpawnOne(zombie, SpawnAreaRecord::Kind::Regular, bounds.min, bounds.max);
    // A fat zombie that could not be created is struck from the record; otherwise the save would
    // list one that nobody can kill. The charger is treated alike.
    if (wanted.fat > wanted.fatGone && !SpawnFat(bounds.min, bounds.max)) made.fat = 0;
    if (wanted.charger > wanted.chargerGone && !SpawnCharger(bounds.min, bounds.max)) made.charger = 0;
    recording = false;
    made.ClampGone();

    // Those already gone are counted too, so the level's total does not shrink between launches:
    // "79 1 0 12 0 0" creates 68 and adds 80.
    const int counted = spawnedCount - before + made.Gone();
    if (totalAmountOfZombiesInLevel && counted > 0) totalAmountOfZombiesInLevel->Add(counted);
    // A later call stops here, leaving `record` and the save as the first one set them.
    if (!firstSpawn) return;
    record = made;
    if (areaIndex < 0) return;
    if (ZombieManager* manager = ZombieManager::instance) manager->CountRestoredKills(record.Gone());
    // A first visit writes the layout, so the next launch holds the same zombies whatever it draws.
    const StoredValue* stored = KeyValueStore::Instance().Find(recordKey);
    const std::string* storedText = stored ? std::get_if<std::string>(stored) : nullptr;
    // An entry that already matches is not written again; one that is absent, damaged or refitted
    // is replaced.
    if (!storedText || *storedText != record.Text()) SaveRecord();
}

SpawnAreaRecord SpawnZombies::RestoredRecord(const SpawnAreaRecord& fresh, bool fatAllowed, bool chargerAllowed) {
    ZombieManager* manager = ZombieManager::instance;
    if (!manager) return fresh;
    // The number becomes part of the key, so an area finds its own record again only if the areas
    // are created in the same order on each launch. It is taken before the save is looked at, so
    // an area without an entry uses up a number too.
    areaIndex = manager->NumberSpawnArea();
    const int world = currentLevel ? currentLevel->Value() : 0;
    // Each rematch round's horde keeps its own record: a new round starts full.
    recordKey = manager->IsRematch() ? SaveKeys::RematchSpawnAreaKey(world, manager->rematchRound, areaIndex)
                                     : SaveKeys::SpawnAreaKey(world, areaIndex);
    const StoredValue* stored = KeyValueStore::Instance().Find(recordKey);
    if (!stored) return fresh;
    const std::string where = "SpawnZombies \"" + gameObject().Name() + "\": saved \"" + recordKey + "\"";
    const std::string* text = std::get_if<std::string>(stored);
    if (!text) {
        Log::Write(where + " is not a text of six numbers; the area starts full");
        // `recordKey` is already set at this point, so SpawnZombiesNow later overwrites the bad
        // entry with the fresh layout.
        return fresh;
    }
    std::string problem;
    std::optional<SpawnAreaRecord> saved = SpawnAreaRecord::Parse(*text, problem);
    if (!saved) {
        Log::Write(where + " \"" + Log::Excerpt(*text) + "\" " + problem + "; the area starts full");
        return fresh;
    }
    if (saved->regular != fresh.regular) {
        // The area's size, density or the doubling switch changed since: keep what was killed, up to
        // what the area now holds.
        problem += std::string(problem.empty() ? "" : "; ") + "it spawned " + std::to_string(saved->regular) +
                   " regular zombies, the area now spawns " + std::to_string(fresh.regular);
        saved->regular = fresh.regular;
    }
    if (!problem.empty()) Log::Write(where + " \"" + Log::Excerpt(*text) + "\": " + problem + "; playing on with what fits");
    // The saved layout outranks today's draws: a saved 0 stays 0 even when the draw would bring a
    // fat zombie. The switches can only take one away.
    if (!fatAllowed) saved->fat = 0;
    if (!chargerAllowed) saved->charger = 0;
    // Needed after the totals were lowered: 50 gone of a saved 79, in an area that now spawns 39,
    // becomes 39 gone of 39. A fat zombie no longer allowed loses its gone count as well.
    saved->ClampGone();
    return *saved;
}

void SpawnZombies::SaveRecord() {
    // The key stays empty when no ZombieManager numbered the area, and then a death changes only
    // `record`.
    if (recordKey.empty()) return;
    KeyValueStore::Instance().SetString(recordKey, record.Text());
}

void SpawnZombies::ZombieGone(SpawnAreaRecord::Kind kind) {
    record.CountGone(kind);
    SaveRecord();
}

GameObject* SpawnZombies::SpawnOne(const std::string& path, SpawnAreaRecord::Kind kind, const glm::vec3& minimum,
                                   const glm::vec3& maximum) {
    // Without a container the zombies are parented to the spawner itself.
    Transform* parent = zombieContainer ? &zombieContainer->transform : &transform();
    const glm::vec3 point = RandomFloorPoint(minimum, maximum);
    GameObject* spawned =
        Engine::Get().Templates().Instantiate(path, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (!spawned) return nullptr;
    // Counted only once the instance exists, so a failed creation does not raise the level's
    // total.
    ++spawnedCount;
    // Outside the recorded run the controller is left without this area, so such a zombie's death
    // is not charged to a record that never held it.
    if (auto* controller = recording ? spawned->GetComponent<ZombieController>() : nullptr) {
        controller->spawnArea = this;
        controller->spawnKind = kind;
    }
    return spawned;
}

bool SpawnZombies::SpecialTemplateExists(const std::string& path) {
    if (Engine::Get().Templates().Exists(path)) return true;
    Log::Write("SpawnZombies \"" + gameObject().Name() + "\": special zombie template \"" + path +
               "\" does not exist; skipped");
    return false;
}

bool SpawnZombies::SpawnFat(const glm::vec3& minimum, const glm::vec3& maximum) {
    if (bigZombie.empty() || !SpecialTemplateExists(bigZombie)) return false;  // none authored, or missing
    GameObject* fat = SpawnOne(bigZombie, SpawnAreaRecord::Kind::Fat, minimum, maximum);
    if (!fat) return false;
    // The fat zombie takes its level and body material from the regular template, so a change to
    // that template carries over to it.
    const TemplateFacts& facts = RegularTemplateFacts();
    if (auto* controller = fat->GetComponent<ZombieController>()) controller->zombieLevel = facts.zombieLevel;
    auto* body = fat->GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (body && facts.bodyMaterial) body->SetSharedMaterial(facts.bodyMaterial);
    return true;
}

bool SpawnZombies::SpawnCharger(const glm::vec3& minimum, const glm::vec3& maximum) {
    if (chargerZombie.empty() || !SpecialTemplateExists(chargerZombie)) return false;  // none authored, or missing
    GameObject* charger = SpawnOne(chargerZombie, SpawnAreaRecord::Kind::Charger, minimum, maximum);
    if (!charger) return false;
    // Only the level is copied here; the charger keeps the material of its own template.
    if (auto* controller = charger->GetComponent<ZombieController>())
        controller->zombieLevel = RegularTemplateFacts().zombieLevel;
    return true;
}

const SpawnZombies::TemplateFacts& SpawnZombies::RegularTemplateFacts() {
    if (regularFactsRead) return regularFacts;
    // Set before the template is looked up, so a missing one is not tried again: the facts then
    // stay at level 0 with no material.
    regularFactsRead = true;
    TemplateRegistry& templates = Engine::Get().Templates();
    if (!templates.Exists(zombie)) return regularFacts;
    // Built under a switched-off holder, the instance never wakes: its set-up has not replaced
    // the authored material with its own copy, and it is gone again before anything counts it.
    GameObject* holder = GameObject::Create("Zombie Template Probe", &transform());
    // The holder must be off before the instance is created under it, or the probe would wake.
    holder->SetActive(false);
    if (GameObject* probe = templates.Instantiate(zombie, &holder->transform)) {
        if (const auto* controller = probe->GetComponent<ZombieController>())
            regularFacts.zombieLevel = controller->zombieLevel;
        if (const auto* renderer = probe->GetComponentInChildren<MeshRenderer>(true))
            regularFacts.bodyMaterial = renderer->SharedMaterial();
    }
    // Takes the probe along, as it is the holder's child, and does so at once rather than leaving
    // it in the scene.
    Engine::Get().DestroyNow(holder);
    return regularFacts;
}

// The template paths are not listed: an empty `bigZombie` or `chargerZombie` is a valid choice,
// and a path that does not exist is logged when spawning.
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
