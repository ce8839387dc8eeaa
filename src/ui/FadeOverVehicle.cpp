/*
 * Each late update projects the vehicle's position to the screen, tests it against the label's
 * bounds and moves the canvas's group alpha one step toward the matching target. Without a vehicle
 * or a projected point, the label counts as clear and fades back to 1.
 */
#include "ui/FadeOverVehicle.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"
#include "vehicle/KorvexController.h"

namespace korvex {

bool FadeOverVehicle::Covers(const glm::vec2& low, const glm::vec2& high, const glm::vec2& vehicle, float margin) {
    return vehicle.x >= low.x - margin && vehicle.x <= high.x + margin && vehicle.y >= low.y - margin &&
           vehicle.y <= high.y + margin;
}

void FadeOverVehicle::LateUpdate() {
    UiCanvas* canvas = gameObject().GetComponent<UiCanvas>();
    const KorvexController* vehicle = KorvexController::instance;
    if (!canvas) return;
    bool covering = false;
    if (vehicle) {
        const UiSystem& ui = UiSystem::Get();
        if (const std::optional<glm::vec2> point = ui.ProjectToScreen(vehicle->transform().Position())) {
            glm::vec2 low, high;
            ui.FrameOf(gameObject()).ScreenBounds(low, high);
            // The clearance is in reference pixels, so it is scaled to match the screen bounds: 40
            // at a factor of 1.5 gives a margin of 60.
            covering = Covers(low, high, *point, clearance * ui.ScaleFactorFor(gameObject()));
        }
    }
    const float target = covering ? coveringAlpha : 1.0f;
    const float step = fadeSpeed * Time::DeltaTime();
    // min and max stop the step at the target, so a long frame cannot overshoot it. With the
    // defaults, fading from 1 to 0.25 takes about 0.19 seconds.
    canvas->groupAlpha = canvas->groupAlpha < target ? std::min(target, canvas->groupAlpha + step)
                                                     : std::max(target, canvas->groupAlpha - step);
}

}  // namespace korvex
