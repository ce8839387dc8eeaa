/*
 * Trigger entries and exits maintain a list of touching zombies, and Update evaluates it on a
 * timer. Evaluate drops destroyed entries, finds the highest level among the names, and sets it
 * against the saw quality to get speedModifier and the tough flag. Those two results hold until
 * the next evaluation or a Reset.
 */
#include "weapons/DetectZombiesTouchingFront.h"

#include <algorithm>
#include <charconv>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "zombies/ZombieLookup.h"

namespace korvex {

DetectZombiesTouchingFront* DetectZombiesTouchingFront::instance = nullptr;

namespace {

bool ParseLevel(const std::string& name, int& level) {
    const char* begin = name.data();
    const char* end = begin + name.size();
    auto [last, error] = std::from_chars(begin, end, level);
    // The whole name has to be the number: "12" passes, while "12 b" stores 12 in level but
    // returns false, so callers must check the result before using level.
    return error == std::errc() && last == end;
}

}  // namespace

void DetectZombiesTouchingFront::Awake() {
    // The volume follows the vehicle on its own, not as one of its parts.
    transform().SetParent(nullptr, true);
    instance = this;
    // Clears a flag the cell may still hold from before this object was created.
    if (hittingToughZombie) hittingToughZombie->SetValue(false);
}

void DetectZombiesTouchingFront::OnDestroy() {
    // A newer object may have taken over the static by now, and its registration must survive.
    if (instance == this) instance = nullptr;
}

bool DetectZombiesTouchingFront::Listed(const GameObject* zombie) const {
    return std::any_of(zombies.begin(), zombies.end(), [zombie](const Ref<GameObject>& e) { return e == zombie; });
}

void DetectZombiesTouchingFront::OnTriggerEnter(Collider& other) {
    if (!Enabled()) return;
    GameObject& object = other.gameObject();
    // An object with several colliders can enter more than once; the Listed test keeps the list
    // free of duplicates.
    if (!LiveZombieOf(object) || Listed(&object)) return;
    int level = 0;
    // Parsed here just to report a bad name; Evaluate reads the name again.
    if (!ParseLevel(object.Name(), level))
        Log::Write("Zombie \"" + object.Name() + "\" has no level for a name; the front counts it as level 0");
    zombies.emplace_back(&object);
}

void DetectZombiesTouchingFront::OnTriggerExit(Collider& other) {
    if (!Enabled()) return;
    GameObject& object = other.gameObject();
    // Tests the tag rather than LiveZombieOf, so a zombie that died inside the volume can still be
    // taken off.
    if (object.Tag() == "Zombie") RemoveZombie(&object);
}

void DetectZombiesTouchingFront::RemoveZombie(GameObject* zombie) {
    if (!zombie) return;
    auto found = std::find_if(zombies.begin(), zombies.end(), [zombie](const Ref<GameObject>& e) { return e == zombie; });
    // Erasing one entry is enough because OnTriggerEnter lists a zombie once.
    if (found != zombies.end()) zombies.erase(found);
}

void DetectZombiesTouchingFront::Reset() {
    if (hittingToughZombie) hittingToughZombie->SetValue(false);
    speedModifier = 0.0f;
    zombies.clear();
}

void DetectZombiesTouchingFront::Update() {
    timer += Time::DeltaTime();
    if (timer < tic) return;
    // Time beyond the tic is dropped, so a long frame leads to one evaluation, not several.
    timer = 0.0f;
    Evaluate();
}

int DetectZombiesTouchingFront::LevelFromName(const GameObject& zombie) {
    int level = 0;
    return ParseLevel(zombie.Name(), level) ? level : 0;
}

void DetectZombiesTouchingFront::Evaluate() {
    // Must come first: the loop below dereferences each entry.
    std::erase_if(zombies, [](const Ref<GameObject>& e) { return !e; });
    int maxLevel = 0;
    // Starting from 0 means an empty list, or names without a level, give 0.
    for (const Ref<GameObject>& zombie : zombies) maxLevel = std::max(maxLevel, LevelFromName(*zombie));
    const int sawLevel = sawQualityLevel ? sawQualityLevel->Value() : 0;
    // With 2 per saw level, saw level 3 and a level 4 zombie this is 2 * 3 - 5 * 4 = -14.
    speedModifier = static_cast<float>(amountForSawQualityToAffectSpeed * sawLevel - kSpeedCostPerZombieLevel * maxLevel);
    // Uses the value before the cap below; a surplus of 1 is compared as 2, not as 1. Level 0 does
    // not raise the flag.
    const bool tough = maxLevel != 0 && speedModifier + 1.0f < speedToHitToughZombie;
    if (hittingToughZombie) hittingToughZombie->SetValue(tough);
    // Good saws can cancel the slowdown but not speed the vehicle up.
    if (speedModifier > 0.0f) speedModifier = 0.0f;
}

void DetectZombiesTouchingFront::RequiredReferences(ReferenceCheck& check) const {
    check.Require("sawQualityLevel", sawQualityLevel);
    check.Require("hittingToughZombie", hittingToughZombie);
}

}  // namespace korvex
