#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Material.h"
#include "zombies/DormantZombies.h"

namespace korvex {

class ZombieController;

/// What the zombies of a level share: the tuning every zombie reads at the moment of use, the
/// cached damage inputs of saws and gun, the kill count and the census taken at start, and the
/// operations that restyle every zombie at once. One per level scene.
class ZombieManager : public Component {
public:
    static ZombieManager* instance;

    // Authored tuning
    /// Seconds between saw hits; a red flash lasts this long (half to red, half back).
    float timeToHitZombie = 0.0f;
    glm::vec4 flashRedColor{1.0f, 0.0f, 0.0f, 1.0f};
    /// Metres around the vehicle's detection point within which zombie colliders are on.
    float distanceToEnableColl = 0.0f;
    /// Range of a zombie's initial walking speed, metres per second.
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    /// Agent speed during an attack run and after a reset, metres per second.
    float moveSpeedWhileAttacking = 0.0f;
    float moveSpeedNotAttacking = 0.0f;
    /// Metres from the vehicle within which a zombie starts an attack run.
    float distanceToAttackPlayer = 0.0f;
    /// Metres from the vehicle within which a zombie's navigation runs.
    float distanceToEnableNav = 0.0f;
    /// Metres from the vehicle within which an asleep zombie wakes; beyond the navigation reach. 0 keeps
    /// every zombie awake.
    float distanceToWake = 0.0f;
    /// Metres: radius of wander targets.
    float wanderRadius = 0.0f;
    /// Seconds: range of the wander period.
    float minTimeToWander = 0.0f;
    float maxTimeToWander = 0.0f;
    MaterialPtr fatZombieTumorMat;
    /// Carried with the level; no code reads them.
    std::string walkingAnim;
    float flashColorSpeed = 0.0f;
    /// Number of worlds with a boss: once "Levels Unlocked" reaches it the rematch rounds open.
    int maxLevels = 10;
    /// Health added to every zombie per rematch round past the first play, as a share of its
    /// health (0.5: round 2 zombies take 1.5 times the damage, round 3 twice).
    float rematchHealthPerRound = 0.0f;
    /// Saw damage added per sharper-saws level, as a share of the saw's damage.
    float sawPowerPerLevel = 0.0f;

    // Cells
    FloatScriptableData* fireDamageLevel = nullptr;
    FloatScriptableData* fireDamageValueMultiplier = nullptr;
    BoolScriptableData* blackAndWhiteTheme = nullptr;
    IntScriptableData* sawQualityLevel = nullptr;
    FloatScriptableData* sawDamageAmountPerLevel = nullptr;
    /// Carried for the level's zombie total; the manager neither reads nor writes it.
    IntScriptableData* totalAmountOfZombiesInLevel = nullptr;
    FloatScriptableData* zombieScale = nullptr;
    /// Written: kept equal to the kill count (0 when the level's manager wakes), for whatever follows
    /// the kills through the cell, such as the horde ambience.
    IntScriptableData* zombiesKilled = nullptr;

    // Run-time state: damage inputs cached at start so that a hit reads no cell
    float fireDamageLevelValue = 0.0f;
    float fireDamageValueMultiplierValue = 0.0f;
    int sawQualityLevelValue = 0;
    float sawDamageAmountPerLevelValue = 0.0f;
    /// The round this level is played in, fixed when the manager wakes (RematchRound): 1 for a
    /// first play, 2 and up in the end game.
    int rematchRound = 1;
    /// Sharper-saws levels owned; a purchase raises it at once.
    int sawPowerLevel = 0;
    /// Zombies (of every kind) on active objects of the scene when the manager started, plus those
    /// of the level's saved crowd killed in earlier launches.
    int totalZombies = 0;
    /// Every zombie of the scene, active or not, when the manager started, and those woken since.
    std::vector<Ref<ZombieController>> zombies;
    /// The zombies asleep far from the vehicle; woken here each frame by distance.
    DormantZombies dormant;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// A zombie wakes: once the manager has started, it joins `zombies` (the earlier ones are found then).
    void Enlist(ZombieController& zombie);
    /// Factor on a zombie's health for this level's round: 1 for a first play.
    float RematchHealthScale() const;
    /// Factor on a saw hit's damage for the sharper-saws levels owned: 1 with none.
    float SawPowerScale() const;
    /// True when this level is a rematch round of the end game.
    bool IsRematch() const { return rematchRound >= 2; }
    /// Zombies killed in this level, in this launch and the earlier ones.
    int KillCount() const { return killCount; }
    /// Every kill sets the old value + 1; writes `zombiesKilled` and refreshes the progress bar and
    /// kill counter when they exist.
    void SetKillCount(int value);
    /// Kills of this level made in earlier launches, as its spawn areas restored them; the kill count
    /// starts from them.
    int RestoredKills() const { return restoredKills; }

    /// The next spawn area's position among the level's areas (0, 1, ...): the area's key in the save.
    int NumberSpawnArea() { return spawnAreas++; }
    /// A spawn area of the level, as it spawns, counts `gone` of its zombies killed in earlier
    /// launches (0 or more). Before the manager starts, where the level's areas spawn.
    void CountRestoredKills(int gone);

    /// Colour applied to every zombie's body by the setter.
    const glm::vec4& ZombieColor() const { return zombieColor; }
    void SetZombieColor(const glm::vec4& value);
    const glm::vec4& ZombieOutline() const { return zombieOutline; }
    void SetZombieOutline(const glm::vec4& value);

    /// Every zombie picks its body material for the black-and-white theme.
    void SetColorZombies();
    /// Every zombie's local scale becomes (1, 1, 1) times the `zombieScale` cell.
    void ChangeZombieScale();
    void ChangeZombieColor();
    void ChangeZombieOutline();
    /// Re-read after a saw-quality upgrade.
    void UpdateSawQualityValue();
    /// Re-read after a gun-damage upgrade.
    void UpdateFireDamageValue();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Calls `paint` on each live zombie's body renderer and on its first skinned renderer.
    template <class Paint>
    void PaintZombies(Paint paint);

    int killCount = 0;
    int restoredKills = 0;
    int spawnAreas = 0;
    bool listedZombies = false;  // Start has listed the scene's zombies
    std::vector<glm::vec3> bombPoints;  // this frame's live explosions, reused
    glm::vec4 zombieColor{1.0f};
    glm::vec4 zombieOutline{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace korvex
