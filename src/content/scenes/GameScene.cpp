#include "content/scenes/GameScene.h"

#include <cmath>

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/scenes/SceneServices.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "cells/components/EventListeners.h"

namespace korvex {

namespace {

// The open field around the level, metres.
constexpr float kGroundSize = 400.0f;
constexpr int kTreeCount = 70;
constexpr float kTreeRingInner = 45.0f;
constexpr float kTreeRingOuter = 150.0f;
constexpr glm::vec3 kIntroCameraPosition{0.0f, 9.0f, -40.0f};
constexpr float kIntroCameraPitch = 12.0f;  // degrees below the horizon
constexpr int kIntroCameraPriority = 20;    // above the gameplay camera
constexpr float kIntroHoldAfterLoading = 1.5f;  // seconds

GameObject* Prop(const char* name, Transform* parent, MeshKind mesh, const glm::vec4& color, glm::vec3 position,
                 glm::vec3 scale) {
    GameObject* prop = GameObject::Create(name, parent);
    prop->transform.SetLocalPosition(position);
    prop->transform.SetLocalScale(scale);
    auto material = Material::Make(ShaderKind::Lit, name);
    material->SetColor(color);
    prop->AddComponent<MeshRenderer>(static_cast<MeshId>(mesh), material);
    return prop;
}

void BuildGround(Transform& world) {
    Prop("Ground", &world, MeshKind::Plane, Palette::kGrass, {0, 0, 0}, {kGroundSize, 1, kGroundSize});
    Prop("Road", &world, MeshKind::Box, Palette::kDirt, {0, -0.04f, 0}, {14, 0.1f, 120});
}

// Pines and rocks on a golden-angle spiral: spread evenly, the same every run.
void BuildScenery(Transform& world) {
    GameObject* scenery = GameObject::Create("Scenery", &world);
    constexpr float kGoldenAngle = 2.39996323f;
    for (int i = 0; i < kTreeCount; ++i) {
        float t = (i + 0.5f) / kTreeCount;
        float radius = kTreeRingInner + (kTreeRingOuter - kTreeRingInner) * std::sqrt(t);
        glm::vec3 at{radius * std::cos(i * kGoldenAngle), 0.0f, radius * std::sin(i * kGoldenAngle)};
        float size = 0.8f + 0.5f * std::fmod(i * 0.618f, 1.0f);
        if (i % 5 == 4) {
            Prop("Rock", &scenery->transform, MeshKind::Sphere, Palette::kRock, at + glm::vec3(0, 0.4f * size, 0),
                 glm::vec3(2.4f, 1.4f, 2.0f) * size);
            continue;
        }
        Prop("Trunk", &scenery->transform, MeshKind::Cylinder, Palette::kTrunk, at + glm::vec3(0, 1.0f * size, 0),
             glm::vec3(0.7f, 2.0f, 0.7f) * size);
        Prop("Pine", &scenery->transform, MeshKind::Cone, Palette::kPine, at + glm::vec3(0, 5.0f * size, 0),
             glm::vec3(4.0f, 6.5f, 4.0f) * size);
    }
}

void BuildCameraRig(GameCells& cells) {
    GameObject* mainCamera = GameObject::Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<Camera>()->fieldOfView = 50.0f;
    mainCamera->AddComponent<CameraBrain>();

    GameObject* focus = GameObject::Create("Camera Focus");
    GameObject* rig = GameObject::Create("Gameplay Camera");
    rig->transform.SetEulerAngles({cells.cameraTilt.Value(), cells.cameraSideTilt.Value(), 0});
    auto* gameplay = rig->AddComponent<VirtualCamera>();
    gameplay->follow = focus;
    gameplay->cameraDistance = cells.cameraDistance.Value();
    gameplay->trackedObjectOffset = {0, 2, 0};

    // An establishing shot over the field while the loading screen lifts, then down to play.
    GameObject* intro = GameObject::Create("Intro Camera");
    intro->transform.SetPosition(kIntroCameraPosition);
    intro->transform.SetEulerAngles({kIntroCameraPitch, 0, 0});
    intro->AddComponent<VirtualCamera>()->priority = kIntroCameraPriority;
    auto* release = intro->AddComponent<ScriptableEventListenerInvokeWithDelay>();
    release->m_event = &cells.triggerUITransition;
    release->delay = kIntroHoldAfterLoading;
    release->OnInvoked.Add(intro, &GameObject::SetActive, false);
}

}  // namespace

void BuildGameScene(Scene&) {
    GameCells& cells = GameCells::Get();
    Graphics::Get().SetSky(Material::MakeSky(Palette::kSkyTint));
    GameObject* services = GameObject::Create("Services");
    BuildSceneServices(services->transform);
    GameObject* world = GameObject::Create("World");
    BuildGround(world->transform);
    BuildScenery(world->transform);
    BuildCameraRig(cells);
}

}  // namespace korvex
