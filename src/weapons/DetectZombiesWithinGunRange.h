#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;

/// The gun's range trigger: lists the zombies in range, from which the gun and the rocket launcher
/// pick targets. Killed zombies leave the list at the next pruning (every 0.2 s), so readers skip
/// empty entries. One per scene.
class DetectZombiesWithinGunRange : public Component {
public:
    static DetectZombiesWithinGunRange* instance;

    /// Seconds between prunings of destroyed entries.
    static constexpr float kTicToCleanList = 0.2f;

    // Authored
    /// Carried in the template; not read here.
    int amountForSawQualityToAffectSpeed = 0;

    // Run-time state
    /// Zombies in range, in order of entry, without duplicates; destroyed ones read empty until pruned.
    std::vector<Ref<GameObject>> zombies;
    float ticToCleanList = kTicToCleanList;
    float timerForCleanList = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Removes `zombie` from the list if it is listed.
    void RemoveZombie(GameObject* zombie);
    /// Empties the list.
    void ResetGunController();

private:
    bool Listed(const GameObject* zombie) const;
};

}  // namespace korvex
