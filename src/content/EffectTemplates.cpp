/*
 * Joins the effect catalogue together: small helpers turn an EmitterLook into a live emitter or a
 * colour into a material, and RegisterEffectTemplates runs the registrars that store building
 * recipes under the EffectPaths keys. BuildParticleManager works from the other end, handing the
 * same keys to a SpawnParticleEffects, so it holds paths and turns but builds no effect itself.
 * Both ends take their paths and orientations from the same constants and functions, so a change
 * made there reaches the template and its spawner together.
 */
#include "content/EffectTemplates.h"

#include <algorithm>
#include <set>

#include "cells/ScalarCells.h"
#include "content/EffectRecipe.h"
#include "content/MoneyLooks.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace korvex {

namespace {
// Ground decals all lie at one heading; a slant off the world axes hides the repetition a little.
constexpr float kGroundSplatHeadingDegrees = 35.0f;
}  // namespace

// The level is appended unchecked, so 2 gives "Effects/Zombie Splat 2"; the combat registrar fills
// levels 0 to kZombieLevels - 1.
std::string EffectPaths::ZombieSplat(int zombieLevel) {
    return "Effects/Zombie Splat " + std::to_string(zombieLevel);
}

std::string EffectPaths::ZombieGroundSplat(int zombieLevel) {
    return "Effects/Zombie Ground Splat " + std::to_string(zombieLevel);
}

glm::quat GroundSplatTurn() { return Transform::Euler({0.0f, kGroundSplatHeadingDegrees, 0.0f}); }
// glm::quat takes w first, so this is the identity: no turn.
glm::quat StashPoofTurn() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
glm::quat FatZombieExplosionTurn() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

ParticleEmitter* SetUpEmitter(GameObject& object, const EmitterLook& look) {
    auto* emitter = object.AddComponent<ParticleEmitter>();
    emitter->burstCount = look.burst;
    emitter->rateOverTime = look.rate;
    emitter->duration = look.duration;
    emitter->looping = look.looping;
    emitter->startLifetime = look.lifetime;
    emitter->startSpeed = look.speed;
    emitter->startSize = look.size;
    emitter->startColor = look.color;
    emitter->gravity = look.gravity;
    emitter->drag = look.drag;
    emitter->shape = look.shape;
    emitter->shapeRadius = look.radius;
    emitter->coneAngle = look.coneAngle;
    emitter->endSizeScale = look.endSize;
    emitter->endAlphaScale = look.endAlpha;
    emitter->particleShape = look.quad;
    return emitter;
}

// Each emitter gets a child object of its own, so one effect can layer several, each with its own
// offset.
ParticleEmitter* AddEmitter(Transform& parent, const EmitterLook& look) {
    GameObject* holder = GameObject::Create(look.name, &parent);
    holder->transform.SetLocalPosition(look.offset);
    return SetUpEmitter(*holder, look);
}

MaterialPtr EffectMaterial(const char* name, const glm::vec4& color, bool outlined) {
    MaterialPtr material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    // A fully transparent outline colour stands for no outline; otherwise the material keeps the
    // outline it was made with.
    if (!outlined) material->SetColor(MaterialProperty::OutlineColor, glm::vec4(0.0f));
    return material;
}

void RegisterEffectTemplates() {
    RegisterCombatEffects();
    RegisterRewardEffects();
    RegisterMoneyLooks();
}

GameObject* BuildParticleManager(Transform* parent) {
    GameObject* manager = GameObject::Create("Particle Manager", parent);
    auto* spawner = manager->AddComponent<SpawnParticleEffects>();
    // Pushed in level order, so the index into either list is the zombie level.
    for (int level = 0; level < EffectPaths::kZombieLevels; ++level) {
        spawner->zombieSplatByLevel.push_back(EffectPaths::ZombieSplat(level));
        spawner->zombieGroundSplatByLevel.push_back(EffectPaths::ZombieGroundSplat(level));
    }
    spawner->splatGroundRotation = GroundSplatTurn();
    spawner->bossSplatFX = EffectPaths::kBossSplat;
    spawner->shotHitFX = EffectPaths::kShotHit;
    spawner->moneyPickup = EffectPaths::kCashPickup;
    spawner->upgradeCarFX = EffectPaths::kUpgradeCar;
    spawner->upgradePartFX = EffectPaths::kUpgradePart;
    spawner->stashPoof = EffectPaths::kStashPoof;
    spawner->stashPoofRotation = StashPoofTurn();
    spawner->fatZombieBombExplosion = EffectPaths::kFatZombieExplosion;
    spawner->fatZombieBombExplosionRotation = FatZombieExplosionTurn();
    spawner->rocketExplosion = EffectPaths::kRocketExplosion;
    spawner->rocketShootFX = EffectPaths::kRocketShoot;
    spawner->plusOnePopUp = EffectPaths::kPlusOne;
    spawner->gasCan = EffectPaths::kGasCan;
    spawner->gasCollectFX = EffectPaths::kGasCollect;
    // Keeps the boost order of kRvPickups, which the rewards registrar also follows.
    for (const char* pickup : EffectPaths::kRvPickups) spawner->rvCollectibles.emplace_back(pickup);
    return manager;
}

}  // namespace korvex
