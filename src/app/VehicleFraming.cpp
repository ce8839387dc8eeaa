/*
 * Measures where the vehicle sits in the main camera's view and tells whether play is running.
 * VehicleShot takes the measurement, Framed tests it against fixed limits, and PlayIsLive
 * separately reads the current game state; nothing is kept here between calls.
 */
#include "app/VehicleFraming.h"

#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::VehicleFraming {

namespace {
constexpr float kBehindCamera = -1.0f;  // view position given to a vehicle behind the camera
}

std::optional<Shot> VehicleShot() {
    const KorvexController* vehicle = KorvexController::instance;
    const Camera* camera = Camera::Main();
    if (!vehicle || !camera) return std::nullopt;
    const CameraView view = camera->View();
    const glm::vec3 position = vehicle->transform().Position();
    const glm::vec3 screen = view.WorldToScreen(position);
    Shot shot;
    shot.distance = glm::length(position - view.position);
    // Pixels become shares of the view: (640, 180) on 1280 x 720 gives (0.5, 0.25). A point behind
    // the camera can still project inside the screen, so it gets -1 on both axes, which Framed
    // refuses.
    shot.inView = screen.z > 0.0f ? glm::vec2(screen) / glm::vec2(view.screenSize) : glm::vec2(kBehindCamera);
    return shot;
}

bool Framed(const Shot& shot) {
    const float low = kEdgeShare;
    const float high = 1.0f - kEdgeShare;
    const glm::vec2 at = shot.inView;
    return at.x >= low && at.x <= high && at.y >= low && at.y <= high && shot.distance <= kFarthest;
}

bool PlayIsLive() {
    GameCells& cells = GameCells::Get();
    const Camera* camera = Camera::Main();
    if (!KorvexController::instance || !camera) return false;
    // A camera without a brain has no blend to wait for and passes.
    if (const CameraBrain* brain = camera->gameObject().GetComponent<CameraBrain>(); brain && brain->IsBlending())
        return false;
    if (cells.gameCurrentlyLoading.Value() || cells.loadingLevel.Value()) return false;
    if (Time::TimeScale() <= 0.0f) return false;
    if (AdService::Instance().Overlay() != AdOverlay::None) return false;
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    // A missing driving controller does not count as stopped; an existing one must have canWalk
    // set.
    return !driving || driving->canWalk;
}

}  // namespace korvex::VehicleFraming
