/*
 * Switches the view by activating and deactivating camera objects, and frames the gameplay camera
 * from the vehicle's state. Opening, closing and upgrading in a shop, and the hub and field
 * changes, first ask FakeCameras() which of two sets to drive: the gameplay and shop cameras, or
 * the fixed recording ones. inShopCam remembers whether a shop is open, so that an upgrade or a
 * switch of sets can restore the right view. The framing is not refreshed per frame; UpdateCam has
 * to be called after a change.
 */
#include "vehicle/CameraController.h"

#include <cmath>

#include "cells/ScalarCells.h"
#include "platform/ReferenceCheck.h"
#include "platform/Transform.h"
#include "platform/render/VirtualCamera.h"
#include "vehicle/AuthoredIndex.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {
// Gives the fallback both for a null cell and for one whose TryGetValue fails. The fallback's type
// also picks the type read, so pass 0.0f for a float cell and 0 for an int cell.
template <class Cell, class T>
T ReadOr(const Cell* cell, T fallback) {
    T value = fallback;
    if (cell && cell->TryGetValue(value)) return value;
    return fallback;
}

void SetActive(const Ref<GameObject>& camera, bool active) {
    if (GameObject* object = camera.Get()) object->SetActive(active);
}
}  // namespace

void CameraController::Awake() { instance = this; }

void CameraController::OnDestroy() {
    // If a newer controller has already taken over the pointer, destroying this one leaves it
    // alone.
    if (instance == this) instance = nullptr;
}

void CameraController::Start() {
    UpdateCam();
    // Brings the cameras to a known start, whatever was active in the scene: no shop open, and the
    // gameplay or hub camera on.
    CloseShopCam();
}

bool CameraController::FakeCameras() const { return ReadOr(fakeCamerasEnabled, false); }

void CameraController::UpdateCam() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    GameObject* camera = gameplayCam.Get();
    if (!camera) return;
    if (VirtualCamera* framing = camera->GetComponent<VirtualCamera>()) {
        // For example, a base distance of 10, 2 metres per level and load level 3 give 10 + 2 * 3
        // = 16 metres.
        framing->cameraDistance =
            ReadOr(cameraDistance, 0.0f) +
            additionalDistancePerLevel * static_cast<float>(ReadOr(vehicleLoadLevel, 0));
        framing->trackedObjectOffset.y =
            cameraGoUpAmountPerCash * static_cast<float>(vehicle->amountInFirstStack) + kBaseAimHeight;
        // The same heading turns the camera below, so the aim point lies straight ahead in the
        // view: 0 degrees puts the offset on z, 90 degrees on x.
        const float heading = glm::radians(ReadOr(cameraSideTilt, 0.0f));
        framing->trackedObjectOffset.x = std::sin(heading) * aimAheadDistance;
        framing->trackedObjectOffset.z = std::cos(heading) * aimAheadDistance;
    }
    camera->transform.SetRotation(
        Transform::Euler({ReadOr(cameraTilt, 0.0f), ReadOr(cameraSideTilt, 0.0f), 0.0f}));
}

void CameraController::SetShopCamsActive(bool active) {
    for (const Ref<GameObject>& camera : shopCamsPerLevel) SetActive(camera, active);
}

void CameraController::ActivateShopCamOfCurrentLevel() {
    // A level past the end uses the last camera: level 5 with three cameras gives index 2. An
    // empty list gives -1 and activates nothing.
    const int index = AuthoredIndex(ReadOr(currentCapacityLevel, 0), shopCamsPerLevel.size(),
                                    "CameraController: shopCamsPerLevel");
    if (index >= 0) SetActive(shopCamsPerLevel[index], true);
}

void CameraController::OpenShopCam() {
    inShopCam = true;
    if (FakeCameras()) {
        SetActive(fakeShoppingCam, true);
        SetActive(fakeCamInHub, false);
        return;
    }
    SetActive(gameplayCam, false);
    // Switches no other shop camera off; it relies on CloseShopCam or FakeCamerasSwitched having
    // left them all inactive.
    ActivateShopCamOfCurrentLevel();
}

void CameraController::CloseShopCam() {
    inShopCam = false;
    if (FakeCameras()) {
        SetActive(fakeShoppingCam, false);
        SetActive(fakeCamInHub, true);
        return;
    }
    SetShopCamsActive(false);
    SetActive(gameplayCam, true);
}

void CameraController::UpgradeShopCam() {
    // One fixed shopping camera serves every capacity level, so there is nothing to change.
    if (FakeCameras()) return;
    SetShopCamsActive(false);
    ActivateShopCamOfCurrentLevel();
}

void CameraController::UpgradedCharacter() {
    // Outside a shop this would activate a shop camera beside the gameplay one. The reframing
    // below runs either way, so the view is right when the shop closes.
    if (inShopCam) UpgradeShopCam();
    UpdateCam();
}

void CameraController::CheckZoomInFieldCam() {
    if (!FakeCameras()) return;
    SetActive(fakeCamInHub, false);
    // Load level 2 still takes the first camera, 3 the second. The choice is made at this call and
    // does not follow a later level change.
    if (ReadOr(vehicleLoadLevel, 0) < kFullyUpgradedLoadLevel)
        SetActive(fakeCamInFieldNotUpgraded, true);
    else
        SetActive(fakeCamInFieldFullyUpgraded, true);
}

void CameraController::CheckZoomOutHubCam() {
    if (!FakeCameras()) return;
    SetActive(fakeCamInHub, true);
    // Both go off, because the load level may have changed since one was chosen.
    SetActive(fakeCamInFieldNotUpgraded, false);
    SetActive(fakeCamInFieldFullyUpgraded, false);
}

void CameraController::SetFakeCamsActive(bool active) {
    for (const Ref<GameObject>* camera :
         {&fakeCamInFieldNotUpgraded, &fakeCamInFieldFullyUpgraded, &fakeCamInHub, &fakeShoppingCam})
        SetActive(*camera, active);
}

// Call it after the cell has its new value: the methods it reuses read the cell again to pick
// their set. Both branches clear the recording cameras first, so just one view is turned on
// afterwards.
void CameraController::FakeCamerasSwitched() {
    if (FakeCameras()) {
        SetShopCamsActive(false);
        SetActive(gameplayCam, true);  // under the recording cameras, for when they are switched off
        SetFakeCamsActive(false);
        // An open shop comes before the hub test, as the shops stand in the hub. An unset
        // inHubArea counts as being in the hub.
        if (inShopCam)
            OpenShopCam();
        else if (ReadOr(inHubArea, true))
            CheckZoomOutHubCam();
        else
            CheckZoomInFieldCam();
        return;
    }
    SetFakeCamsActive(false);
    if (inShopCam)
        OpenShopCam();
    else
        CloseShopCam();
}

void CameraController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("gameplayCam", gameplayCam);
    check.Require("cameraDistance", cameraDistance);
    check.Require("cameraTilt", cameraTilt);
    check.Require("cameraSideTilt", cameraSideTilt);
    check.Require("currentCapacityLevel", currentCapacityLevel);
    check.Require("vehicleLoadLevel", vehicleLoadLevel);
    check.Require("fakeCamerasEnabled", fakeCamerasEnabled);
    check.Require("inHubArea", inHubArea);
    check.Require("fakeCamInHub", fakeCamInHub);
    check.Require("fakeCamInFieldNotUpgraded", fakeCamInFieldNotUpgraded);
    check.Require("fakeCamInFieldFullyUpgraded", fakeCamInFieldFullyUpgraded);
    check.Require("fakeShoppingCam", fakeShoppingCam);
}

}  // namespace korvex
