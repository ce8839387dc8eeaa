#pragma once

namespace korvex {

class CameraController;
class GameCells;
class GameObject;

/// What the camera controller works with; the scene already has these.
struct CameraControllerPlaces {
    /// The gameplay camera: an object with a VirtualCamera following the vehicle.
    GameObject* gameplayCam = nullptr;
    /// The main camera (the one with the CameraBrain); the pickup float point rides on it.
    GameObject* mainCamera = nullptr;
    /// What the shop and recording cameras look at: the vehicle, or the gameplay camera's follow target.
    GameObject* vehicle = nullptr;
    /// How many capacity levels the vehicle models have: one shop camera each.
    int capacityLevels = 4;
};

/// Builds the camera controller with one shop camera per capacity level and the four recording
/// cameras (all inactive until chosen), bound to the camera cells of `cells`, with the game's
/// distance-per-level and aim-lift tuning. Its `rvCollectibleCameraTarget` is a point in front of
/// the main camera. Listeners on the capacity cell (UpgradedCharacter), on the three camera cells and on
/// `cashInCart` (UpdateCam) keep the framing current. Call after the vehicle controller exists so its Start
/// frames the first view.
CameraController* BuildCameraController(GameCells& cells, const CameraControllerPlaces& places);

}  // namespace korvex
