/*
 * Builds the boss fight's scene objects under one root: a round arena with pillars, the boss from
 * its template, and the listeners that start the fight. Arena and boss wait switched off, while
 * the listeners sit on the root, which is left on so that they can hear the call. Either of two
 * events shows both objects at once and, after the intro delay, sets the boss chasing. The arena's
 * geometry is generated here, and the same measures go to BossArena as plain numbers.
 */
#include "content/zombies/BossRigContent.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/zombies/BossTuning.h"
#include "levels/BossArena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "zombies/BossController.h"

namespace korvex {

namespace {

namespace T = BossTuning;

/// Where the boss waits until its start sequence takes it to "Boss Pos": far below the level, so its
/// limbs cannot touch the saws of a vehicle standing at the origin in the frame it wakes.
constexpr glm::vec3 kParkedPosition{0.0f, -200.0f, 0.0f};
constexpr float kFloorRadius = 30.0f;
constexpr int kFloorSides = 24;
constexpr int kPillars = 6;
constexpr float kPillarRing = 27.0f;  // metres from the centre, inside the clear radius
constexpr glm::vec3 kPillarSize{1.6f, 3.2f, 1.6f};
constexpr glm::vec4 kFloorColor{0.36f, 0.34f, 0.33f, 1.0f};
constexpr glm::vec4 kPillarColor{0.55f, 0.52f, 0.48f, 1.0f};
constexpr glm::vec3 kBloodRing{0.45f, 0.05f, 0.06f};
constexpr glm::vec3 kCrack{0.15f, 0.14f, 0.14f};

// A flat scarred floor: a blood ring a player reads from afar and cracks toward the centre.
MeshData FloorMesh() {
    MeshBuilder b;
    b.Cylinder(kFloorRadius, 0.04f, kFloorSides, MeshPart::At({0.0f, 0.02f, 0.0f}).Color(glm::vec3(1.0f)));
    for (int i = 0; i < kFloorSides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kFloorSides;
        const glm::vec3 at(std::sin(a) * (kFloorRadius - 1.5f), 0.06f, std::cos(a) * (kFloorRadius - 1.5f));
        b.Box({7.6f, 0.02f, 0.8f}, MeshPart::At(at, {0.0f, glm::degrees(a) + 90.0f, 0.0f}).Color(kBloodRing, 0.0f));
        // Every third of the 24 steps gives 8 cracks, 45 degrees apart. Scaling `at` by 0.55
        // centres each 28.5 * 0.55 = 15.7 m out, and the extra 8 degrees keeps them from pointing
        // straight at the centre. The height shrinks too, from 0.06 to 0.033 m.
        if (i % 3 == 0)
            b.Box({0.25f, 0.02f, 12.0f},
                  MeshPart::At(at * 0.55f, {0.0f, glm::degrees(a) + 8.0f, 0.0f}).Color(kCrack, 0.0f));
    }
    return b.Build();
}

// A broken column: a squat base and a snapped shaft.
MeshData PillarMesh() {
    MeshBuilder b;
    b.Box({kPillarSize.x, 0.5f, kPillarSize.z}, MeshPart::At({0.0f, 0.25f, 0.0f}).Color(glm::vec3(1.0f)));
    b.Box({kPillarSize.x * 0.7f, kPillarSize.y, kPillarSize.z * 0.7f},
          MeshPart::At({0.0f, kPillarSize.y * 0.5f, 0.0f}, {0.0f, 0.0f, 4.0f}).Color(glm::vec3(1.0f)));
    b.Box({0.9f, 0.6f, 0.9f}, MeshPart::At({0.5f, kPillarSize.y + 0.1f, 0.1f}, {20.0f, 30.0f, 12.0f}).Color(glm::vec3(1.0f)));
    return b.Build();
}

// Looks the name up first and runs `build` only on a miss, so a second arena reuses the registered
// mesh. The name is the whole key: two different shapes must not share one.
MeshId Mesh(const char* name, MeshData (*build)()) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    if (const MeshId known = meshes.Find(name); known != kNoMesh) return known;
    return meshes.Register(name, build());
}

MaterialPtr Lit(const char* name, const glm::vec4& color) {
    MaterialPtr material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    return material;
}

GameObject* BuildArena(Transform* parent) {
    GameObject* arena = GameObject::Create("Boss Arena", parent);
    auto* ring = arena->AddComponent<BossArena>();
    // Takes the same constants as the floor mesh, so the arena's numbers and its visible floor
    // change together.
    ring->floorRadius = kFloorRadius;
    ring->floorSides = kFloorSides;
    GameObject::Create("Arena Floor", &arena->transform)
        ->AddComponent<MeshRenderer>(Mesh("Boss arena floor", &FloorMesh), Lit("Boss Arena Floor", kFloorColor));
    const MaterialPtr stone = Lit("Boss Arena Stone", kPillarColor);
    const MeshId pillarMesh = Mesh("Boss arena pillar", &PillarMesh);
    for (int i = 0; i < kPillars; ++i) {
        // The half step turns the ring by 30 degrees, so no pillar stands straight ahead on +Z.
        // The first is at 30 degrees, about (13.5, 0, 23.4).
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kPillars;
        const glm::vec3 at(std::sin(a) * kPillarRing, 0.0f, std::cos(a) * kPillarRing);
        GameObject* pillar = GameObject::Create("Arena Pillar", &arena->transform);
        pillar->transform.SetLocalPosition(at);
        pillar->AddComponent<MeshRenderer>(pillarMesh, stone);
        auto* solid = pillar->AddComponent<BoxCollider>();
        // The pillar's pivot is at its foot, so the box is raised by half its height, 1.6 m. It
        // stays upright and as wide as the base, although the shaft leans and is narrower.
        solid->SetCenter({0.0f, kPillarSize.y * 0.5f, 0.0f});
        solid->SetSize(kPillarSize);
        // Stored as centre and half extents in the arena's own frame: the half size here is (0.8,
        // 1.6, 0.8). It must describe the same box as the collider above.
        ring->pillars.push_back({at + glm::vec3(0.0f, kPillarSize.y * 0.5f, 0.0f), kPillarSize * 0.5f});
    }
    return arena;
}

}  // namespace

BossRig BuildBossRig(GameCells& cells, Transform* parent) {
    BossRig rig;
    GameObject* root = GameObject::Create("Boss Rig", parent);
    rig.arena = BuildArena(&root->transform);
    rig.arena->SetActive(false);
    rig.boss = Engine::Get().Templates().Instantiate(T::kTemplatePath, &root->transform);
    // Without a boss there is nothing to call in: the arena stays off, no listener is added, and
    // the caller gets a rig whose boss is null.
    if (!rig.boss) return rig;
    rig.boss->SetActive(false);
    // A world position, so the parking depth does not depend on where `parent` stands.
    rig.boss->transform.SetPosition(kParkedPosition);
    auto* boss = rig.boss->GetComponent<BossController>();

    // The braced list needs a single element type, hence the casts to the common base. Each event
    // gets its own pair of listeners, so either one alone can start the fight.
    for (ScriptableEvent* call : {static_cast<ScriptableEvent*>(&cells.activateBossEvent),
                                  static_cast<ScriptableEvent*>(&cells.spawnBoss)}) {
        auto* show = root->AddComponent<ScriptableEventListener>();
        show->m_event = call;
        show->OnInvoked.Add(rig.arena, &GameObject::SetActive, true);
        show->OnInvoked.Add(rig.boss, &GameObject::SetActive, true);
        // The delay runs on the root from the moment of the event, apart from the listener that
        // shows the boss at once.
        auto* intro = root->AddComponent<ScriptableEventListenerInvokeWithDelay>();
        intro->m_event = call;
        intro->delay = T::kIntroSeconds;
        intro->OnInvoked.Add(boss, &BossController::StartChasingPlayerAfterIntro);
    }
    return rig;
}

}  // namespace korvex
