/*
 * Builds the two special zombies, a fat one covered in tumours and a charger with one huge arm,
 * and registers a builder for each. A builder first makes a skeleton with BodyKit, whose renderer
 * draws built-in shapes at the bones, then passes the limb bones to a gait and adds the common
 * collider, agent and wandering parts with the matching controller. The charger also gets a kill
 * box, a navigation obstacle, a warning sign and listeners that make it cheer. Components refer to
 * one another by pointer, so each is created before the one that needs it.
 */
#include "content/zombies/SpecialZombieTemplates.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/hud/DangerSignContent.h"
#include "content/zombies/SpecialZombieTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "ui/DangerNotification.h"
#include "ui/FaceCamera.h"
#include "vehicle/Animator.h"
#include "zombies/ChargerZombieController.h"
#include "zombies/FatZombieController.h"
#include "zombies/AnimatorStateExtension.h"
#include "zombies/SkinnedZombieGait.h"
#include "zombies/SpecialZombieLook.h"
#include "zombies/Stickman_Color_Change.h"
#include "zombies/WanderingAI.h"

namespace korvex {

namespace {

namespace T = SpecialZombieTuning;

// Positions in the material lists the two builders set: skin first, clothes second. Swapping the
// order in either place would paint trousers as skin.
constexpr int kSkinSlot = 0;
constexpr int kClothesSlot = 1;

MaterialPtr Paint(const std::string& name, const glm::vec4& color, ShaderKind kind = ShaderKind::Lit) {
    MaterialPtr material = Material::Make(kind, name);
    material->SetColor(MaterialProperty::BaseColor, color);
    return material;
}

/// A skeleton under construction: bones as objects, each drawn part a built-in shape at its bone.
class BodyKit {
public:
    // The kit is a temporary helper on the builder's stack; the renderer it adds belongs to the
    // root and stays after the kit is gone.
    BodyKit(GameObject& root, float size) : size(size) {
        body = root.AddComponent<SkinnedMeshRenderer>();
        bodyRoot = &root.transform;
    }

    /// A bone at `local` (metres before the size factor) under `parent` (the root when null).
    GameObject* Bone(const std::string& name, GameObject* parent, const glm::vec3& local) {
        // The size factor goes into the position and the bone's own scale is left alone, so it is
        // not multiplied again at each level of the tree. The fat zombie's head ends up at (0.95 +
        // 0.35 + 1.0) * size = 2.3 * size above the root.
        GameObject* bone = GameObject::Create(name, parent ? &parent->transform : bodyRoot);
        bone->transform.SetLocalPosition(local * size);
        // The place in this list is the index the drawn parts refer to, so a bone must be made
        // here before Part is called for it.
        body->bones.emplace_back(bone);
        return bone;
    }

    /// A part of `kind` centred `offset` from its bone and scaled to `extent` (both before the size factor).
    void Part(GameObject* bone, MeshKind kind, const glm::vec3& offset, const glm::vec3& extent, int slot) {
        const int index = BoneIndex(bone);
        // Translate first and scale second means the shape is scaled about its own centre and then
        // moved, so `extent` does not affect the offset. A leg at -0.4 with extent 0.42 stays at
        // -0.4; in the reverse order it would land at -0.168.
        glm::mat4 placed = glm::translate(glm::mat4(1.0f), offset * size);
        placed = glm::scale(placed, extent * size);
        body->parts.push_back(SkinnedPart{index, MeshLibrary::Builtin(kind), slot, placed});
    }

    // Public because the builders set the materials on it and hand it to the controller and the
    // colour component.
    SkinnedMeshRenderer* body = nullptr;
    float size = 1.0f;

private:
    // A bone this kit did not make yields 0, so its part would be drawn on the first bone, the
    // hips, with no error.
    int BoneIndex(const GameObject* bone) const {
        for (size_t i = 0; i < body->bones.size(); ++i)
            if (body->bones[i].Get() == bone) return static_cast<int>(i);
        return 0;
    }
    Transform* bodyRoot = nullptr;
};

// The bones the gait moves, passed from a body builder to AddGait. Hips and head are left out, so
// they move only with their parents.
struct Limbs {
    GameObject* spine = nullptr;
    GameObject* leftArm = nullptr;
    GameObject* rightArm = nullptr;
    GameObject* leftLeg = nullptr;
    GameObject* rightLeg = nullptr;
};

// `anim` may be null, as it is for the fat zombie, which has no Animator. `walkCycle` is in
// seconds, so a larger value gives a slower step: 1.5 for the fat zombie against 1.0 for the
// charger.
void AddGait(GameObject& root, const Limbs& limbs, Animator* anim, float walkCycle) {
    auto* gait = root.AddComponent<SkinnedZombieGait>();
    gait->anim = anim;
    gait->walkCycleSeconds = walkCycle;
    gait->spine = limbs.spine;
    gait->leftArm = limbs.leftArm;
    gait->rightArm = limbs.rightArm;
    gait->leftLeg = limbs.leftLeg;
    gait->rightLeg = limbs.rightLeg;
}

/// The parts every special zombie root carries: hit collider, agent and wandering.
template <class Controller>
Controller* AddZombieParts(GameObject& root, float size, bool awake) {
    // `awake` switches the collider, agent and wandering together, so a sleeping zombie neither
    // touches, steers nor roams. The controller is not switched by it, and it holds pointers to
    // all three. Any Controller used here needs the fields `zombieLevel`, `coll`, `agent` and
    // `wanderingAI`.
    root.SetTag("Zombie");
    auto* collider = root.AddComponent<SphereCollider>();
    collider->SetTrigger(true);
    collider->SetRadius(T::kColliderRadius * size);
    collider->SetCenter({0.0f, T::kColliderHeight * size, 0.0f});
    collider->SetEnabled(awake);
    auto* agent = root.AddComponent<NavMeshAgent>();
    // Only the dimensions grow with `size`; acceleration, turning and wander speed are the same
    // for both kinds.
    agent->radius = T::kAgentRadius * size;
    agent->height = T::kAgentHeight * size;
    agent->acceleration = T::kAgentAcceleration;
    agent->angularSpeed = T::kAgentAngularSpeed;
    agent->speed = T::kWanderSpeed;
    agent->SetEnabled(awake);
    auto* wander = root.AddComponent<WanderingAI>();
    wander->SetEnabled(awake);
    auto* zombie = root.AddComponent<Controller>();
    zombie->zombieLevel = T::kTemplateLevel;
    zombie->coll = collider;
    zombie->agent = agent;
    zombie->wanderingAI = wander;
    return zombie;
}

// Belly, head and arms hang from the spine, and the spine and legs from the hips, so a sway of the
// spine moves the whole upper body over steady legs. The size of the kit applies to the tumours
// and the drip's position as well, which are placed by hand below.
Limbs BuildFatBody(BodyKit& kit, const MaterialPtr& tumour) {
    Limbs limbs;
    GameObject* hips = kit.Bone("Hips", nullptr, {0.0f, 0.95f, 0.0f});
    kit.Part(hips, MeshKind::Sphere, {0.0f, 0.15f, 0.0f}, {1.25f, 1.0f, 1.1f}, kClothesSlot);
    limbs.spine = kit.Bone("Spine", hips, {0.0f, 0.35f, 0.0f});
    kit.Part(limbs.spine, MeshKind::Sphere, {0.0f, 0.35f, 0.05f}, {1.45f, 1.2f, 1.35f}, kSkinSlot);
    GameObject* head = kit.Bone("Head", limbs.spine, {0.0f, 1.0f, 0.12f});
    kit.Part(head, MeshKind::Sphere, {0.0f, 0.15f, 0.0f}, {0.5f, 0.48f, 0.5f}, kSkinSlot);
    limbs.leftArm = kit.Bone("Left Arm", limbs.spine, {-0.72f, 0.65f, 0.0f});
    kit.Part(limbs.leftArm, MeshKind::Capsule, {0.0f, -0.4f, 0.0f}, {0.36f, 0.45f, 0.36f}, kSkinSlot);
    limbs.rightArm = kit.Bone("Right Arm", limbs.spine, {0.72f, 0.65f, 0.0f});
    kit.Part(limbs.rightArm, MeshKind::Capsule, {0.0f, -0.4f, 0.0f}, {0.36f, 0.45f, 0.36f}, kSkinSlot);
    limbs.leftLeg = kit.Bone("Left Leg", hips, {-0.3f, -0.1f, 0.0f});
    kit.Part(limbs.leftLeg, MeshKind::Capsule, {0.0f, -0.4f, 0.0f}, {0.4f, 0.42f, 0.4f}, kClothesSlot);
    limbs.rightLeg = kit.Bone("Right Leg", hips, {0.3f, -0.1f, 0.0f});
    kit.Part(limbs.rightLeg, MeshKind::Capsule, {0.0f, -0.4f, 0.0f}, {0.4f, 0.42f, 0.4f}, kClothesSlot);

    // Tumours bulge from the chest, back and shoulders; they ride the spine.
    const glm::vec4 lumps[] = {{0.45f, 0.55f, 0.55f, 0.42f}, {-0.5f, 0.35f, 0.5f, 0.34f}, {0.1f, 0.85f, -0.6f, 0.46f},
                               {-0.35f, 0.8f, -0.45f, 0.3f}, {0.62f, 0.9f, 0.1f, 0.32f}, {-0.2f, 0.1f, 0.68f, 0.28f}};
    int index = 1;
    // The first three numbers of a lump are its position on the spine and the fourth is its
    // uniform scale. The growths are separate objects with their own renderers, so they can wear
    // the tumour material without a third slot on the body.
    for (const glm::vec4& lump : lumps) {
        GameObject* growth = GameObject::Create("Tumour " + std::to_string(index++), &limbs.spine->transform);
        growth->transform.SetLocalPosition(glm::vec3(lump) * kit.size);
        growth->transform.SetLocalScale(glm::vec3(lump.w * kit.size));
        growth->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Sphere), tumour);
    }
    // Goo drips from the growths.
    GameObject* drip = GameObject::Create("Drip", &limbs.spine->transform);
    // Only the position follows the body size; the emitter's own values are fixed. At 6 drops a
    // second living at most 1 second, about 6 exist at a time, well under the cap of 24.
    drip->transform.SetLocalPosition(glm::vec3(0.0f, 0.6f, 0.0f) * kit.size);
    auto* emitter = drip->AddComponent<ParticleEmitter>();
    emitter->looping = true;
    emitter->duration = 1.0f;
    emitter->rateOverTime = 6.0f;
    emitter->startLifetime = {0.6f, 1.0f};
    emitter->startSpeed = {0.2f, 0.6f};
    emitter->startSize = {0.12f, 0.22f};
    emitter->startColor = T::kDrip;
    emitter->gravity = 6.0f;
    emitter->shapeRadius = 0.7f;
    emitter->endAlphaScale = 0.0f;
    emitter->maxParticles = 24;
    return limbs;
}

// The same tree as the fat body, but lopsided on purpose: the right shoulder is set farther out
// (0.68 against 0.5) and the spine's block is shifted 0.1 towards it, to carry the heavy arm.
Limbs BuildChargerBody(BodyKit& kit) {
    Limbs limbs;
    GameObject* hips = kit.Bone("Hips", nullptr, {0.0f, 0.9f, 0.0f});
    kit.Part(hips, MeshKind::RoundedBox, {0.0f, 0.05f, 0.0f}, {0.55f, 0.35f, 0.35f}, kClothesSlot);
    limbs.spine = kit.Bone("Spine", hips, {0.0f, 0.2f, 0.0f});
    // Hunched: a broad back leaning over a small waist.
    kit.Part(limbs.spine, MeshKind::RoundedBox, {0.1f, 0.45f, 0.12f}, {0.95f, 0.75f, 0.6f}, kClothesSlot);
    GameObject* head = kit.Bone("Head", limbs.spine, {0.05f, 0.85f, 0.38f});
    kit.Part(head, MeshKind::Sphere, {0.0f, 0.1f, 0.0f}, {0.36f, 0.38f, 0.4f}, kSkinSlot);
    limbs.leftArm = kit.Bone("Left Arm", limbs.spine, {-0.5f, 0.7f, 0.1f});
    kit.Part(limbs.leftArm, MeshKind::Capsule, {0.0f, -0.32f, 0.0f}, {0.2f, 0.34f, 0.2f}, kSkinSlot);
    // The charging arm: a club of muscle nearly to the ground.
    limbs.rightArm = kit.Bone("Right Arm", limbs.spine, {0.68f, 0.72f, 0.1f});
    // Upper arm and fist are two parts on a single bone, so the club swings as one rigid piece.
    kit.Part(limbs.rightArm, MeshKind::Capsule, {0.05f, -0.5f, 0.0f}, {0.5f, 0.56f, 0.5f}, kSkinSlot);
    kit.Part(limbs.rightArm, MeshKind::Sphere, {0.05f, -1.05f, 0.05f}, {0.55f, 0.5f, 0.55f}, kSkinSlot);
    limbs.leftLeg = kit.Bone("Left Leg", hips, {-0.2f, -0.05f, 0.0f});
    kit.Part(limbs.leftLeg, MeshKind::Capsule, {0.0f, -0.42f, 0.0f}, {0.26f, 0.44f, 0.26f}, kClothesSlot);
    limbs.rightLeg = kit.Bone("Right Leg", hips, {0.2f, -0.05f, 0.0f});
    kit.Part(limbs.rightLeg, MeshKind::Capsule, {0.0f, -0.42f, 0.0f}, {0.26f, 0.44f, 0.26f}, kClothesSlot);
    return limbs;
}

/// A round red sign with a white "!" standing over the charger's head, turned to the camera so it
/// reads face-on from wherever the camera looks.
GameObject* BuildWarningSign(Transform& root, float size) {
    GameObject* sign = GameObject::Create("Warning Sign", &root);
    // The height above the root scales with the body, but the pieces below have fixed sizes, so a
    // bigger charger gets a higher sign, not a larger one.
    sign->transform.SetLocalPosition({0.0f, T::kWarningSignHeight * size, 0.0f});
    sign->AddComponent<FaceCamera>();
    // Unlit, so the sign keeps its full colour in shadow and in dark worlds.
    const MaterialPtr red = Paint("Charger Warning Red", T::kSignRed, ShaderKind::Unlit);
    const MaterialPtr white = Paint("Charger Warning White", T::kSignWhite, ShaderKind::Unlit);
    // Returns the new part so the caller can adjust it further, which the disc needs for its
    // quarter turn.
    auto piece = [sign](const char* name, MeshKind kind, const glm::vec3& at, const glm::vec3& scale,
                        const MaterialPtr& material) {
        GameObject* part = GameObject::Create(name, &sign->transform);
        part->transform.SetLocalPosition(at);
        part->transform.SetLocalScale(scale);
        part->AddComponent<MeshRenderer>(MeshLibrary::Builtin(kind), material);
        return part;
    };
    // The disc's axis along the sign's forward; the camera looks along forward, so the "!" sits on
    // the near side, -Z.
    piece("Disc", MeshKind::Cylinder, {0.0f, 0.0f, 0.0f}, {1.6f, 0.12f, 1.6f}, red)
        ->transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    piece("Bar", MeshKind::Box, {0.0f, 0.16f, -0.09f}, {0.24f, 0.72f, 0.06f}, white);
    piece("Dot", MeshKind::Box, {0.0f, -0.45f, -0.09f}, {0.24f, 0.22f, 0.06f}, white);
    auto* danger = sign->AddComponent<DangerNotification>();
    danger->warningSignUIPrefab = kDangerSignTemplate;
    // Switched off as a whole once it is complete, so the disc, the mark and the notification all
    // appear together when the sign is activated.
    sign->SetActive(false);
    return sign;
}

/// Over a player killed anywhere the charger cheers with a gold outline, until the player is back in
/// the hub. The black-and-white look keeps its outline.
void BindCheer(GameObject& root, AnimatorStateExtension& machine, Stickman_Color_Change& look, GameCells& cells) {
    // Each of the two listeners drives both the animator bool and the outline, so the pose and the
    // gold colour begin and end on the same events.
    const std::string cheer = SkinnedZombieGait::kCheerBool;
    auto* killed = root.AddComponent<ScriptableEventListener>();
    killed->m_event = &cells.killPlayer;
    killed->OnInvoked.Add(&machine, &AnimatorStateExtension::SetBoolTrue, cheer);
    // The theme is checked when the kill happens, not when the charger is built, so switching the
    // theme during play is respected. The captured `look` sits on the same root as the listener.
    killed->OnInvoked.Add(&look, [&look] {
        if (!SpecialZombieLook::ThemeOn()) look.SetPlayerOutlineColor(T::kCheerOutline);
    });
    auto* hub = root.AddComponent<BoolScriptableDataListener>();
    hub->m_data = &cells.inHubArea;
    hub->OnTrue.Add(&machine, &AnimatorStateExtension::SetBoolFalse, cheer);
    // Resets the outline only if it is still the cheer's gold. A colour set by something else in
    // the meantime is kept, and entering the hub without a kill changes nothing. The exact
    // comparison works because the gold was set from the same constant.
    hub->OnTrue.Add(&look, [&look] {
        if (look.PlayerOutlineColor() == T::kCheerOutline) look.SetPlayerOutlineColor(T::kOutline);
    });
}

}  // namespace

// Starts asleep: collider, agent and wandering are all off, and nothing here turns them on. With
// no Animator, the gait gets null.
GameObject* BuildFatZombie(Transform* parent) {
    BuildScope build;
    GameObject* root = GameObject::Create("Fat Zombie", parent);
    BodyKit kit(*root, T::kFatSize);
    kit.body->SetSharedMaterials({Paint("Fat Zombie Skin", T::kFatSkin), Paint("Fat Zombie Pants", T::kFatPants)});
    const Limbs limbs = BuildFatBody(kit, Paint("Fat Zombie Tumour", T::kTumour));
    AddGait(*root, limbs, nullptr, 1.5f);
    auto* zombie = AddZombieParts<FatZombieController>(*root, T::kFatSize, false);
    zombie->zombieSkinnedMesh = kit.body;
    return root;
}

// Unlike the fat zombie, it starts awake and roaming, with the things that belong to its attack
// (kill box, obstacle and sign) switched off and handed to the controller.
GameObject* BuildCharger(Transform* parent) {
    BuildScope build;
    GameObject* root = GameObject::Create("Charger", parent);
    BodyKit kit(*root, T::kChargerSize);
    kit.body->SetSharedMaterials({Paint("Charger Skin", T::kChargerSkin), Paint("Charger Shirt", T::kChargerShirt)});
    const Limbs limbs = BuildChargerBody(kit);
    // One Animator is shared by the gait, the controller and the state machine, so a bool set
    // through any of them is seen by the others. It has to exist before AddGait is called.
    auto* anim = root->AddComponent<Animator>();
    AddGait(*root, limbs, anim, 1.0f);

    GameObject* hit = GameObject::Create("Charge Hit", &root->transform);
    hit->SetTag("KillPlayer");
    auto* hitBox = hit->AddComponent<BoxCollider>();
    hitBox->SetTrigger(true);
    hitBox->SetSize(T::kChargeHitSize);
    // Raising the centre by half the height puts the bottom of the box at the root's ground level;
    // centred on the root, half of it would be underground.
    hitBox->SetCenter({0.0f, T::kChargeHitSize.y * 0.5f, 0.0f});
    hitBox->SetEnabled(false);

    auto* obstacle = root->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacle::Shape::Cylinder;
    // Radius and height are used as given, not multiplied by the charger's size as the agent's
    // are. The obstacle starts disabled while the agent is enabled, so the charger does not block
    // the ground it is walking on.
    obstacle->radius = T::kObstacleRadius;
    obstacle->height = T::kObstacleHeight;
    obstacle->center = {0.0f, T::kObstacleHeight * 0.5f, 0.0f};
    obstacle->SetEnabled(false);

    auto* zombie = AddZombieParts<ChargerZombieController>(*root, T::kChargerSize, true);
    GameCells& cells = GameCells::Get();
    zombie->zombieSkinnedMesh = kit.body;
    zombie->anim = anim;
    // Scene bindings reach the charger's colours and its state machine through these.
    auto* look = root->AddComponent<Stickman_Color_Change>();
    look->skinnedMesh = kit.body;
    auto* machine = root->AddComponent<AnimatorStateExtension>();
    machine->animator_ = anim;
    // Must follow the creation of both components, since it takes them by reference and stores
    // them in the listeners.
    BindCheer(*root, *machine, *look, cells);
    zombie->distanceToStartCharging = T::kDistanceToStartCharging;
    zombie->warningSign = BuildWarningSign(root->transform, T::kChargerSize);
    zombie->obstacle = obstacle;
    zombie->killPlayerTrigger = hitBox;
    // The start of an attack is bound to the cell that holds navigation rebakes and the end to the
    // one that releases them. Swapping the two would reverse that order.
    zombie->attackStarted = &cells.navigationRebakeHeld;
    zombie->attackEnded = &cells.navigationRebakeReleased;
    return root;
}

// Registers the functions, not finished zombies: both have the signature a recipe needs, a parent
// in and the new root out, so each use can build a fresh one.
void RegisterSpecialZombieTemplates() {
    TemplateRegistry& templates = Engine::Get().Templates();
    templates.Register(kFatZombieTemplate, &BuildFatZombie);
    templates.Register(kChargerTemplate, &BuildCharger);
}

}  // namespace korvex
