/*
 * Makes the roadside props that break when hit, together with their splinter effect. SmashableProp
 * builds an intact and a broken model under one root, adds a trigger box and hands all of it to
 * Smash_On_Hit, which is given the effect by its template key. Meshes are built on first use and
 * then shared by name through the mesh library, while the caller supplies the material.
 * RegisterSmashEffect has to run before a smash needs the effect.
 */
#include "content/levels/SmashableProps.h"

#include <string>

#include "content/EffectRecipe.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "zombies/Smash_On_Hit.h"

namespace korvex {

namespace {

constexpr glm::vec3 kCrateWood{0.74f, 0.52f, 0.28f};
constexpr glm::vec3 kDarkWood{0.45f, 0.30f, 0.17f};
constexpr glm::vec3 kPaleWood{0.86f, 0.78f, 0.62f};
constexpr glm::vec3 kSignYellow{1.0f, 0.80f, 0.15f};
constexpr glm::vec3 kSignGrey{0.55f, 0.56f, 0.58f};
constexpr glm::vec4 kSplinter{0.70f, 0.50f, 0.28f, 1.0f};
constexpr float kSplinterSeconds = 1.0f;  // the effect's longest particle life: then it goes back

MeshPart Part(const glm::vec3& at, const glm::vec3& euler, const glm::vec3& rgb) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}

// Boxes are placed by their centres, so a part stands on the ground when its y is half its height:
// the 1.2 m crate sits at 0.6.
MeshData IntactMesh(SmashableKind kind) {
    MeshBuilder b;
    switch (kind) {
        case SmashableKind::Crate:
            b.Box({1.2f, 1.2f, 1.2f}, Part({0, 0.6f, 0}, {}, kCrateWood));
            // The bands are 1.26 m wide against the crate's 1.2, so they stand out 0.03 m on each
            // side and their faces do not coincide with the crate's.
            for (float y : {0.1f, 1.1f}) b.Box({1.26f, 0.14f, 1.26f}, Part({0, y, 0}, {}, kDarkWood));
            break;
        case SmashableKind::FencePanel:
            for (float x : {-1.9f, 1.9f}) b.Box({0.16f, 1.3f, 0.16f}, Part({x, 0.65f, 0}, {}, kDarkWood));
            for (float y : {0.4f, 0.95f}) b.Box({3.9f, 0.22f, 0.08f}, Part({0, y, 0}, {}, kPaleWood));
            break;
        case SmashableKind::Sign:
            b.Box({0.12f, 2.0f, 0.12f}, Part({0, 1.0f, 0}, {}, kSignGrey));
            // The 45 degree turn about Z stands the square plate on its corner, and the 0.08 m
            // offset brings it to the front of the post.
            b.Box({1.1f, 1.1f, 0.06f}, Part({0, 2.0f, 0.08f}, {0, 0, 45}, kSignYellow));
            break;
    }
    return b.Build();
}

// The same wood, knocked flat and scattered along the way the vehicle went (+z of the prop).
MeshData BrokenMesh(SmashableKind kind) {
    MeshBuilder b;
    switch (kind) {
        case SmashableKind::Crate:
            b.Box({1.2f, 0.08f, 0.5f}, Part({-0.4f, 0.04f, 0.6f}, {0, 20, 0}, kCrateWood));
            b.Box({1.1f, 0.08f, 0.45f}, Part({0.5f, 0.04f, 1.2f}, {0, -35, 0}, kCrateWood));
            b.Box({0.9f, 0.08f, 0.4f}, Part({0.1f, 0.04f, -0.3f}, {0, 70, 0}, kDarkWood));
            b.Box({0.6f, 0.3f, 0.6f}, Part({-0.7f, 0.15f, -0.4f}, {0, 15, 10}, kCrateWood));
            break;
        case SmashableKind::FencePanel:
            for (float x : {-1.9f, 1.9f}) b.Box({0.16f, 0.35f, 0.16f}, Part({x, 0.17f, 0}, {}, kDarkWood));
            b.Box({2.2f, 0.06f, 0.22f}, Part({-0.8f, 0.03f, 1.0f}, {0, 25, 0}, kPaleWood));
            b.Box({1.8f, 0.06f, 0.22f}, Part({0.9f, 0.03f, 1.6f}, {0, -15, 0}, kPaleWood));
            break;
        case SmashableKind::Sign:
            b.Box({0.12f, 0.4f, 0.12f}, Part({0, 0.2f, 0}, {}, kSignGrey));
            // Turning 90 degrees about X lays the post's 1.6 m length along the ground. Its centre
            // is at 0.06, half its thickness, so it rests on the surface.
            b.Box({0.12f, 1.6f, 0.12f}, Part({0.2f, 0.06f, 1.0f}, {90, 10, 0}, kSignGrey));
            b.Box({1.1f, 0.06f, 1.1f}, Part({0.3f, 0.04f, 2.0f}, {0, 35, 0}, kSignYellow));
            break;
    }
    return b.Build();
}

// These names become part of the mesh library keys, so they must differ between kinds. A kind
// without a case here falls through to "Prop"; in the other switches it would get an empty mesh
// and a 1 m trigger.
const char* KindName(SmashableKind kind) {
    switch (kind) {
        case SmashableKind::Crate: return "Crate";
        case SmashableKind::FencePanel: return "Fence Panel";
        case SmashableKind::Sign: return "Sign";
    }
    return "Prop";
}

// The boxes reach a little past the model in depth: the fence's 0.6 m against posts of 0.16 m puts
// the trigger's face 0.22 m ahead of the wood.
glm::vec3 TriggerSize(SmashableKind kind) {
    switch (kind) {
        case SmashableKind::Crate: return {1.3f, 1.3f, 1.3f};
        case SmashableKind::FencePanel: return {4.0f, 1.4f, 0.6f};
        case SmashableKind::Sign: return {1.2f, 2.4f, 0.6f};
    }
    return glm::vec3(1.0f);
}

// Looks the mesh up by name before building it, so props of one kind share two meshes, such as
// "Smashable Crate" and "Smashable Crate Broken". While a name stays registered, changed geometry
// under it is not picked up.
MeshId Mesh(SmashableKind kind, bool broken) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    const std::string name = std::string("Smashable ") + KindName(kind) + (broken ? " Broken" : "");
    if (const MeshId known = meshes.Find(name); known != kNoMesh) return known;
    return meshes.Register(name, broken ? BrokenMesh(kind) : IntactMesh(kind));
}

}  // namespace

void RegisterSmashEffect() {
    Engine::Get().Templates().Register(kSmashSplintersEffect, [](Transform* parent) {
        GameObject* root = GameObject::Create("Smash Splinters", parent);
        AddEmitter(root->transform, {.name = "Splinters",
                                     .burst = 16,
                                     .lifetime = {0.5f, kSplinterSeconds},
                                     .speed = {3.0f, 6.0f},
                                     .size = {0.12f, 0.22f},
                                     .color = kSplinter,
                                     .gravity = 12.0f,
                                     .radius = 0.4f,
                                     .endSize = 0.6f,
                                     .quad = ParticleQuad::Shape::Square});
        return root;
    });
}

// Sets no colour of its own: the wood and sign colours are stored in the mesh parts, which lets
// one material serve every kind.
MaterialPtr SmashablePaint() { return Material::Make(ShaderKind::Lit, "Smashable"); }

GameObject* SmashableProp(Transform& parent, SmashableKind kind, const glm::vec3& position, float yawDegrees,
                          const MaterialPtr& paint) {
    // Holds back the components' waking while the prop is put together, so Smash_On_Hit does not
    // wake before its two versions and the trigger are set.
    BuildScope build;
    GameObject* root = GameObject::Create(std::string("Smashable ") + KindName(kind), &parent);
    root->transform.SetPosition(position);
    root->transform.SetEulerAngles({0.0f, yawDegrees, 0.0f});

    GameObject* intact = GameObject::Create("Intact", &root->transform);
    intact->AddComponent<MeshRenderer>(Mesh(kind, false), paint);
    GameObject* broken = GameObject::Create("Broken", &root->transform);
    broken->AddComponent<MeshRenderer>(Mesh(kind, true), paint);
    // Both models occupy the same spot, so the broken one starts inactive and just the intact one
    // shows.
    broken->SetActive(false);

    const glm::vec3 size = TriggerSize(kind);
    auto* box = root->AddComponent<BoxCollider>();
    box->SetSize(size);
    // Raises the box by half its height so that it starts at the ground: the crate's 1.3 m box is
    // centred at 0.65 and spans 0 to 1.3.
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    // A trigger reports the overlap without pushing back, so the prop does not stop the vehicle.
    box->SetTrigger(true);

    auto* smash = root->AddComponent<Smash_On_Hit>();
    smash->combinedVersion = intact;
    smash->brokenVersion = broken;
    smash->particles = kSmashSplintersEffect;
    // The same constant caps the particles' lifetime in RegisterSmashEffect. Should the two drift
    // apart, the effect could be taken back while splinters are still in the air.
    smash->particleSeconds = kSplinterSeconds;
    smash->particleOffset = {0.0f, size.y * 0.5f, 0.0f};
    smash->spawnParticleAtCollisionSpot = true;
    return root;
}

}  // namespace korvex
