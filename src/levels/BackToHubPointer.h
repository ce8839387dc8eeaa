#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Camera;
class GameObject;
class Transform;
class UiImage;
class UiRect;

/// A circle on screen, in screen pixels, an edge pointer's centre keeps out of. A zero radius keeps
/// nothing clear.
struct ScreenClearZone {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
};

/// A rectangle on screen, in screen pixels, an edge pointer's centre keeps out of (a HUD element
/// grown by half the pointer, so the whole disc stays off it).
struct ScreenKeepOut {
    glm::vec2 low{0.0f}, high{0.0f};
    bool Contains(const glm::vec2& point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
};

/// An arrow with a home icon at the screen edge that points toward the hub (or another target)
/// whenever the target is off screen and the vehicle is away from the hub. Runs each frame.
class BackToHubPointer : public Component {
public:
    /// Screen pixels from each edge inside which a target counts as on screen, and the margin the
    /// pointer keeps from the edges.
    static constexpr float kScreenMargin = 100.0f;
    /// The pointer's lowest height, screen pixels, while a banner is up.
    static constexpr float kBannerMargin = 300.0f;
    /// A target behind the camera is moved along the camera's forward by this many times its depth.
    static constexpr float kBehindCameraFactor = 1.01f;
    /// Reference pixels from the vehicle's screen position inside which no pointer's centre sits:
    /// half the disc and about half the vehicle at the gameplay camera's distance.
    static constexpr float kVehicleClearance = 300.0f;

    // Authored tuning
    bool getTargetByName = false;
    std::string targetName;  // scene object looked up at start when `getTargetByName`
    bool doesntMatterIfInHub = false;
    /// A warning sign's pointer: its DangerNotification hands it `targetObject` when it makes it.
    bool targetGivenByOwner = false;
    float topClearance = 0.0f;  // reference pixels below the top edge the pointer leaves to the HUD

    // Scene references
    /// HUD elements along the edges (the section counts) whose screen rectangles the pointer keeps off.
    std::vector<UiRect*> keepClearOf;
    Transform* targetPosition = nullptr;
    /// A target that may be destroyed before the pointer (a dangerous object's warning sign): when
    /// set, it is pointed at instead of `targetPosition`, and once it is gone the pointer hides.
    Ref<GameObject> targetObject;
    UiRect* pointerRectTransform = nullptr;  // placed in screen pixels
    UiRect* arrow = nullptr;                 // turned to point at the target
    UiImage* arrowImage = nullptr;
    UiImage* homeImage = nullptr;
    std::vector<GameObject*> additionalImagesToDisable;

    // Cells
    BoolScriptableData* inHubArea = nullptr;

    // Run-time state
    bool arrowEnabled = true;  // the pointer is shown

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The target in screen pixels of `camera`, moved in front of the camera first when it lies
    /// behind it. z is the depth in metres.
    static glm::vec3 ProjectTarget(const Camera& camera, const glm::vec3& target);
    /// True when `screenPoint` lies within the margin of an edge or beyond it.
    static bool IsOffScreen(const glm::vec2& screenPoint, const glm::vec2& screenSize);
    /// Where the pointer sits for a target at `screenPoint`: clamped inside the margins, and above
    /// the banner while one is up. `topClearance` (reference pixels, `scale` screen pixels each) keeps
    /// it under the HUD along the top where the screen has room; the bottom limit wins otherwise.
    /// A position inside `clear`, one of `keepOut` (HUD elements) or one of `labels` (world labels)
    /// slides along the loop of the limits, round corners too, to the nearest point free of them all.
    /// Where the loop has no such point the labels give way, then the vehicle: out of `clear` along
    /// its edge, to the side it leans to while that side has room, else to the other, else to the
    /// limit farther away; and where even the HUD leaves no free point, a position inside one of
    /// `keepOut` moves to the nearer end of that rectangle within the limits, or inward past its side.
    static glm::vec2 PointerPosition(const glm::vec2& screenPoint, const glm::vec2& screenSize, bool bannerUp,
                                     float scale = 1.0f, float topClearance = 0.0f, const ScreenClearZone& clear = {},
                                     std::span<const ScreenKeepOut> keepOut = {},
                                     std::span<const ScreenKeepOut> labels = {});
    /// The player's vehicle on screen with `kVehicleClearance` around it, `scale` screen pixels per
    /// reference pixel; nothing when there is no vehicle or it lies behind the camera.
    static ScreenClearZone VehicleZone(const Camera& camera, float scale);
    /// The arrow's angle in degrees, 0..360, counter-clockwise from screen right, toward
    /// `screenPoint` as seen from the screen centre.
    static float ArrowAngle(const glm::vec2& screenPoint, const glm::vec2& screenSize);
    /// Turns `arrow` toward `screenPoint` and shows `pointer` at the edge position for it, its disc
    /// and its arrow clear of the vehicle, of the active elements of `keepClearOf` and of the world
    /// labels on screen (every active KeptClearByPointers). Either may be null.
    static void Aim(UiRect* pointer, UiRect* arrow, const glm::vec2& screenPoint, const glm::vec2& screenSize,
                    float topClearance = 0.0f, std::span<UiRect* const> keepClearOf = {});
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// What the pointer points at now; nullptr when nothing (or a destroyed target object).
    const Transform* Target() const;
    void HidePointer();
    void ShowPointer();
};

}  // namespace korvex
