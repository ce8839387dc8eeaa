/*
 * Builds a figure that runs along a spline on the main road and starts it on request.
 * RegisterRunnerDemoTemplate stores the builder under the template key, and StartRunnerDemo
 * instantiates it, moves the result into the given scene and sets the controller running, so
 * registration has to come first. Within the demo, a follower and a positioner share one path, the
 * controller on the root links both to the figure, and the camera follows the figure.
 */
#include "content/levels/RunnerDemoContent.h"

#include <memory>
#include <vector>

#include "console/RunnerMovementController.h"
#include "content/levels/LevelTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/TemplateRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/spline/SplineFollower.h"

namespace korvex {

namespace {

constexpr float kRunSpeed = 9.0f;            // metres per second along the path
constexpr float kFigureScale = 2.0f;         // the seated driver, sized to read from the chase camera
// 6.0 - 1.5 gives 4.5 m, used below as the furthest offset to the left (negated) and to the right.
constexpr float kSideLimit = LevelTuning::kRoadHalfWidth - 1.5f;  // metres: stays on the road
constexpr int kCameraPriority = 40;          // above the gameplay and intro cameras
constexpr float kCameraDistance = 16.0f;     // metres
constexpr glm::vec3 kCameraAngles{30.0f, 0.0f, 0.0f};
constexpr glm::vec4 kFigureColor{1.0f, 1.0f, 1.0f, 1.0f};

// Up the main road from the hub's gate, weaving a little, to its far end.
std::shared_ptr<const SplinePath> MainRoadPath() {
    using LevelTuning::kMainRoadEndZ;
    using LevelTuning::kMainRoadStartZ;
    std::vector<glm::vec3> points;
    constexpr int kBends = 6;
    for (int i = 0; i <= kBends; ++i) {
        // Seven points for six bends: z goes from 20 to 280 in steps of about 43.3 m, and i = 3
        // lands on 150, the cross road.
        const float z = kMainRoadStartZ + (kMainRoadEndZ - kMainRoadStartZ) * static_cast<float>(i) / kBends;
        // Even points lie at x = -1.5 and odd ones at 1.5. As 0 and 6 are both even, the path
        // starts and ends on the same side.
        points.push_back({i % 2 == 0 ? -1.5f : 1.5f, 0.0f, z});
    }
    return std::make_shared<const SplinePath>(std::move(points));
}

GameObject* BuildRunnerDemo(Transform* parent) {
    GameObject* root = GameObject::Create("Runner Demo", parent);
    const std::shared_ptr<const SplinePath> path = MainRoadPath();

    auto* leader = GameObject::Create("Runner Leader", &root->transform)->AddComponent<SplineFollower>();
    leader->path = path;
    leader->followSpeed = kRunSpeed;
    // Comes after the path is set and before the figure copies the leader's pose below, so the
    // figure starts where the leader has been placed.
    leader->Place();
    auto* target = GameObject::Create("Runner Target", &root->transform)->AddComponent<SplinePositioner>();
    target->path = path;

    GameObject* figure = GameObject::Create("Runner", &root->transform);
    GameObject* art = GameObject::Create("Runner Art", &figure->transform);
    // The scale sits on the art child, which leaves the figure's own transform, used by the
    // controller and the camera, unscaled.
    art->transform.SetLocalScale(glm::vec3(kFigureScale));
    MaterialPtr look = Material::Make(ShaderKind::Lit, "Runner");
    look->SetColor(kFigureColor);
    art->AddComponent<MeshRenderer>(Graphics::Get().Meshes().Find("Vehicles/Driver"), look);
    figure->transform.SetPositionAndRotation(leader->transform().Position(), leader->transform().Rotation());

    auto* runner = root->AddComponent<RunnerMovementController>();
    runner->splineFollower = leader;
    runner->playerSplinePositioner = target;
    runner->playerTransform = &figure->transform;
    runner->playerArtTransform = &art->transform;
    runner->furthestLeftOffset = -kSideLimit;
    runner->furthestRightOffset = kSideLimit;

    GameObject* rig = GameObject::Create("Runner Camera", &root->transform);
    rig->transform.SetEulerAngles(kCameraAngles);
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->follow = figure;
    camera->cameraDistance = kCameraDistance;
    camera->priority = kCameraPriority;
    return root;
}

}  // namespace

void RegisterRunnerDemoTemplate() { Engine::Get().Templates().Register(RunnerDemo::kTemplate, BuildRunnerDemo); }

void StartRunnerDemo(Scene& scene) {
    // The running demo is recognised by its object name, which has to match the root's name in
    // BuildRunnerDemo; otherwise a second call would place another runner.
    if (GameObject::Find("Runner Demo")) return;
    GameObject* demo = Engine::Get().Templates().Instantiate(RunnerDemo::kTemplate);
    if (!demo) {
        Log::Write("RunnerDemo: the template \"" + std::string(RunnerDemo::kTemplate) + "\" is missing");
        return;
    }
    Engine::Get().Scenes().MoveGameObjectToScene(demo, &scene);
    // Read from the root without a null check, so whatever is registered under this key must carry
    // the controller on its root object.
    demo->GetComponent<RunnerMovementController>()->SetPlayerToRun();
    Log::Write("RunnerDemo: the runner starts up the main road; drag left and right to steer");
}

}  // namespace korvex
