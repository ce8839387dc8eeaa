/*
 * Assembles the boss as one object tree and registers the builder under a template path. BuildBoss
 * fetches the shared meshes by name, lays out a small skeleton, hangs navigation, animation,
 * drawing and trigger volumes on it, then binds the controller to the global cells and tuning
 * lists. The pose, controller and limbs share the same bones, renderer and volumes through raw
 * pointers, so the parts are created before whatever refers to them. Material slots tie the pieces
 * together: a mesh part, its material and its limb have to use the same slot number.
 */
#include "content/zombies/BossTemplate.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/zombies/BossTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "vehicle/Animator.h"
#include "zombies/BossBodyPose.h"
#include "zombies/BossController.h"
#include "zombies/BossLimb.h"
#include "zombies/MultipleStateAnimators.h"

namespace korvex {

namespace {

namespace T = BossTuning;

constexpr glm::vec3 kSkin{1.0f};  // tinted by the slot's material
constexpr glm::vec3 kDark{0.12f, 0.08f, 0.08f};
constexpr glm::vec3 kGlow{1.0f, 0.85f, 0.2f};
constexpr glm::vec3 kWound{0.55f, 0.05f, 0.06f};
constexpr glm::vec3 kBone{0.93f, 0.90f, 0.80f};

// The name is the only key: the first boss registers the mesh and later ones get the same id back
// without running `build`. Two different shapes under one name would therefore both show whichever
// was registered first.
MeshId Mesh(const std::string& name, MeshData (*build)()) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    if (const MeshId known = meshes.Find(name); known != kNoMesh) return known;
    return meshes.Register(name, build());
}

// Torso and head, from the hips up: a hunched barrel of a body with a small head sunk forward.
MeshData TorsoMesh() {
    // Coordinates are relative to the torso bone, which sits at the hips, 3.0 m above the feet.
    // The head's top is at 3.35 + 0.95 = 4.3 here, so about 7.3 m above the ground.
    MeshBuilder b;
    b.RoundedBox({3.4f, 2.2f, 2.4f}, 0.7f, 2, MeshPart::At({0.0f, 0.9f, 0.1f}).Color(kSkin));
    b.RoundedBox({3.9f, 1.5f, 2.5f}, 0.6f, 2, MeshPart::At({0.0f, 2.3f, 0.0f}).Color(kSkin));
    b.Sphere(0.95f, 10, 7, MeshPart::At({0.0f, 3.35f, 0.55f}).Color(kSkin));
    b.Box({0.9f, 0.35f, 0.2f}, MeshPart::At({0.0f, 3.05f, 1.42f}).Color(kDark, 0.0f));
    return b.Build();
}

// What keeps its own look whatever the world: glowing eyes, teeth, open wounds and ribs.
MeshData DetailMesh() {
    // Modelled in the same torso space as TorsoMesh, so moving the head or chest there means
    // moving these pieces too. It is a mesh of its own because a part has one material slot, and
    // these must not take the world's skin.
    MeshBuilder b;
    b.Sphere(0.2f, 8, 5, MeshPart::At({-0.38f, 3.55f, 1.38f}).Color(kGlow, 0.0f));
    b.Sphere(0.2f, 8, 5, MeshPart::At({0.38f, 3.55f, 1.38f}).Color(kGlow, 0.0f));
    // Five teeth at x = -0.32, -0.16, 0, 0.16 and 0.32, centred on the dark mouth box of TorsoMesh
    // and set slightly in front of it (z 1.5 against 1.42) so they stay visible.
    for (int i = 0; i < 5; ++i)
        b.Box({0.12f, 0.22f, 0.12f}, MeshPart::At({-0.32f + 0.16f * i, 3.14f, 1.5f}).Color(kBone, 0.0f));
    b.RoundedBox({1.2f, 0.9f, 0.2f}, 0.15f, 1, MeshPart::At({0.6f, 1.1f, 1.28f}).Color(kWound, 0.0f));
    // Ribs at y = 0.85, 1.10 and 1.35, evenly spaced about the wound's centre at 1.1 and in front
    // of its surface.
    for (int i = 0; i < 3; ++i)
        b.Box({0.9f, 0.12f, 0.1f}, MeshPart::At({0.6f, 0.85f + 0.25f * i, 1.4f}).Color(kBone, 0.0f));
    b.Sphere(0.45f, 8, 6, MeshPart::At({-1.1f, 2.7f, -1.1f}).Color(kWound, 0.0f));
    return b.Build();
}

// One arm hanging from its shoulder pivot: upper arm, forearm and a huge clawed fist.
MeshData ArmMesh() {
    // The origin is the shoulder, so rotating the bone swings the whole arm. The shape is
    // symmetric in x, which lets both arms draw this one mesh.
    MeshBuilder b;
    b.Capsule(0.55f, 2.2f, 10, 2, MeshPart::At({0.0f, -1.0f, 0.0f}).Color(kSkin));
    b.Capsule(0.62f, 2.0f, 10, 2, MeshPart::At({0.0f, -2.6f, 0.0f}).Color(kSkin));
    b.RoundedBox({1.3f, 1.1f, 1.3f}, 0.35f, 2, MeshPart::At({0.0f, -3.8f, 0.15f}).Color(kSkin));
    for (int i = 0; i < 3; ++i)
        b.Cone(0.12f, 0.5f, 6, MeshPart::At({-0.4f + 0.4f * i, -4.4f, 0.55f}, {180.0f, 0.0f, 0.0f}).Color(kBone, 0.0f));
    return b.Build();
}

// A leg hanging from the hip: thigh, shin and a flat foot.
MeshData LegMesh() {
    // The hip is the origin and the sole ends at -2.8 - 0.25 = -3.05. With the hips at 3.0 m the
    // foot dips 5 cm below the root's ground level.
    MeshBuilder b;
    b.Capsule(0.75f, 1.9f, 10, 2, MeshPart::At({0.0f, -0.8f, 0.0f}).Color(kSkin));
    b.Capsule(0.65f, 1.7f, 10, 2, MeshPart::At({0.0f, -2.1f, 0.0f}).Color(kSkin));
    b.RoundedBox({1.1f, 0.5f, 1.7f}, 0.2f, 1, MeshPart::At({0.0f, -2.8f, 0.35f}).Color(kSkin));
    return b.Build();
}

// The swollen leg: the same leg buried under tumours, so a player sees the third target.
MeshData TumourLegMesh() {
    MeshBuilder b;
    // Starting from LegMesh keeps the two legs identical beneath the lumps. Lumps and leg both use
    // the neutral skin colour, so the slot's tumour material tints them alike.
    b.Append(LegMesh());
    const glm::vec3 lumps[] = {{0.6f, -0.6f, 0.3f}, {-0.5f, -1.2f, 0.5f}, {0.3f, -1.9f, 0.6f},
                               {-0.4f, -2.3f, -0.3f}, {0.55f, -1.5f, -0.45f}};
    for (const glm::vec3& at : lumps) b.Sphere(0.42f, 8, 6, MeshPart::At(at).Color(kSkin));
    return b.Build();
}

GameObject* Bone(const char* name, Transform& parent, const glm::vec3& at) {
    GameObject* bone = GameObject::Create(name, &parent);
    bone->transform.SetLocalPosition(at);
    return bone;
}

MaterialPtr Lit(const char* name, const glm::vec4& color) {
    MaterialPtr material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    return material;
}

// The marker is a child of the bone, so the hit box follows the limb's swing and also any scale
// put on the bone, which is the object handed over as `limbToShrink`. `centre` runs along the
// bone's y axis: an arm box 2.6 high centred at -3.1 covers -1.8 to -4.4, the forearm and fist.
// `slot` has to be the one the limb's mesh is drawn with.
void AddLimb(GameObject& bone, const char* name, float centre, const glm::vec3& size, int slot,
             BossController& boss, SkinnedMeshRenderer& body, GameCells& cells) {
    GameObject* marker = GameObject::Create(name, &bone.transform);
    marker->SetTag("HitMarker");
    marker->transform.SetLocalPosition({0.0f, centre, 0.0f});
    auto* volume = marker->AddComponent<BoxCollider>();
    volume->SetTrigger(true);
    volume->SetSize(size);
    auto* limb = marker->AddComponent<BossLimb>();
    limb->bossController = &boss;
    limb->limbHealth = T::kLimbHealth;
    limb->renderer = &body;
    limb->materialId = slot;
    limb->limbToShrink = &bone;
    limb->hitMarker = volume;
    // Addresses of the cells are stored, not their present values, so an upgrade or a change of
    // world is seen without binding again. The cells must outlive the boss.
    limb->sawQualityLevel = &cells.sawQualityLevel;
    limb->sawDamageAmountPerLevel = &cells.sawDamageAmountPerLevel;
    limb->timeToHitZombie = &cells.timeToHitZombie;
    limb->currentLevel = &cells.currentLevel;
}

// Meant to run once per controller: the skins are appended, while the other two lists are
// replaced, so a second call would leave the skin list twice as long as the others. All three
// lists are indexed by world from 0; the material names count from 1, so world 0 gets "Boss Skin
// 1".
void BindBoss(BossController& boss, GameCells& cells) {
    boss.walkRadius = T::kWalkRadius;
    boss.distanceFromPlayerToAttack = T::kDistanceFromPlayerToAttack;
    boss.ticToChasePlayer = T::kTicToChasePlayer;
    boss.lastAttackPhase = T::kLastAttackPhase;
    for (size_t world = 0; world < T::kSkinByWorld.size(); ++world)
        boss.materialByLevel.push_back(Lit(("Boss Skin " + std::to_string(world + 1)).c_str(), T::kSkinByWorld[world]));
    boss.limbColorFlashByLevel.assign(T::kLimbFlashByWorld.begin(), T::kLimbFlashByWorld.end());
    boss.zombieLevels.assign(T::kZombieLevelByWorld.begin(), T::kZombieLevelByWorld.end());
    boss.inHubArea = &cells.inHubArea;
    boss.currentLevel = &cells.currentLevel;
    boss.maxLevelsUnlocked = &cells.levelsUnlocked;
    boss.bossHealth = &cells.bossHealth;
    boss.destroyedBossEvent = &cells.destroyedBossEvent;
    boss.rematchBossDestroyedEvent = &cells.rematchBossDestroyedEvent;
    boss.bossDiedEvent = &cells.bossDiedEvent;
    boss.destroyedLimb = &cells.destroyedLimb;
}

}  // namespace

GameObject* BuildBoss(Transform* parent) {
    // Declared first and so destroyed last: the scope covers the whole assembly, down to the last
    // limb and listener.
    BuildScope build;
    GameCells& cells = GameCells::Get();
    const MeshId torsoMesh = Mesh("Boss torso", &TorsoMesh);
    const MeshId detailMesh = Mesh("Boss details", &DetailMesh);
    const MeshId armMesh = Mesh("Boss arm", &ArmMesh);
    const MeshId legMesh = Mesh("Boss leg", &LegMesh);
    const MeshId tumourLegMesh = Mesh("Boss tumour leg", &TumourLegMesh);

    GameObject* root = GameObject::Create("Boss", parent);
    Transform& frame = root->transform;
    // Torso and legs both hang from the hips, and the arms from the torso, so leaning the torso
    // carries the arms along but leaves the legs standing.
    GameObject* hips = Bone("Hips", frame, {0.0f, T::kHipHeight, 0.0f});
    GameObject* torso = Bone("Torso", hips->transform, {0.0f, 0.0f, 0.0f});
    GameObject* leftArm = Bone("Left Arm", torso->transform, {-T::kShoulder.x, T::kShoulder.y, T::kShoulder.z});
    GameObject* rightArm = Bone("Right Arm", torso->transform, T::kShoulder);
    GameObject* leftLeg = Bone("Left Leg", hips->transform, {-T::kLegSpread, 0.0f, 0.0f});
    GameObject* rightLeg = Bone("Right Leg", hips->transform, {T::kLegSpread, 0.0f, 0.0f});

    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->speed = T::kSpeed;
    agent->acceleration = T::kAcceleration;
    agent->angularSpeed = T::kAngularSpeed;
    agent->radius = T::kAgentRadius;
    agent->height = T::kAgentHeight;

    auto* anim = root->AddComponent<Animator>();
    auto* body = root->AddComponent<SkinnedMeshRenderer>();
    // The order matters: the first number of each part below is an index into this list. The hips
    // are left out because nothing is drawn on them.
    body->bones = {torso, leftArm, rightArm, leftLeg, rightLeg};
    // Each entry is bone, mesh, slot and placement. The placement is the identity since the meshes
    // are already modelled around their pivots. The plain right leg shares slot 0 with the torso,
    // so a colour change on that slot shows on both.
    body->parts = {{0, torsoMesh, T::kSlotBody, glm::mat4(1.0f)},
                   {0, detailMesh, T::kSlotDetail, glm::mat4(1.0f)},
                   {1, armMesh, T::kSlotLeftArm, glm::mat4(1.0f)},
                   {2, armMesh, T::kSlotRightArm, glm::mat4(1.0f)},
                   {3, tumourLegMesh, T::kSlotTumourLeg, glm::mat4(1.0f)},
                   {4, legMesh, T::kSlotBody, glm::mat4(1.0f)}};
    const MaterialPtr skin = Lit("Boss Skin", T::kSkinByWorld[0]);
    // Listed in slot order 0 to 4. Body and arms start with one shared material, but the arms keep
    // slots of their own so that a limb can be addressed without the torso.
    body->SetSharedMaterials({skin, Lit("Boss Details", T::kDetailColor), skin, skin, Lit("Boss Tumours", T::kTumourColor)});

    auto* bodyVolume = root->AddComponent<BoxCollider>();
    bodyVolume->SetTrigger(true);
    bodyVolume->SetCenter(T::kBodyCentre);
    bodyVolume->SetSize(T::kBodySize);
    bodyVolume->SetEnabled(false);  // only where the death splats land

    // Attached to the root, not to a hand, so the volume stays put in front while the arms swing.
    // Centred 4.6 m ahead with a radius of 3.2, it reaches from 1.4 to 7.8 m in front of the feet
    // at its centre height.
    GameObject* slam = GameObject::Create("Slam", &frame);
    slam->SetTag("KillPlayer");
    slam->transform.SetLocalPosition(T::kSlamCentre);
    auto* slamVolume = slam->AddComponent<SphereCollider>();
    slamVolume->SetTrigger(true);
    slamVolume->SetRadius(T::kSlamRadius);
    slamVolume->SetEnabled(false);

    auto* pose = root->AddComponent<BossBodyPose>();
    pose->anim = anim;
    // Bindings that drive the whole body (limbs included) reach every machine below the boss.
    auto* machines = root->AddComponent<MultipleStateAnimators>();
    machines->waitToGetAnimators = true;
    pose->torso = &torso->transform;
    pose->leftArm = &leftArm->transform;
    pose->rightArm = &rightArm->transform;
    pose->leftLeg = &leftLeg->transform;
    pose->rightLeg = &rightLeg->transform;
    pose->slamTrigger = slamVolume;

    auto* boss = root->AddComponent<BossController>();
    boss->agent = agent;
    boss->bossAnim = anim;
    boss->renderer = body;
    boss->bodyCollider = bodyVolume;
    BindBoss(*boss, cells);
    // The pose tells the controller that the slam is over through this event; neither is given a
    // pointer to the other here.
    pose->OnAttackEnded.Add(boss, &BossController::ResetFromFlop);

    auto* hub = root->AddComponent<BoolScriptableDataListener>();
    hub->m_data = &cells.inHubArea;
    hub->OnTrue.Add(boss, &BossController::PlayerWentIntoHub);
    // It cheers over a player it has killed, until the player is back in the hub.
    auto* killed = root->AddComponent<ScriptableEventListener>();
    killed->m_event = &cells.diedByBoss;
    killed->OnInvoked.Add(machines, &MultipleStateAnimators::SetBoolTrue, std::string_view(BossBodyPose::kCheerBool));
    hub->OnTrue.Add(machines, &MultipleStateAnimators::SetBoolFalse, std::string_view(BossBodyPose::kCheerBool));

    // Limbs come last because each needs the finished controller and renderer. The right leg gets
    // no marker, so it is not a sawing target.
    AddLimb(*leftArm, "Left Arm Hit Marker", T::kArmMarkerCentre, T::kArmMarkerSize, T::kSlotLeftArm, *boss, *body, cells);
    AddLimb(*rightArm, "Right Arm Hit Marker", T::kArmMarkerCentre, T::kArmMarkerSize, T::kSlotRightArm, *boss, *body,
            cells);
    AddLimb(*leftLeg, "Tumour Leg Hit Marker", T::kLegMarkerCentre, T::kLegMarkerSize, T::kSlotTumourLeg, *boss, *body,
            cells);
    return root;
}

// Passes the function itself, not a built boss; the meshes are looked up inside BuildBoss.
void RegisterBossTemplate() { Engine::Get().Templates().Register(T::kTemplatePath, &BuildBoss); }

}  // namespace korvex
