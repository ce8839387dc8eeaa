/*
 * Registers the factories of three weapon objects: a bullet, a rocket and a rocket explosion. Each
 * projectile's mesh and material are made once, at registration, and captured by its factory, so
 * the copies share them. The explosion is put together from a trigger sphere, its controller and a
 * sizing component that reads an upgrade cell. It instantiates its effect through the same
 * registry only when an explosion is built, so the effect template must be registered by then, not
 * before this code runs.
 */
#include "content/weapons/WeaponTemplates.h"

#include "content/EffectRecipe.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/weapons/WeaponMeshes.h"
#include "content/weapons/WeaponTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "weapons/ExplosionController.h"
#include "weapons/FaceAlongMotion.h"
#include "weapons/SetSizeBasedOnBoomRadiusLevel.h"

namespace korvex {

namespace {

constexpr glm::vec4 kFlameColor{1.0f, 0.6f, 0.15f, 1.0f};

void AddTrail(GameObject& object, float seconds, float width, const glm::vec4& start, const glm::vec4& end) {
    auto* trail = object.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = start;
    trail->endColor = end;
    trail->minVertexDistance = 0.05f;
}

void RegisterBullet() {
    const MeshId mesh = BulletMesh();
    auto material = Material::Make(ShaderKind::Unlit, "Bullet");
    // Captured by value because the factory outlives this function: the material stays alive with
    // it, while a captured reference would dangle.
    Engine::Get().Templates().Register(WeaponTemplates::kBullet, [mesh, material](Transform* parent) {
        GameObject* bullet = GameObject::Create("Bullet", parent);
        bullet->AddComponent<MeshRenderer>(mesh, material);
        AddTrail(*bullet, WeaponTuning::kBulletTracerSeconds, WeaponTuning::kBulletTracerWidth,
                 WeaponTuning::kTracerHead, WeaponTuning::kTracerTail);
        return bullet;
    });
}

void RegisterRocket() {
    const MeshId mesh = RocketMesh();
    auto material = Material::Make(ShaderKind::Lit, "Rocket");
    Engine::Get().Templates().Register(WeaponTemplates::kRocket, [mesh, material](Transform* parent) {
        GameObject* rocket = GameObject::Create("Rocket", parent);
        rocket->AddComponent<MeshRenderer>(mesh, material);
        rocket->AddComponent<FaceAlongMotion>();
        AddTrail(*rocket, WeaponTuning::kRocketSmokeSeconds, WeaponTuning::kRocketSmokeWidth,
                 WeaponTuning::kRocketSmoke, WeaponTuning::kRocketSmokeEnd);
        // The rocket faces +Z, so an offset of -0.35 on Z puts the flame at its tail. At 60
        // particles a second living 0.08 to 0.15 s, about 5 to 9 are alive at once.
        AddEmitter(rocket->transform, {.name = "Exhaust",
                                       .rate = 60.0f,
                                       .looping = true,
                                       .lifetime = {0.08f, 0.15f},
                                       .speed = {0.5f, 1.5f},
                                       .size = {0.15f, 0.25f},
                                       .color = kFlameColor,
                                       .radius = 0.05f,
                                       .endSize = 0.3f,
                                       .endAlpha = 0.0f,
                                       .offset = {0.0f, 0.0f, -0.35f}});
        return rocket;
    });
}

void RegisterExplosion() {
    Engine::Get().Templates().Register(WeaponTemplates::kRocketExplosion, [](Transform* parent) {
        GameObject* root = GameObject::Create("Rocket Explosion", parent);
        // Zombie colliders have no body: the blast needs one to meet them.
        auto* body = root->AddComponent<Rigidbody>();
        // Kinematic and without gravity, so the blast stays where it is spawned.
        body->SetKinematic(true);
        body->SetUseGravity(false);
        auto* blast = root->AddComponent<SphereCollider>();
        blast->SetTrigger(true);
        blast->SetRadius(WeaponTuning::kBlastRadius);
        root->AddComponent<ExplosionController>()->coll = blast;
        auto* sizing = root->AddComponent<SetSizeBasedOnBoomRadiusLevel>();
        // Factors on the radius set above: level 3 has 1.6, which gives 2.6 * 1.6 = 4.16 m.
        sizing->sizesPerLevel.assign(WeaponTuning::kBlastSizeByLevel.begin(), WeaponTuning::kBlastSizeByLevel.end());
        // A pointer to the live cell, not a copy of its value, so a later upgrade reaches
        // explosions that are already built. The cell must outlive them.
        sizing->boomRadiusLevel = &GameCells::Get().boomRadiusLevel;
        Engine::Get().Templates().Instantiate(EffectPaths::kRocketExplosion, &root->transform);
        return root;
    });
}

}  // namespace

void RegisterWeaponTemplates() {
    RegisterBullet();
    RegisterRocket();
    RegisterExplosion();
}

}  // namespace korvex
