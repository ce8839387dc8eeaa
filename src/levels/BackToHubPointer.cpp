/*
 * Steers a screen-edge marker each frame. Update picks the target, projects it to pixels and
 * either hides the marker or passes the point to Aim, which turns the arrow, gathers the areas to
 * avoid and asks PointerPosition for a place. The geometry helpers are static and keep no state;
 * reference pixels become screen pixels through the scale factor. arrowEnabled remembers whether
 * the images are shown, so they are switched only when that changes.
 */
#include "levels/BackToHubPointer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "retention/InterstitialManager.h"
#include "vehicle/KorvexController.h"

namespace korvex {

// A failed lookup leaves targetPosition as it was, so an authored target still serves.
void BackToHubPointer::Start() {
    if (!getTargetByName) return;
    if (GameObject* found = GameObject::Find(targetName))
        targetPosition = &found->transform;
    else
        Log::Write("BackToHubPointer: no object named '" + targetName + "' to point at");
}

glm::vec3 BackToHubPointer::ProjectTarget(const Camera& camera, const glm::vec3& target) {
    const Transform& view = camera.transform();
    const glm::vec3 forward = view.Forward();
    // Depth is signed along the view direction. A point 10 metres behind has depth -10 and is
    // moved 10.1 metres forward, which leaves it 0.1 metres in front with its sideways offset
    // unchanged.
    const float depth = glm::dot(forward, target - view.Position());
    glm::vec3 point = target;
    // Projected as it is, a point behind the camera lands mirrored on screen and the arrow would
    // point away from it.
    if (depth <= 0.0f) point -= kBehindCameraFactor * depth * forward;
    return camera.WorldToScreenPoint(point);
}

bool BackToHubPointer::IsOffScreen(const glm::vec2& p, const glm::vec2& size) {
    return p.x <= kScreenMargin || p.y <= kScreenMargin || p.x >= size.x - kScreenMargin ||
           p.y >= size.y - kScreenMargin;
}

namespace {

// More HUD elements than any pointer keeps clear of; the rest would be ignored.
constexpr size_t kMostKeepOuts = 6;

// Moves `position` (inside the box `low`..`high`) out of `clear` along the edge it sits on: a side
// edge moves it up or down, the top or bottom edge sideways.
glm::vec2 SlideClear(glm::vec2 position, const glm::vec2& low, const glm::vec2& high,
                     const ScreenClearZone& clear) {
    if (clear.radius <= 0.0f || glm::distance(position, clear.centre) >= clear.radius) return position;
    const bool onSideEdge = position.x <= low.x || position.x >= high.x;
    // The index of the axis the position may move on: 1 (y) on a side edge, 0 (x) otherwise. A
    // corner counts as a side edge.
    const int along = onSideEdge ? 1 : 0;
    const float across = position[1 - along] - clear.centre[1 - along];
    // Half the chord the circle cuts from the edge. With radius 300 and the edge 180 away from the
    // centre, reach is 240, so a move to either end lands on the circle itself. The max guards the
    // square root against a value below zero.
    const float reach = std::sqrt(std::max(0.0f, clear.radius * clear.radius - across * across));
    const float before = clear.centre[along] - reach;
    const float after = clear.centre[along] + reach;
    const bool fitsBefore = before >= low[along];
    const bool fitsAfter = after <= high[along];
    const bool leansAfter = position[along] >= clear.centre[along];
    if (fitsAfter && (leansAfter || !fitsBefore))
        position[along] = after;
    else if (fitsBefore)
        position[along] = before;
    else  // the zone spans the whole edge: as far from it as the edge goes
        position[along] = high[along] - clear.centre[along] > clear.centre[along] - low[along] ? high[along] : low[along];
    return position;
}

// Moves `position` out of `box` to the nearer of the box's ends along the edge it sits on that lies
// inside `low`..`high`; where the box spans that whole stretch of edge, off the edge past the box's
// side instead (else it stays).
glm::vec2 SlideOut(glm::vec2 position, const glm::vec2& low, const glm::vec2& high, const ScreenKeepOut& box) {
    if (!box.Contains(position)) return position;
    const bool onSideEdge = position.x <= low.x || position.x >= high.x;
    const int along = onSideEdge ? 1 : 0;
    // The edge's own direction is tried first; the other axis comes only when neither end of the
    // box lies within the limits.
    for (int axis : {along, 1 - along}) {
        const bool fitsBefore = box.low[axis] >= low[axis];
        const bool fitsAfter = box.high[axis] <= high[axis];
        // With a box from 400 to 600, a position of 520 is 80 from the high end and 120 from the
        // low one, so it moves to 600. When both ends fit, a tie goes to the low end.
        const bool nearerAfter = box.high[axis] - position[axis] < position[axis] - box.low[axis];
        if (fitsAfter && (nearerAfter || !fitsBefore)) {
            // Contains excludes the border, so stopping on it is enough to be outside.
            position[axis] = box.high[axis];
            return position;
        }
        if (fitsBefore) {
            position[axis] = box.low[axis];
            return position;
        }
    }
    return position;
}

}  // namespace

glm::vec2 BackToHubPointer::PointerPosition(const glm::vec2& p, const glm::vec2& size, bool bannerUp, float scale,
                                            float topClearance, const ScreenClearZone& clear,
                                            std::span<const ScreenKeepOut> keepOut) {
    const float margin = kScreenMargin;
    const float bottom = bannerUp ? kBannerMargin : kScreenMargin;
    const float top = std::max(kScreenMargin, topClearance * scale);
    // On a screen too small for the margins, the pointer keeps to the lower-left limit.
    const glm::vec2 low{margin, bottom};
    // The max keeps high from falling below low, which the clamp needs. At a width of 150, size.x
    // - margin is 50, so both x limits become 100.
    const glm::vec2 high{std::max(margin, size.x - margin), std::max(bottom, size.y - top)};
    glm::vec2 position = SlideClear(glm::clamp(p, low, high), low, high, clear);
    for (const ScreenKeepOut& box : keepOut) position = SlideOut(position, low, high, box);
    return position;
}

ScreenClearZone BackToHubPointer::VehicleZone(const Camera& camera, float scale) {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return {};
    const glm::vec3 onScreen = camera.WorldToScreenPoint(vehicle->transform().Position());
    // A point at or behind the camera plane has no usable place on screen, so the empty zone is
    // returned and SlideClear leaves the position alone.
    if (onScreen.z <= 0.0f) return {};
    return {glm::vec2(onScreen), kVehicleClearance * scale};
}

float BackToHubPointer::ArrowAngle(const glm::vec2& p, const glm::vec2& size) {
    const glm::vec2 along = p - size * 0.5f;
    if (along.x == 0.0f && along.y == 0.0f) return 0.0f;
    float degrees = glm::degrees(std::atan2(along.y, along.x));
    // atan2 gives -180 to 180; a point straight below the centre comes out as -90 and becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

const Transform* BackToHubPointer::Target() const {
    // LifeBlock tells a reference that was once set from one that never was, so a destroyed target
    // object gives null here instead of falling back to targetPosition.
    if (targetObject.LifeBlock()) return targetObject ? &targetObject->transform : nullptr;
    return targetPosition;
}

void BackToHubPointer::Update() {
    Camera* camera = Camera::Main();
    const Transform* target = Target();
    if (!camera || !target) {
        HidePointer();
        return;
    }
    const glm::vec2 screenSize(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    const glm::vec2 screenPoint(ProjectTarget(*camera, target->Position()));
    const bool inHub = inHubArea && inHubArea->Value();
    if (!IsOffScreen(screenPoint, screenSize) || (inHub && !doesntMatterIfInHub)) {
        HidePointer();
        return;
    }
    Aim(pointerRectTransform, arrow, screenPoint, screenSize, topClearance, keepClearOf);
    ShowPointer();
}

void BackToHubPointer::Aim(UiRect* pointer, UiRect* arrow, const glm::vec2& screenPoint, const glm::vec2& screenSize,
                           float topClearance, std::span<UiRect* const> keepClearOf) {
    // The angle comes from the unclamped screen point, so the arrow keeps its direction wherever
    // the pointer itself slides.
    if (arrow) arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(screenPoint, screenSize)});
    if (!pointer) return;
    pointer->gameObject().SetActive(true);
    const bool bannerUp = InterstitialManager::instance && InterstitialManager::instance->bannerUp;
    const float scale = UiSystem::Get().ScaleFactorFor(pointer->gameObject());
    const ScreenClearZone vehicle = Camera::Main() ? VehicleZone(*Camera::Main(), scale) : ScreenClearZone{};
    glm::vec2 pointerLow, pointerHigh;
    UiSystem::Get().FrameOf(pointer->gameObject()).ScreenBounds(pointerLow, pointerHigh);
    // A pointer 120 pixels wide adds 60 to each side of a box, so testing its centre alone is
    // enough.
    const glm::vec2 halfPointer = (pointerHigh - pointerLow) * 0.5f;
    std::array<ScreenKeepOut, kMostKeepOuts> keepOut{};
    size_t count = 0;
    for (UiRect* element : keepClearOf) {
        // Slots are used up only by active elements, so a null or hidden one does not cost a place
        // in the array.
        if (!element || !element->gameObject().ActiveInHierarchy() || count == keepOut.size()) continue;
        ScreenKeepOut& box = keepOut[count++];
        UiSystem::Get().FrameOf(element->gameObject()).ScreenBounds(box.low, box.high);
        box.low -= halfPointer;
        box.high += halfPointer;
    }
    pointer->SetScreenPosition(PointerPosition(screenPoint, screenSize, bannerUp, scale, topClearance, vehicle,
                                               std::span<const ScreenKeepOut>(keepOut.data(), count)));
    Transform& placed = pointer->transform();
    const glm::vec3 local = placed.LocalPosition();
    placed.SetLocalPosition({local.x, local.y, 0.0f});
}

void BackToHubPointer::OnDisable() { HidePointer(); }

// arrowEnabled starts true, so the first hide does reach the images; later calls return at once
// until ShowPointer has run.
void BackToHubPointer::HidePointer() {
    if (!arrowEnabled) return;
    arrowEnabled = false;
    if (arrowImage) arrowImage->SetEnabled(false);
    if (homeImage) homeImage->SetEnabled(false);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(false);
}

void BackToHubPointer::ShowPointer() {
    if (arrowEnabled) return;
    arrowEnabled = true;
    if (arrowImage) arrowImage->SetEnabled(true);
    if (homeImage) homeImage->SetEnabled(true);
    for (GameObject* image : additionalImagesToDisable)
        if (image) image->SetActive(true);
}

void BackToHubPointer::RequiredReferences(ReferenceCheck& check) const {
    if (!targetGivenByOwner) check.Require("targetPosition", targetPosition);
    check.Require("pointerRectTransform", pointerRectTransform);
    check.Require("arrow", arrow);
    check.Require("arrowImage", arrowImage);
    check.Require("homeImage", homeImage);
    check.Require("inHubArea", inHubArea);
}

}  // namespace korvex
