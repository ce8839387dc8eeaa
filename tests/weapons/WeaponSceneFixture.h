#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/weapons/WeaponsContent.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Time.h"
#include "weapons/GunController.h"
#include "weapons/RocketLauncherController.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {

/// A zombie level with the game's gun and rocket launcher as the vehicle's content builds them
/// (switched off until a test switches them on), the game's weapon templates, and a particle
/// manager wired to the explosions as the game scene wires it. The gun-range list is filled by
/// hand unless a test says otherwise; the stand-in vehicle is far away.
class WeaponScene : public ZombieScene {
protected:
    /// 2 m^2 (L + 1) per shot at L = 0 with this multiplier: a level-0 zombie (30) dies of one shot.
    static constexpr float kDamageMultiplier = 5.0f;

    void SetUp() override {
        ZombieScene::SetUp();
        GameCells::Get().Reload();
        RegisterEffectTemplates();
        RegisterWeaponTemplates();
        manager->fireDamageValueMultiplierValue = kDamageMultiplier;
        BuildScope build;
        container = GameObject::Create("Vehicle Container");
        effects = GameObject::Create("Effects")->AddComponent<SpawnParticleEffects>();
        effects->shotHitFX = EffectPaths::kShotHit;
        effects->rocketShootFX = EffectPaths::kRocketShoot;
        for (int level = 0; level < EffectPaths::kZombieLevels; ++level) {
            effects->zombieSplatByLevel.push_back(EffectPaths::ZombieSplat(level));
            effects->zombieGroundSplatByLevel.push_back(EffectPaths::ZombieGroundSplat(level));
        }
        effects->findZombieLevels = [] { return std::vector<int>{}; };
        effects->bombs = &tracker->bombs;
        WireWeaponsIntoLevel(*effects, *manager, Cells());
    }
    void TearDown() override {
        ZombieScene::TearDown();
        GameCells::Get().Reload();
    }

    static GameCells& Cells() { return GameCells::Get(); }

    /// The game's gun, switched on.
    GunController* Gun() {
        GunController* gun = BuildGun(container->transform, Cells(), *gunRange);
        gun->gameObject().SetActive(true);
        return gun;
    }
    /// The game's launcher with the cycle time `seconds` at every level, switched on.
    RocketLauncherController* Launcher(float seconds) {
        RocketLauncherController* launcher = BuildRocketLauncher(container->transform, Cells(), *gunRange);
        launcher->timeToShootPerLevel = {seconds};
        launcher->gameObject().SetActive(true);
        return launcher;
    }

    void InRange(ZombieController* zombie) { gunRange->zombies.emplace_back(&zombie->gameObject()); }

    /// Runs frames until `done` holds (checked after each frame) or `limit` seconds have passed;
    /// returns the game time at which it held, or -1.
    double RunUntil(const std::function<bool()>& done, double limit = 10.0) {
        const double end = Time::TimeSinceStart() + limit;
        while (Time::TimeSinceStart() < end) {
            Frames(1);
            if (done()) return Time::TimeSinceStart();
        }
        return -1.0;
    }

    /// Objects of that name active in the scene now.
    static int ActiveNamed(const std::string& name) {
        int count = 0;
        for (GameObject* object : Engine::Get().Objects())
            if (object->Name() == name && object->ActiveInHierarchy() && !object->IsBeingDestroyed()) ++count;
        return count;
    }

    GameObject* container = nullptr;
    SpawnParticleEffects* effects = nullptr;
};

}  // namespace korvex::test
