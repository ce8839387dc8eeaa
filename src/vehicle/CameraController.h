#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace korvex {

class BoolScriptableData;
class FloatScriptableData;
class IntScriptableData;

/// Chooses the live view: the gameplay virtual camera above the vehicle (backing off per load level
/// and lifting its aim as the first stack grows), a shop camera per capacity level in the hub's shops,
/// or, in recording builds with `fakeCamerasEnabled`, fixed cameras. Cameras are switched by
/// activating their objects. One per scene.
class CameraController : public Component {
public:
    static inline CameraController* instance = nullptr;

    // Authored
    /// Shop camera per capacity level.
    std::vector<Ref<GameObject>> shopCamsPerLevel;
    /// The gameplay camera; its VirtualCamera is framed by UpdateCam.
    Ref<GameObject> gameplayCam;
    Ref<GameObject> fakeCamInFieldNotUpgraded;
    Ref<GameObject> fakeCamInFieldFullyUpgraded;
    Ref<GameObject> fakeCamInHub;
    Ref<GameObject> fakeShoppingCam;
    /// Metres of camera distance added per load level.
    float additionalDistancePerLevel = 0.0f;
    /// Metres the aim rises per bill of the first stack.
    float cameraGoUpAmountPerCash = 0.0f;
    /// Metres ahead of the vehicle, along the camera's heading on the ground, that the gameplay camera
    /// aims at: the vehicle sits below the middle of the view and the road ahead shows.
    float aimAheadDistance = 0.0f;
    /// Where a collected rewarded-video pickup floats, before the camera.
    Ref<GameObject> rvCollectibleCameraTarget;

    // Cells
    IntScriptableData* currentCapacityLevel = nullptr;
    BoolScriptableData* fakeCamerasEnabled = nullptr;
    /// Held for the scene data; not read.
    BoolScriptableData* fakeUIEnabled = nullptr;
    FloatScriptableData* cameraDistance = nullptr;  // metres at load level 0
    FloatScriptableData* cameraTilt = nullptr;      // pitch, degrees
    FloatScriptableData* cameraSideTilt = nullptr;  // heading, degrees
    IntScriptableData* vehicleLoadLevel = nullptr;
    /// The vehicle is in the hub: chooses between the recording cameras when they are switched on.
    BoolScriptableData* inHubArea = nullptr;
    /// Held for the scene data; not read.
    IntScriptableData* cashInBank = nullptr;

    // Run-time state
    bool inShopCam = false;

    /// Metres the gameplay camera's tracked point sits above the vehicle with an empty stack.
    static constexpr float kBaseAimHeight = 2.0f;
    /// Load levels from which the fully upgraded field camera is used.
    static constexpr int kFullyUpgradedLoadLevel = 3;

    /// Frames the gameplay camera for the current load level and first stack (only when called).
    void UpdateCam();
    void OpenShopCam();
    void CloseShopCam();
    /// Shows the shop camera of the current capacity level.
    void UpgradeShopCam();
    /// After an upgrade: the shop camera follows the new level; the gameplay framing too.
    void UpgradedCharacter();
    /// Recording builds: into the field, the field camera for the load level.
    void CheckZoomInFieldCam();
    /// Recording builds: back to the hub camera.
    void CheckZoomOutHubCam();
    /// `fakeCamerasEnabled` changed during play: the recording cameras take over, or give the view
    /// back, for where the vehicle is now (a shop, the hub, the field).
    void FakeCamerasSwitched();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool FakeCameras() const;
    void SetShopCamsActive(bool active);
    void SetFakeCamsActive(bool active);
    void ActivateShopCamOfCurrentLevel();
};

}  // namespace korvex
