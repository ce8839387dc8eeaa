/*
 * Assembles the vehicle's gun, its rocket launcher and the range sphere that finds their targets,
 * and wires them to the game cells. Both weapons take the detector as `range`, so it has to be
 * built first and outlive them. A weapon gets one visual per upgrade level, its tuning lists and
 * pointers to the cells it reads while playing. Gun damage also travels a second way: the int
 * level is copied into a float cell, whose changes make the zombie manager refresh its own value.
 */
#include "content/weapons/WeaponsContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "cells/components/LifecycleEvents.h"
#include "content/GameCells.h"
#include "content/weapons/WeaponMeshes.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/weapons/WeaponTuning.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/FollowTarget.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "weapons/GunController.h"
#include "weapons/RocketLauncherController.h"
#include "weapons/SetSizeBasedOnBoomRadiusLevel.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

namespace {

constexpr float kLauncherPitch = -35.0f;  // degrees: the pod points up and forward

MaterialPtr WeaponMaterial(const char* name) { return Material::Make(ShaderKind::Lit, name); }

GameObject* MeshObject(const std::string& name, Transform& parent, MeshId mesh, const MaterialPtr& material) {
    GameObject* part = GameObject::Create(name, &parent);
    part->AddComponent<MeshRenderer>(mesh, material);
    return part;
}

// Listeners register when the weapon becomes active, so an unbought weapon costs nothing.
void ListenToLooks(GameObject& weapon, GunController& controller, IntScriptableData& level, FloatScriptableData& scale) {
    // The launcher's controller is passed here as a GunController too, so both weapons get their
    // visuals and scale updated by the same two methods. Only the cells differ: `level` must be
    // the one that picks the visual, not the fire rate.
    auto* visuals = weapon.AddComponent<IntScriptableDataListener>();
    visuals->m_data = &level;
    visuals->OnChanged.Add(&controller, &GunController::UpdateGunVisuals);
    auto* resize = weapon.AddComponent<FloatScriptableDataListener>();
    resize->m_data = &scale;
    resize->OnChanged.Add(&controller, &GunController::ChangeScale);
}

}  // namespace

DetectZombiesWithinGunRange* BuildGunRange(GameObject& vehicle) {
    GameObject* point = GameObject::Create("Gun Range Point", &vehicle.transform);
    point->transform.SetLocalPosition(WeaponTuning::kGunRangeCentre);
    GameObject* range = GameObject::Create("Gun Range");
    // The sphere has no parent and reaches the vehicle only through FollowTarget. Placing it on
    // the point now keeps it from starting at the origin until the first follow step.
    range->transform.SetPosition(point->transform.Position());
    range->AddComponent<FollowTarget>()->target = point;
    // Zombie colliders have no body: the volume needs one to meet them.
    range->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* sphere = range->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(WeaponTuning::kGunRangeRadius);
    return range->AddComponent<DetectZombiesWithinGunRange>();
}

GunController* BuildGun(Transform& parent, GameCells& cells, DetectZombiesWithinGunRange& range) {
    BuildScope build;
    GameObject* weapon = GameObject::Create("Gun", &parent);
    // Switched off before the listeners go on: they register on activation, and by then their
    // cells and callbacks are set.
    weapon->SetActive(false);
    auto* controller = weapon->AddComponent<GunController>();

    MeshObject("Gun Mount", weapon->transform, GunMountMesh(), WeaponMaterial("Gun Mount"));
    // A sibling of the turret, not its child, so it keeps its direction while the turret turns and
    // can serve as the pose to return to.
    GameObject* rest = GameObject::Create("Gun Rest Pose", &weapon->transform);
    GameObject* turret = GameObject::Create("Turret", &weapon->transform);
    const MaterialPtr finish = WeaponMaterial("Gun");
    // The index in gunVisuals is the damage level, so the visuals must be added in rising order,
    // one for each of the levels 0 to 5.
    for (int level = 0; level < WeaponTuning::kUpgradeLevels; ++level) {
        GameObject* visual = MeshObject("Gun Level " + std::to_string(level), turret->transform, GunVisualMesh(level), finish);
        // Each visual carries its own muzzle point, at the same place for every level. As a
        // descendant of the turret it turns with the aim.
        GameObject::Create("Bullet Spawn Pos", &visual->transform)->transform.SetLocalPosition(MuzzleOfGun());
        controller->gunVisuals.emplace_back(visual);
    }

    // Indexed by the fire rate level, while the visuals follow the damage level. At fire rate
    // level 2 the cycle is 0.66 s, whichever turret head is showing.
    controller->timeToShootPerLevel.assign(WeaponTuning::kGunCycleSecondsByFireRate.begin(),
                                           WeaponTuning::kGunCycleSecondsByFireRate.end());
    controller->detectZombiesWithinGunRange = &range;
    controller->gun = &turret->transform;
    controller->bullet = WeaponTemplates::kBullet;
    controller->pivotRestPos = &rest->transform;
    controller->shootOffset = WeaponTuning::kGunShootOffset;
    controller->fireRateLevel = &cells.fireRateLevel;
    controller->fireDamageLevel = &cells.fireDamageLevel;
    controller->outOfFuel = &cells.outOfFuel;
    controller->gunScale = &cells.gunScale;
    ListenToLooks(*weapon, *controller, cells.fireDamageLevel, cells.gunScale);
    return controller;
}

RocketLauncherController* BuildRocketLauncher(Transform& parent, GameCells& cells, DetectZombiesWithinGunRange& range) {
    BuildScope build;
    GameObject* weapon = GameObject::Create("Rocket Launcher", &parent);
    weapon->SetActive(false);
    auto* controller = weapon->AddComponent<RocketLauncherController>();

    MeshObject("Launcher Mount", weapon->transform, LauncherMountMesh(), WeaponMaterial("Launcher Mount"));
    GameObject* pod = GameObject::Create("Pod", &weapon->transform);
    // The pitch sits on the pod, so the visuals and muzzle points below it inherit the tilt and
    // their own offsets stay in the pod's untilted frame.
    pod->transform.SetLocalEulerAngles({kLauncherPitch, 0.0f, 0.0f});
    const MaterialPtr finish = WeaponMaterial("Launcher");
    for (int level = 0; level < WeaponTuning::kUpgradeLevels; ++level) {
        GameObject* visual = MeshObject("Launcher Level " + std::to_string(level), pod->transform, LauncherVisualMesh(level), finish);
        GameObject::Create("Bullet Spawn Pos", &visual->transform)->transform.SetLocalPosition(MuzzleOfLauncher());
        controller->gunVisuals.emplace_back(visual);
    }

    // Indexed by the rocket damage level, so one upgrade brings both more damage and a shorter
    // cycle: 2.4 s at level 0, 1.4 s at level 5.
    controller->timeToShootPerLevel.assign(WeaponTuning::kLauncherCycleSecondsByDamage.begin(),
                                           WeaponTuning::kLauncherCycleSecondsByDamage.end());
    controller->detectZombiesWithinGunRange = &range;
    controller->gun = &pod->transform;
    controller->bullet = WeaponTemplates::kRocket;
    controller->shootOffset = WeaponTuning::kRocketShootOffset;
    controller->fireDamageLevel = &cells.rocketDamageLevel;  // its visuals follow the rocket damage
    controller->rocketDamageLevel = &cells.rocketDamageLevel;
    controller->rocketBoomAreaLevel = &cells.boomRadiusLevel;
    controller->outOfFuel = &cells.outOfFuel;
    controller->gunScale = &cells.rocketLauncherScale;
    ListenToLooks(*weapon, *controller, cells.rocketDamageLevel, cells.rocketLauncherScale);
    return controller;
}

void WireGunDamageForZombies(GameObject& owner, GameCells& cells) {
    BuildScope build;
    IntScriptableData* level = &cells.fireDamageLevel;
    FloatScriptableData* forZombies = &cells.fireDamageLevelForZombies;
    // Captures the two pointers by value, so the copies held by both listeners stay valid after
    // this function returns, as long as the cells live. Level 3 is stored as 3.0f.
    auto follow = [level, forZombies] { forZombies->SetValue(static_cast<float>(level->Value())); };
    // The purchase manager has loaded the saved level by the time this wakes; the zombie manager
    // caches the float when it starts, after every wake.
    owner.AddComponent<EventOnAwake>()->action.Add(&owner, std::function<void()>(follow));
    auto* changes = owner.AddComponent<IntScriptableDataListener>();
    changes->m_data = level;
    // The level passed in is ignored and the cell read again, so waking and changing go through
    // the same copy step.
    changes->OnChanged.Add(&owner, std::function<void(int)>([follow](int) { follow(); }));
}

void WireWeaponsIntoLevel(SpawnParticleEffects& effects, ZombieManager& zombies, GameCells& cells) {
    effects.rocketExplosion = WeaponTemplates::kRocketExplosion;
    // Sizing happens on the spawned object, not in its factory, so a pooled explosion built at a
    // lower level can take the present size. One without the component keeps the size it has.
    effects.sizeExplosion = [](GameObject& explosion) {
        if (auto* sizing = explosion.GetComponent<SetSizeBasedOnBoomRadiusLevel>()) sizing->SetSize();
    };
    // Listens to the float cell, not the int level, so the manager is told only after the
    // converted value is in place.
    auto* damage = zombies.gameObject().AddComponent<FloatScriptableDataListener>();
    damage->m_data = &cells.fireDamageLevelForZombies;
    damage->OnChanged.Add(&zombies, &ZombieManager::UpdateFireDamageValue);
}

}  // namespace korvex
