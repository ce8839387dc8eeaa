/*
 * Registers a template for each pairing of wardrobe and level, and builds zombies from them.
 * MakeKind prepares what a kind shares, its meshes, clips and material, and Build then assembles
 * one game object around those shared parts. Names tie it together: KindName yields the template
 * path, the material name and the key under which BodyMesh finds a mesh again. Collider, agent and
 * wandering start switched off, so a new zombie stands idle until something enables them.
 */
#include "content/zombies/ZombieTemplates.h"

#include <array>
#include <memory>

#include "content/zombies/ZombieLooks.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieController.h"

namespace korvex {

namespace {

constexpr const char* kTemplateFolder = "Zombies/";

/// What every zombie of one wardrobe and level shares: its clips and its body material as authored.
/// Each kind has its own meshes, so the crowd draws one batch per kind and pose in view.
struct ZombieKind {
    ZombieWardrobe wardrobe = ZombieWardrobe::Plain;
    int level = 0;
    // Held by shared pointer, so zombies of one kind use a single clip set, which is const because
    // a change would reach them all.
    std::shared_ptr<const BakedClipSet> clips;
    MaterialPtr body;
};

/// "Zombie 2", "Farm Zombie 2": the kind's template, mesh and material name.
std::string KindName(ZombieWardrobe wardrobe, int level) {
    const std::string prefix = ZombieWardrobeName(wardrobe);
    return (prefix.empty() ? "" : prefix + " ") + "Zombie " + std::to_string(level);
}

// Returns the near mesh's id; the far one is reached only through the link made here. Both are
// built in the same call, since a later call stops at the lookup and would never add a missing far
// mesh.
MeshId BodyMesh(ZombieWardrobe wardrobe, int level, ZombiePose pose) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    const std::string name = KindName(wardrobe, level) + (pose == ZombiePose::Walk ? " walk" : " attack");
    // Meshes outlive engine resets: build each once per run.
    if (const MeshId known = meshes.Find(name); known != kNoMesh) return known;
    // The look matters only on the first build: a mesh already registered under this name is
    // returned even if the look has changed since.
    const ZombieLook& look = ZombieLookFor(wardrobe, level);
    const MeshId near = meshes.Register(name, BuildZombieBody(look, pose));
    const MeshId far = meshes.Register(name + " far", BuildZombieBody(look, pose, ZombieDetail::Far));
    meshes.SetFarDetail(near, far, ZombieTuning::kFarDetailDistance);
    return near;
}

ZombieKind MakeKind(ZombieWardrobe wardrobe, int level) {
    ZombieKind kind;
    kind.wardrobe = wardrobe;
    kind.level = level;
    kind.clips = std::make_shared<const BakedClipSet>(BakedClipSet{
        {"Zombie walk", BodyMesh(wardrobe, level, ZombiePose::Walk), ZombieTuning::kWalkClipSeconds},
        {"Zombie Attack", BodyMesh(wardrobe, level, ZombiePose::Attack), ZombieTuning::kAttackClipSeconds},
    });
    kind.body = Material::Make(ShaderKind::Lit, KindName(wardrobe, level));
    kind.body->SetColor(MaterialProperty::BaseColor, ZombieLookFor(wardrobe, level).skin);
    return kind;
}

// The collider and agent are scaled by the look's size, so they fit the body mesh, which has that
// size built in.
GameObject* Build(const ZombieKind& kind, Transform* parent) {
    // Every part is filled in before any of them wakes.
    BuildScope build;
    const float size = ZombieLookFor(kind.wardrobe, kind.level).size;
    GameObject* root = GameObject::Create("Zombie", parent);
    root->SetTag("Zombie");

    auto* collider = root->AddComponent<SphereCollider>();
    collider->SetTrigger(true);
    collider->SetRadius(ZombieTuning::kColliderRadius * size);
    collider->SetCenter({0.0f, ZombieTuning::kColliderHeight * size, 0.0f});
    collider->SetEnabled(false);

    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->radius = ZombieTuning::kAgentRadius * size;
    agent->height = ZombieTuning::kAgentHeight * size;
    agent->acceleration = ZombieTuning::kAgentAcceleration;
    agent->angularSpeed = ZombieTuning::kAgentAngularSpeed;
    agent->SetEnabled(false);

    auto* wander = root->AddComponent<WanderingAI>();
    wander->SetEnabled(false);

    auto* body = root->AddComponent<BakedMeshAnimator>();
    body->clips = kind.clips;
    // Set as shared, so the zombies of a kind can be drawn together.
    body->SetSharedMaterial(kind.body);

    auto* zombie = root->AddComponent<ZombieController>();
    zombie->zombieLevel = kind.level;
    zombie->bakedAnimator = body;
    // The same component serves as animator and renderer, because it both picks the clip's mesh
    // and draws it.
    zombie->renderer = body;
    zombie->coll = collider;
    zombie->agent = agent;
    zombie->wanderingAI = wander;
    return root;
}

}  // namespace

std::string ZombieTemplatePath(int level) { return ZombieTemplatePath(ZombieWardrobe::Plain, level); }

std::string ZombieTemplatePath(ZombieWardrobe wardrobe, int level) {
    return kTemplateFolder + KindName(wardrobe, level);
}

GameObject* BuildZombie(int level, Transform* parent) { return BuildZombie(ZombieWardrobe::Plain, level, parent); }

GameObject* BuildZombie(ZombieWardrobe wardrobe, int level, Transform* parent) {
    // Makes a new kind on each call, so this zombie gets its own material and clip set while the
    // meshes are reused.
    return Build(MakeKind(wardrobe, level), parent);
}

void RegisterZombieTemplates() {
    TemplateRegistry& templates = Engine::Get().Templates();
    for (int set = 0; set < static_cast<int>(ZombieWardrobe::Count); ++set) {
        const auto wardrobe = static_cast<ZombieWardrobe>(set);
        for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
            // Made once per template and captured by value below. The copies hold the same
            // pointers, so every zombie spawned from the template shares one material. This also
            // builds all the meshes during registration, not at the first spawn.
            ZombieKind kind = MakeKind(wardrobe, level);
            templates.Register(ZombieTemplatePath(wardrobe, level),
                               [kind](Transform* parent) { return Build(kind, parent); });
        }
    }
}

}  // namespace korvex
