#include "levels/BackToHubPointer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "levels/KeptClearByPointers.h"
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

// Screen pixels a slid position may still lie inside the vehicle's circle: the square root's rounding.
constexpr float kCircleTolerance = 1e-3f;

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

// What a pointer's centre keeps out of in one search.
struct Obstacles {
    ScreenClearZone clear;
    std::span<const ScreenKeepOut> hud, labels;

    bool Free(const glm::vec2& p) const {
        if (clear.radius > 0.0f && glm::distance(p, clear.centre) < clear.radius - kCircleTolerance) return false;
        for (std::span<const ScreenKeepOut> boxes : {hud, labels})
            for (const ScreenKeepOut& box : boxes)
                if (box.Contains(p)) return false;
        return true;
    }
};

// The loop the pointer's centre slides along: the edge of the box `low`..`high`, walked
// counter-clockwise from its lower-left corner. `At` gives a point's distance along it.
struct Ring {
    glm::vec2 low, high;

    float Length() const { return 2.0f * (high.x - low.x + high.y - low.y); }
    float At(const glm::vec2& p) const {
        const float w = high.x - low.x, h = high.y - low.y;
        if (p.y <= low.y) return p.x - low.x;
        if (p.x >= high.x) return w + p.y - low.y;
        if (p.y >= high.y) return w + h + high.x - p.x;
        return 2.0f * w + h + high.y - p.y;
    }
    // The point of the loop nearest `p`, a point inside the box.
    glm::vec2 Nearest(glm::vec2 p) const {
        const float toEdge[] = {p.x - low.x, high.x - p.x, p.y - low.y, high.y - p.y};
        const int nearest = static_cast<int>(std::min_element(std::begin(toEdge), std::end(toEdge)) - std::begin(toEdge));
        p[nearest / 2] = nearest % 2 == 0 ? low[nearest / 2] : high[nearest / 2];
        return p;
    }
    float Between(float a, float b) const {
        const float d = std::abs(a - b);
        return std::min(d, Length() - d);
    }
};

// The free point of the ring nearest `start` along it: `start` itself when free, else an end of a
// stretch something blocks, or a corner. The side edges are tried first, so a tie at a corner slides
// up or down. Nothing when the whole ring is blocked.
std::optional<glm::vec2> NearestFree(const glm::vec2& start, const Ring& ring, const Obstacles& obstacles) {
    if (obstacles.Free(start)) return start;
    const float from = ring.At(ring.Nearest(start));
    std::optional<glm::vec2> best;
    float bestDistance = 0.0f;
    auto consider = [&](const glm::vec2& p) {
        if (!obstacles.Free(p)) return;
        const float distance = ring.Between(from, ring.At(p));
        if (!best || distance < bestDistance) best = p, bestDistance = distance;
    };
    // Right, left, bottom, top: the axis held fixed and its value.
    const std::pair<int, float> edges[] = {{0, ring.high.x}, {0, ring.low.x}, {1, ring.low.y}, {1, ring.high.y}};
    for (const auto& edge : edges) {
        const int fixed = edge.first;
        const float value = edge.second;
        const int along = 1 - fixed;
        auto onEdge = [&](float at) {
            if (at < ring.low[along] || at > ring.high[along]) return;
            glm::vec2 p;
            p[fixed] = value;
            p[along] = at;
            consider(p);
        };
        onEdge(ring.low[along]);
        onEdge(ring.high[along]);
        const ScreenClearZone& clear = obstacles.clear;
        const float across = std::abs(value - clear.centre[fixed]);
        if (clear.radius > 0.0f && across < clear.radius) {
            const float reach = std::sqrt(clear.radius * clear.radius - across * across);
            onEdge(clear.centre[along] - reach);
            onEdge(clear.centre[along] + reach);
        }
        for (std::span<const ScreenKeepOut> boxes : {obstacles.hud, obstacles.labels})
            for (const ScreenKeepOut& box : boxes)
                if (value > box.low[fixed] && value < box.high[fixed]) {
                    onEdge(box.low[along]);
                    onEdge(box.high[along]);
                }
    }
    return best;
}

// The keep-outs for a pointer whose parts lie at `parts` (screen pixels from its centre) of the
// rectangles `from`: each rectangle grown so that no part of the pointer reaches into it.
void AddKeepOuts(std::vector<ScreenKeepOut>& into, const std::vector<ScreenKeepOut>& parts, const ScreenKeepOut& from) {
    for (const ScreenKeepOut& part : parts) into.push_back({from.low - part.high, from.high - part.low});
}

}  // namespace

glm::vec2 BackToHubPointer::PointerPosition(const glm::vec2& p, const glm::vec2& size, bool bannerUp, float scale,
                                            float topClearance, const ScreenClearZone& clear,
                                            std::span<const ScreenKeepOut> keepOut,
                                            std::span<const ScreenKeepOut> labels) {
    const float margin = kScreenMargin;
    const float bottom = bannerUp ? kBannerMargin : kScreenMargin;
    const float top = std::max(kScreenMargin, topClearance * scale);
    // On a screen too small for the margins, the pointer keeps to the lower-left limit.
    const glm::vec2 low{margin, bottom};
    const glm::vec2 high{std::max(margin, size.x - margin), std::max(bottom, size.y - top)};
    const Ring ring{low, high};
    const glm::vec2 start = glm::clamp(p, low, high);
    // What matters least gives way first where the ring has no room for all: the labels, then the vehicle.
    if (const auto free = NearestFree(start, ring, {clear, keepOut, labels})) return *free;
    if (const auto free = NearestFree(start, ring, {clear, keepOut, {}})) return *free;
    glm::vec2 position = SlideClear(start, low, high, clear);
    if (const auto free = NearestFree(position, ring, {{}, keepOut, {}})) return *free;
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
    if (arrow) arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(screenPoint, screenSize)});
    if (!pointer) return;
    pointer->gameObject().SetActive(true);
    const UiSystem& ui = UiSystem::Get();
    const bool bannerUp = InterstitialManager::instance && InterstitialManager::instance->bannerUp;
    const float scale = ui.ScaleFactorFor(pointer->gameObject());
    const ScreenClearZone vehicle = Camera::Main() ? VehicleZone(*Camera::Main(), scale) : ScreenClearZone{};
    // The disc and the arrow, as turned now, from the pointer's centre.
    std::vector<ScreenKeepOut> parts(1);
    ui.FrameOf(pointer->gameObject()).ScreenBounds(parts[0].low, parts[0].high);
    const glm::vec2 centre = (parts[0].low + parts[0].high) * 0.5f;
    if (arrow)
        for (Transform* child : arrow->transform().Children()) {
            ScreenKeepOut& part = parts.emplace_back();
            ui.FrameOf(child->gameObject()).ScreenBounds(part.low, part.high);
        }
    for (ScreenKeepOut& part : parts) part.low -= centre, part.high -= centre;
    auto add = [&](std::vector<ScreenKeepOut>& into, const GameObject& element) {
        ScreenKeepOut box;
        ui.FrameOf(element).ScreenBounds(box.low, box.high);
        // Off screen or behind the camera a label has no area.
        if (box.high.x > box.low.x && box.high.y > box.low.y) AddKeepOuts(into, parts, box);
    };
    std::vector<ScreenKeepOut> hud, labels;
    for (UiRect* element : keepClearOf)
        if (element && element->gameObject().ActiveInHierarchy()) add(hud, element->gameObject());
    for (const KeptClearByPointers* label : KeptClearByPointers::Active()) add(labels, label->gameObject());
    pointer->SetScreenPosition(PointerPosition(screenPoint, screenSize, bannerUp, scale, topClearance, vehicle, hud, labels));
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
