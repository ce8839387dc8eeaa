/*
 * Builds survivors and the places they appear: lookout stands in the levels, and a spawn area with
 * a drop-off zone in the hub. Each look is registered as a template under a path, and both stands
 * and hub ask for survivors by that path, so registration has to come first. When a level spawns,
 * the placer searches the active root objects for named spots and puts a numbered stand on each
 * empty one. A survivor starts with its navigation, wandering and following switched off and its
 * controller holding them all. Riders are later dropped off when the vehicle enters the hub's
 * zone.
 */
#include "content/survivors/SurvivorContent.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "cells/components/EventListeners.h"
#include "cells/components/LifecycleEvents.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/SoundNames.h"
#include "content/GameContent.h"
#include "content/SoundLibrary.h"
#include "content/hud/HudWidgets.h"
#include "content/survivors/SurvivorTuning.h"
#include "content/zombies/ZombieLooks.h"
#include "feedback/PlayAudioOnAwakeIfSoundOn.h"
#include "levels/PlayerTriggerZone.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "survivors/SpawnSurvivors.h"
#include "survivors/SurvivorController.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "vehicle/SmoothFollowTarget.h"
#include "zombies/ActivateRagdoll.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/RandomizeAnimation.h"
#include "zombies/WanderingAI.h"

namespace korvex {

namespace {

namespace T = SurvivorTuning;
using namespace HudWidgets;

constexpr glm::vec3 kPlatformWood{0.62f, 0.42f, 0.24f};
constexpr glm::vec3 kPlatformDark{0.40f, 0.27f, 0.15f};
constexpr glm::vec3 kRailRed{0.88f, 0.22f, 0.18f};
constexpr glm::vec4 kBubble{0.98f, 0.97f, 0.93f, 0.95f};

// Brings any index into the look table, negative ones too. C++ remainders keep the sign, hence the
// second step: with four looks, -1 gives -1, then 3, and 6 gives 2. The table must not be empty,
// or this divides by zero.
int WrapLook(int look) { return ((look % SurvivorLookCount()) + SurvivorLookCount()) % SurvivorLookCount(); }

// Dresses the zombie body as a person, so survivors share the zombies' mesh builder. The accent is
// the shirt at 60% brightness, and a cap replaces the top hair so that the two never overlap.
ZombieLook HumanLook(int look) {
    const T::SurvivorLookSpec& spec = T::kLooks[WrapLook(look)];
    ZombieLook human;
    human.size = T::kSize;
    human.skin = T::kSkin;
    human.shirt = spec.shirt;
    human.pants = spec.pants;
    human.hair = spec.hair;
    human.accent = spec.shirt * 0.6f;
    human.eyes = {0.12f, 0.10f, 0.10f};
    human.hairTop = !spec.cap;
    human.cap = spec.cap;
    return human;
}

// Each body is built once and then found by name, so survivors of one look share their meshes. The
// look should already be wrapped, since the name uses it as given. Any pose but Walk is filed
// under "wave", so a third pose would need a name of its own.
MeshId BodyMesh(int look, ZombiePose pose) {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    const std::string name = "Survivor " + std::to_string(look) + (pose == ZombiePose::Walk ? " walk" : " wave");
    if (const MeshId known = meshes.Find(name); known != kNoMesh) return known;
    return meshes.Register(name, BuildZombieBody(HumanLook(look), pose));
}

// A wooden lookout on four legs with a red rail, a ladder at the front.
MeshId PlatformMesh() {
    MeshLibrary& meshes = Graphics::Get().Meshes();
    if (const MeshId known = meshes.Find("Survivor Stand"); known != kNoMesh) return known;
    const glm::vec3 size = T::kPlatformSize;
    // The legs stand 0.2 in from the platform's edge. Being 0.3 thick, their outer faces end 0.05
    // inside it.
    const float h = size.y, hx = size.x * 0.5f - 0.2f, hz = size.z * 0.5f - 0.2f;
    MeshBuilder builder;
    for (float x : {-hx, hx})
        for (float z : {-hx, hz}) builder.Box({0.3f, h, 0.3f}, MeshPart::At({x, h * 0.5f, z}).Color(kPlatformDark, 0.0f));
    // The deck is 0.3 thick and centred 0.15 below the platform height, so its top lies exactly at
    // that height, where the survivor is placed.
    builder.Box({size.x, 0.3f, size.z}, MeshPart::At({0, h - 0.15f, 0}).Color(kPlatformWood, 0.0f));
    for (float x : {-hx, hx}) builder.Box({0.12f, 0.9f, 0.12f}, MeshPart::At({x, h + 0.45f, -hz}).Color(kRailRed, 0.0f));
    builder.Box({size.x - 0.2f, 0.12f, 0.12f}, MeshPart::At({0, h + 0.85f, -hz}).Color(kRailRed, 0.0f));
    builder.Box({size.x - 0.2f, 0.12f, 0.12f}, MeshPart::At({0, h + 0.85f, hz}).Color(kRailRed, 0.0f));
    // Rungs at 0.35, 0.75, 1.15 and 1.55 above the ground. These heights are fixed and do not
    // follow the platform size.
    for (int rung = 0; rung < 4; ++rung)
        builder.Box({0.9f, 0.08f, 0.08f}, MeshPart::At({0, 0.35f + 0.4f * rung, hz + 0.3f}).Color(kPlatformWood, 0.0f));
    return meshes.Register("Survivor Stand", builder.Build());
}

GameObject* BuildSurvivor(int look, Transform* parent) {
    GameCells& cells = GameCells::Get();
    // Holds back waking until the function ends, so the components find their references already
    // set.
    BuildScope build;
    GameObject* root = GameObject::Create("Survivor", parent);

    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetMass(T::kBodyMass);
    auto* box = root->AddComponent<BoxCollider>();
    box->SetSize(T::kBodyBox);
    // Raised by half its height, so the box starts at the feet, where the root is.
    box->SetCenter({0.0f, T::kBodyBox.y * 0.5f, 0.0f});
    box->SetTrigger(true);

    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->radius = 0.35f;
    agent->height = 1.7f;
    agent->speed = T::kWalkSpeed;
    // Off from the start, like the wandering below, so that navigation does not move a survivor
    // off the raised deck. The survivor controller receives both.
    agent->SetEnabled(false);
    auto* wander = root->AddComponent<WanderingAI>();
    wander->SetEnabled(false);

    auto* anim = root->AddComponent<Animator>();
    auto* body = root->AddComponent<BakedMeshAnimator>();
    // The waiting clip uses the zombies' attack pose, which serves here as a wave. Clips are
    // matched by the controller's own names, so take the names from its constants.
    body->clips = std::make_shared<const BakedClipSet>(BakedClipSet{
        {SurvivorController::kWaitClip, BodyMesh(WrapLook(look), ZombiePose::Attack), T::kWaveClipSeconds},
        {SurvivorController::kWalkClip, BodyMesh(WrapLook(look), ZombiePose::Walk), T::kWalkClipSeconds},
    });
    MaterialPtr skin = Material::Make(ShaderKind::Lit, "Survivor");
    skin->SetColor(MaterialProperty::BaseColor, T::kSkin);
    body->SetSharedMaterial(skin);
    root->AddComponent<RandomizeAnimation>()->anim = body;

    auto* ragdoll = root->AddComponent<ActivateRagdoll>();
    ragdoll->rbToAddForce = rb;
    ragdoll->forceToGive = T::kThrow;
    ragdoll->maxVelocity = T::kMaxFallSpeed;
    ragdoll->rbMass = T::kBodyMass;
    ragdoll->anim = body;
    // Bound to the cell rather than its value, so a later change to the throw power also applies
    // to survivors already built.
    ragdoll->throwPowerMultiplier = &cells.throwPowerMultiplier;

    auto* follow = root->AddComponent<SmoothFollowTarget>();
    follow->smoothSpeed = T::kRideSmoothSpeed;
    follow->followRotation = true;
    // Following is for the ride on the vehicle; left on, it would be working before there is
    // anything to follow.
    follow->SetEnabled(false);

    GameObject* speech = GameObject::Create("Speech Bubble", &root->transform);
    speech->transform.SetLocalPosition({0.0f, 2.4f, 0.0f});
    auto* canvas = speech->AddComponent<UiCanvas>();
    canvas->mode = UiCanvas::Mode::World;
    canvas->worldSize = {300, 110};
    canvas->worldScale = 0.5f;
    Image("Bubble", speech->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kBubble, UiIcon::None, 40.0f);
    Label("Text", speech->transform, UiAnchor::Center, {0, 0}, {280, 90}, 56.0f, Palette::kInk)->SetText("Thanks!");
    speech->SetActive(false);

    auto* survivor = root->AddComponent<SurvivorController>();
    survivor->anim = anim;
    survivor->body = body;
    survivor->ragdoll = ragdoll;
    survivor->wanderingAI = wander;
    survivor->agent = agent;
    survivor->smoothFollow = follow;
    survivor->speechGameObject = speech;
    // The same constant as the agent's speed above. Change them together, or the steps no longer
    // match the ground covered.
    survivor->walkClipSpeed = T::kWalkSpeed;
    survivor->droppedOffSurvivor = &cells.droppedOffSurvivor;
    return root;
}

BoxCollider* Box(GameObject& object, const glm::vec3& size, const glm::vec3& center, bool trigger) {
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(trigger);
    return box;
}

// The stand's frame faces the road it stands by (-z of the stand toward the camera side).
glm::quat LookRotation(const glm::vec3& forward) {
    // Builds three perpendicular axes with local +z along the given direction: (0, 0, 1) gives
    // right (1, 0, 0) and up (0, 1, 0), which is no rotation. The direction must be neither zero
    // nor straight up or down, because the cross product with the vertical would then have no
    // length to normalise.
    const glm::vec3 f = glm::normalize(forward);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    const glm::vec3 up = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, up, f));
}

// Walks depth first, a parent before its children and children in order. That order becomes the
// survivors' numbering, so rearranging spots in a level renumbers them.
void CollectStandSpots(Transform& node, std::vector<Transform*>& spots) {
    if (node.gameObject().Name() == kSurvivorStandSpotName) spots.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectStandSpots(*node.GetChild(i), spots);
}

}  // namespace

// The index wraps, so callers may pass a running number: with four looks, 5 names the same
// template as 1.
std::string SurvivorTemplatePath(int look) {
    return std::string(T::kTemplateFolder) + "Survivor " + std::to_string(WrapLook(look));
}

int SurvivorLookCount() { return static_cast<int>(std::size(T::kLooks)); }

void RegisterSurvivorTemplates() {
    TemplateRegistry& templates = Engine::Get().Templates();
    // The look is captured by value, since the builder runs later, long after the loop variable is
    // gone.
    for (int look = 0; look < SurvivorLookCount(); ++look)
        templates.Register(SurvivorTemplatePath(look), [look](Transform* parent) { return BuildSurvivor(look, parent); });
}

// Puts a complete stand on the spot: platform, trigger volume, close-up camera, sound and
// survivor, all reported to one controller. The index tells the stand apart from others in its
// level, while the look selects the person's appearance and may exceed the table.
SurvivorStandController* BuildSurvivorStand(GameCells& cells, Transform& spot, int survivorIndex, int look) {
    BuildScope build;
    GameObject* root = GameObject::Create("Survivor Stand", &spot);
    root->transform.SetLocalPosition(glm::vec3(0.0f));
    root->transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    GameObject* platform = GameObject::Create("Platform", &root->transform);
    platform->AddComponent<MeshRenderer>(PlatformMesh(), Material::Make(ShaderKind::Lit, "Survivor Stand"));
    const glm::vec3 size = T::kPlatformSize;
    // The solid box fills the space from the ground to the deck, so the vehicle cannot drive
    // between the legs.
    BoxCollider* solid = Box(*platform, size, {0, size.y * 0.5f, 0}, false);
    GameObject* volume = GameObject::Create("Stand Volume", &root->transform);
    volume->SetTag("SurvivorStand");
    BoxCollider* trigger = Box(*volume, T::kVolumeSize, {0, T::kVolumeSize.y * 0.5f, 0}, true);

    GameObject* camera = GameObject::Create("Close Up Camera", &root->transform);
    camera->transform.SetLocalPosition(T::kCloseUpOffset);
    // Aimed under the survivor, so they stand in the upper half, clear of the choice card.
    const glm::vec3 lookAt = root->transform.Position() + glm::vec3(0, size.y * 0.2f, 0);
    // Needs the camera's position set first, as the direction is measured from it. The target is a
    // fifth of the platform's height above the base: 0.4 for a platform 2 high.
    camera->transform.SetRotation(LookRotation(lookAt - camera->transform.Position()));
    camera->AddComponent<VirtualCamera>()->priority = T::kCloseUpPriority;
    // Kept inactive so that its priority does not claim the view; the stand's controller holds the
    // object to switch on.
    camera->SetActive(false);

    GameObject* success = GameObject::Create("Success Sound", &root->transform);
    auto* audio = success->AddComponent<AudioSource>();
    audio->clip = GameContent::Sounds().Find(sound_names::kSurvivorSuccess);
    auto* play = success->AddComponent<PlayAudioOnAwakeIfSoundOn>();
    play->audio = audio;
    play->soundOn = &cells.soundOn;
    // The sound plays as its object wakes, so the object stays inactive until the controller wants
    // it heard.
    success->SetActive(false);

    GameObject* person = Engine::Get().Templates().Instantiate(SurvivorTemplatePath(look), &root->transform);
    auto* stand = root->AddComponent<SurvivorStandController>();
    if (person) {
        person->transform.SetLocalPosition({0, size.y, 0});
        // Half a turn, so the person faces the stand's -z side.
        person->transform.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        stand->survivor = person->GetComponent<SurvivorController>();
    }
    stand->survivorIndex = survivorIndex;
    stand->vcam = camera;
    stand->boxCollsPlatforms = {solid, trigger};
    stand->successSound = success;
    stand->currentLevel = &cells.currentLevel;
    stand->initiateSurvivorChoice = &cells.initiateSurvivorChoice;
    // Passes the stand's own event on to the shared one, so listeners elsewhere need not know
    // which stand was chosen. The cells are captured by reference and must outlive the stand.
    stand->MadeSurvivalChoice.Add(root, [&cells] { cells.madeSurvivorChoice.Invoke(); });
    return stand;
}

int PlaceSurvivorStands(GameCells& cells) {
    // Each level is its own root: its spots are numbered from 0 in its tree's order, whatever else
    // (a level on its way out) the scene still holds.
    std::vector<Transform*> roots;
    // Roots are collected before anything is built, because new stands add to the engine's objects
    // and must not do so during this walk. Inactive roots and those being destroyed are passed
    // over, so a level on its way out gets no new stands.
    for (GameObject* object : Engine::Get().Objects())
        if (!object->transform.Parent() && object->ActiveInHierarchy() && !object->IsBeingDestroyed())
            roots.push_back(&object->transform);
    int built = 0;
    for (Transform* root : roots) {
        std::vector<Transform*> spots;
        CollectStandSpots(*root, spots);
        for (size_t i = 0; i < spots.size(); ++i) {
            // Any child marks a spot as filled, which makes repeated calls harmless. The skipped
            // spot still uses up its number: if 0 and 2 are filled, the new stand gets 1.
            if (spots[i]->ChildCount() > 0) continue;  // placed already
            BuildSurvivorStand(cells, *spots[i], static_cast<int>(i), static_cast<int>(i));
            ++built;
        }
    }
    return built;
}

GameObject* BuildSurvivorStandPlacer(GameCells& cells, Transform* parent) {
    GameObject* placer = GameObject::Create("Survivor Stand Placer", parent);
    auto* listener = placer->AddComponent<ScriptableEventListener>();
    // Each level spawn runs the search again; spots filled earlier are skipped, so only new ones
    // gain a stand.
    listener->m_event = &cells.levelSpawnEvent;
    listener->OnInvoked.Add(placer, [&cells] { PlaceSurvivorStands(cells); });
    return placer;
}

SpawnSurvivors* AddHubSurvivors(GameObject& hub) {
    GameObject* area = GameObject::Create("Survivor Area", &hub.transform);
    area->transform.SetLocalPosition(T::kHubAreaCenter);
    BoxCollider* box = Box(*area, T::kHubAreaSize, {0, 0, 0}, true);
    box->SetEnabled(false);  // only its bounds are read
    auto* spawner = hub.AddComponent<SpawnSurvivors>();
    for (int look = 0; look < SurvivorLookCount(); ++look) spawner->survivor.push_back(SurvivorTemplatePath(look));
    spawner->hubBoxColl = box;
    // Added after the spawner has its templates and area, because this is what sets it off when
    // the hub wakes.
    hub.AddComponent<EventOnAwake>()->action.Add(spawner, &SpawnSurvivors::SpawnSurvivorsNow);

    // The drop-off: riders hop off once the vehicle is through the gate, inside the fence.
    GameObject* dropOff = GameObject::Create("Drop Off Area", &hub.transform);
    Box(*dropOff, T::kDropOffAreaSize, {0, T::kDropOffAreaSize.y * 0.5f, 0}, true);
    dropOff->AddComponent<PlayerTriggerZone>()->onEnter.Add(dropOff, [] {
        // Looked up on entry rather than stored, so the hub can be built before the vehicle; with
        // no vehicle nothing happens.
        KorvexController* vehicle = KorvexController::instance;
        if (!vehicle) return;
        // Riders are the survivors found beneath the vehicle in the hierarchy, so anyone not
        // parented there is left alone.
        for (SurvivorController* rider : vehicle->gameObject().GetComponentsInChildren<SurvivorController>())
            rider->DropOffInHub();
    });
    return spawner;
}

}  // namespace korvex
