#pragma once
#include <glm/glm.hpp>

// Framing of the gameplay, shop and recording cameras. The base distance, pitch and heading are
// the cells `cameraDistance`, `cameraTilt` and `cameraSideTilt` (the console changes them).
namespace korvex::CameraTuning {

/// Metres the gameplay camera backs off per load (capacity) level: each model is bigger.
inline constexpr float kAdditionalDistancePerLevel = 3.0f;
/// Metres the aim rises per bill of the first stack: a full first stack (40 bills) lifts it 0.8 m.
inline constexpr float kCameraGoUpAmountPerCash = 0.02f;
/// Metres ahead of the vehicle the gameplay camera aims: the HUD's top band covers the top of a
/// sideways window, so the vehicle sits low in the view with the ground ahead of it showing.
inline constexpr float kAimAheadDistance = 4.0f;

/// Shop cameras: close on the vehicle from the front-left, farther for bigger models.
inline constexpr float kShopCamDistance = 9.0f;                 // metres at capacity level 0
inline constexpr float kShopCamDistancePerLevel = 1.5f;         // metres per capacity level
inline constexpr glm::vec3 kShopCamEuler{25.0f, 150.0f, 0.0f};  // pitch, heading, roll in degrees
inline constexpr glm::vec3 kShopCamAim{0.0f, 1.0f, 0.0f};       // metres above the vehicle
/// Shop cameras and the recording cameras win over the gameplay camera while active.
inline constexpr int kShopCamPriority = 15;
inline constexpr int kFakeCamPriority = 16;

/// Recording cameras: fixed framings that ignore the console's camera cells.
struct FixedFraming {
    float distance;   // metres from the aim point
    glm::vec3 euler;  // pitch, heading, roll in degrees
};
inline constexpr FixedFraming kFakeFieldNotUpgraded{24.0f, {50.0f, 0.0f, 0.0f}};
inline constexpr FixedFraming kFakeFieldFullyUpgraded{34.0f, {52.0f, 0.0f, 0.0f}};
inline constexpr FixedFraming kFakeHub{30.0f, {45.0f, 20.0f, 0.0f}};
inline constexpr FixedFraming kFakeShopping{10.0f, {22.0f, 150.0f, 0.0f}};

/// The hub overview, an establishing shot over the hub while the loading screen lifts: it looks
/// from `kHubOverviewDistance` metres back and `kHubOverviewPitch` degrees down at the hub's middle,
/// and backs off on a narrow window so that `kHubOverviewHalfWidth` metres either side stay in view.
inline constexpr glm::vec3 kHubOverviewAim{0.0f, 0.0f, 2.3f};
inline constexpr float kHubOverviewDistance = 43.3f;
inline constexpr float kHubOverviewPitch = 12.0f;
inline constexpr float kHubOverviewHalfWidth = 18.0f;
/// On a portrait window the overview looks down this steeply, so the hub fills the tall view.
inline constexpr float kHubOverviewTallPitch = 55.0f;
/// Wins over the gameplay camera while it is up.
inline constexpr int kHubOverviewPriority = 20;
/// Seconds the overview holds after the loading screen lifts, before play takes the view.
inline constexpr float kHubOverviewHoldAfterLoading = 1.5f;

/// Where a collected rewarded-video pickup floats: metres in front of the main camera.
inline constexpr glm::vec3 kRvPickupFloatOffset{0.0f, -0.6f, 6.0f};

}  // namespace korvex::CameraTuning
