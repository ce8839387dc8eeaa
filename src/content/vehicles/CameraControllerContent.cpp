/*
 * Assembles the camera controller object, the inactive cameras it can switch to, and the listeners
 * that drive it. The shop and recording cameras come from one helper and hang under the
 * controller's root, all following the same target. The controller is then bound to the shared
 * cells, and listeners on the same root turn changes of those cells into calls on it. After the
 * build, control therefore flows from a cell through its listener to a controller method.
 */
#include "content/vehicles/CameraControllerContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/vehicles/CameraTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/VirtualCamera.h"
#include "vehicle/CameraController.h"

namespace korvex {

namespace {

// Makes a camera that views `follow` from a fixed angle. Only the rotation is set on the
// transform; the target, distance and aim offset go to the VirtualCamera for framing.
GameObject* FramedCamera(const std::string& name, Transform& parent, GameObject* follow, float distance,
                         const glm::vec3& euler, const glm::vec3& aim, int priority) {
    GameObject* camera = GameObject::Create(name, &parent);
    camera->transform.SetEulerAngles(euler);
    auto* framing = camera->AddComponent<VirtualCamera>();
    framing->follow = follow;
    framing->cameraDistance = distance;
    framing->trackedObjectOffset = aim;
    framing->priority = priority;
    // Left inactive because its priority beats the gameplay camera's: an active one would take the
    // view as soon as the scene starts.
    camera->SetActive(false);
    return camera;
}

// Recording cameras aim at the same point as the shop cameras, 1 m above the target, but their
// priority of 16 beats the shop cameras' 15 if both are active.
GameObject* FakeCamera(const std::string& name, Transform& parent, GameObject* follow,
                       const CameraTuning::FixedFraming& framing) {
    return FramedCamera(name, parent, follow, framing.distance, framing.euler, CameraTuning::kShopCamAim,
                        CameraTuning::kFakeCamPriority);
}

}  // namespace

CameraController* BuildCameraController(GameCells& cells, const CameraControllerPlaces& places) {
    // A missing gameplay camera is only logged. The build goes on, and the controller holds a null
    // gameplayCam.
    if (!places.gameplayCam)
        Log::Write(
            "BuildCameraController: no gameplay camera given; the view will not follow the load level");
    BuildScope build;
    GameObject* root = GameObject::Create("Camera Controller");
    auto* controller = root->AddComponent<CameraController>();
    controller->gameplayCam = places.gameplayCam;
    controller->additionalDistancePerLevel = CameraTuning::kAdditionalDistancePerLevel;
    controller->cameraGoUpAmountPerCash = CameraTuning::kCameraGoUpAmountPerCash;
    controller->aimAheadDistance = CameraTuning::kAimAheadDistance;

    // The index in shopCamsPerLevel is the capacity level, so cameras must be added in ascending
    // order. Level 0 sits at 9 m and level 3 at 9 + 1.5 * 3 = 13.5 m. A count of zero leaves the
    // list empty.
    for (int level = 0; level < places.capacityLevels; ++level) {
        const float distance = CameraTuning::kShopCamDistance +
                               CameraTuning::kShopCamDistancePerLevel * static_cast<float>(level);
        controller->shopCamsPerLevel.emplace_back(FramedCamera(
            "Shop Cam Level " + std::to_string(level), root->transform, places.vehicle, distance,
            CameraTuning::kShopCamEuler, CameraTuning::kShopCamAim, CameraTuning::kShopCamPriority));
    }
    controller->fakeCamInFieldNotUpgraded =
        FakeCamera("Fake Cam Field", root->transform, places.vehicle, CameraTuning::kFakeFieldNotUpgraded);
    controller->fakeCamInFieldFullyUpgraded = FakeCamera(
        "Fake Cam Field Upgraded", root->transform, places.vehicle, CameraTuning::kFakeFieldFullyUpgraded);
    controller->fakeCamInHub =
        FakeCamera("Fake Cam Hub", root->transform, places.vehicle, CameraTuning::kFakeHub);
    controller->fakeShoppingCam =
        FakeCamera("Fake Cam Shopping", root->transform, places.vehicle, CameraTuning::kFakeShopping);

    // As a child of the main camera the point keeps its place in the view while the camera moves.
    // Without a main camera, rvCollectibleCameraTarget is not assigned here.
    if (places.mainCamera) {
        GameObject* floatPoint = GameObject::Create("RV Pickup Float Point", &places.mainCamera->transform);
        floatPoint->transform.SetLocalPosition(CameraTuning::kRvPickupFloatOffset);
        controller->rvCollectibleCameraTarget = floatPoint;
    }

    // Both level pointers share the capacity cell, so for this controller the load level and the
    // capacity level are always equal.
    controller->currentCapacityLevel = &cells.korvexCapacityLevel;
    controller->vehicleLoadLevel = &cells.korvexCapacityLevel;
    controller->fakeCamerasEnabled = &cells.fakeCamerasEnabled;
    controller->inHubArea = &cells.inHubArea;
    controller->fakeUIEnabled = &cells.fakeUIEnabled;
    controller->cameraDistance = &cells.cameraDistance;
    controller->cameraTilt = &cells.cameraTilt;
    controller->cameraSideTilt = &cells.cameraSideTilt;
    controller->cashInBank = &cells.cashInBank;

    // A new capacity level (a purchase, the console) reframes the view; so do the console's camera cells
    // and the stack's synchronisations, which lift the aim as the first stack grows.
    auto* capacity = root->AddComponent<IntScriptableDataListener>();
    capacity->m_data = &cells.korvexCapacityLevel;
    capacity->OnChanged.Add(controller, &CameraController::UpgradedCharacter);
    // The casts give the three elements one pointer type, which the braced list needs for its type
    // to be deduced. Each cell gets a listener of its own, since a listener watches a single
    // m_data.
    for (FloatScriptableData* framing : {&static_cast<FloatScriptableData&>(cells.cameraDistance),
                                         &static_cast<FloatScriptableData&>(cells.cameraTilt),
                                         &static_cast<FloatScriptableData&>(cells.cameraSideTilt)}) {
        auto* listener = root->AddComponent<FloatScriptableDataListener>();
        listener->m_data = framing;
        listener->OnChanged.Add(controller, &CameraController::UpdateCam);
    }
    // Watches the cash in the cart, not the bank cell that the controller was given above.
    auto* stack = root->AddComponent<IntScriptableDataListener>();
    stack->m_data = &cells.cashInCart;
    stack->OnChanged.Add(controller, &CameraController::UpdateCam);

    // The recording cameras zoom with the vehicle into the field and back over the hub, and take
    // over or give back the view whenever the console switches them.
    auto* hub = root->AddComponent<BoolScriptableDataListener>();
    hub->m_data = &cells.inHubArea;
    hub->OnTrue.Add(controller, &CameraController::CheckZoomOutHubCam);
    hub->OnFalse.Add(controller, &CameraController::CheckZoomInFieldCam);
    auto* fake = root->AddComponent<BoolScriptableDataListener>();
    fake->m_data = &cells.fakeCamerasEnabled;
    fake->OnChanged.Add(controller, &CameraController::FakeCamerasSwitched);
    return controller;
}

}  // namespace korvex
