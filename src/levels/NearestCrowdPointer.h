#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BossController;
class Camera;
class GameObject;
class UiImage;
class UiRect;

/// An arrow with a skull at the screen edge that points toward the nearest zombie still left in
/// the level whenever no zombie is on screen, so that a cleared stretch of the map never leaves the
/// player without a lead. While the boss is up it leads to the boss instead. Where the level has
/// VehicleRoutes, it points along the drivable route there (its first corner), not through the fences
/// and walls in the way. Reads SectionCrowdCensus::instance each frame; sits like the back-to-hub
/// pointer (same margins, same banner clearance, clear of the vehicle and of the HUD elements it is given).
class NearestCrowdPointer : public Component {
public:
    // Authored tuning
    float topClearance = 0.0f;  // reference pixels below the top edge the pointer leaves to the HUD
    /// Metres: route corners nearer the vehicle than this count as passed; the arrow takes the next.
    float cornerReach = 0.0f;

    // Scene references
    /// HUD elements along the edges (the section counts) whose screen rectangles the pointer keeps off.
    std::vector<UiRect*> keepClearOf;
    UiRect* pointerRectTransform = nullptr;  // placed in screen pixels
    UiRect* arrow = nullptr;                 // turned to point at the target
    UiImage* arrowImage = nullptr;
    UiImage* crowdImage = nullptr;
    std::vector<GameObject*> additionalImagesToDisable;
    /// The level's boss; optional. While its object is active and it is alive, the pointer leads to it.
    Ref<BossController> boss;

    // Run-time state
    bool arrowEnabled = true;  // the pointer is shown
    /// The route corner the arrow leads toward, found at the census count `cornerCount`.
    std::optional<glm::vec3> corner;
    int cornerCount = -1;

    void Update() override;
    void OnDisable() override;

    /// Where the pointer leads, shown or not: the boss while it is up, else the nearest live zombie
    /// of the nearest section that still holds any, as of the census's last count. Nothing once the
    /// level is clear.
    std::optional<glm::vec3> Target() const;
    /// The point the arrow aims at: on the line from the vehicle through the first corner of its
    /// route to `Target()` beyond `cornerReach`, as far off as the target. The target itself without
    /// a vehicle, routes, or a route; nothing when there is no target.
    std::optional<glm::vec3> LeadPoint();
    /// The boss, while its object is active in the scene and it is not dead; else null.
    const BossController* BossUp() const;
    /// True when any of `points` projects inside the screen in front of `camera`.
    static bool AnyOnScreen(const Camera& camera, const std::vector<glm::vec3>& points);

private:
    void HidePointer();
    void ShowPointer();
};

}  // namespace korvex
