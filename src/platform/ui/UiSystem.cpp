/*
 * Lays out the interface trees and routes the pointer to their buttons. Components register their
 * rects and canvases; CollectRoots picks and sorts the tops of the trees, and CollectNodes walks
 * them into a flat list of frames in draw order, which HitTest reads backwards. ProcessPointer
 * runs in the engine's input phase and builds that list only when it has something to test.
 * FrameOf computes a single object's frame without the list, so its rules for canvases and screens
 * have to match those of CollectNodes and Walk.
 */
#include "platform/ui/UiSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFitInParent.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/WorldLabel.h"

namespace korvex {

namespace {

template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    // Registering an item twice leaves one entry, so its tree is not collected twice.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    // Also sweeps out entries whose object no longer exists.
    std::erase_if(list, [item](const Ref<T>& entry) { return entry.Get() == item || !entry; });
}

/// The topmost canvas at or above `object`, or nullptr.
const UiCanvas* TopCanvas(const GameObject& object) {
    const UiCanvas* top = nullptr;
    // The climb does not stop at the first canvas: each one found higher up replaces it, so a
    // nested canvas has no say in scale or mode.
    for (const Transform* t = &object.transform; t; t = t->Parent())
        if (const UiCanvas* canvas = t->gameObject().GetComponent<UiCanvas>()) top = canvas;
    return top;
}

bool HasUiAncestor(const GameObject& object) {
    // Starts at the parent, so the object's own rect or canvas does not count.
    for (const Transform* t = object.transform.Parent(); t; t = t->Parent()) {
        const GameObject& ancestor = t->gameObject();
        if (ancestor.GetComponent<UiRect>() || ancestor.GetComponent<UiCanvas>()) return true;
    }
    return false;
}

std::vector<uint64_t> HierarchyPath(const GameObject& object) {
    std::vector<uint64_t> path;
    const Transform* t = &object.transform;
    // Gathered from the object upwards, then reversed so that comparing two paths gives hierarchy
    // order. Sibling 1 under sibling 0 under top-level object 7 gives {7, 0, 1}, which sorts after
    // {7, 0} and before {7, 1}.
    for (; t->Parent(); t = t->Parent()) path.push_back(static_cast<uint64_t>(t->SiblingIndex()));
    path.push_back(t->gameObject().InstanceId());
    std::reverse(path.begin(), path.end());
    return path;
}

// Only the axes change. The origin stays put, so the frame grows around it, and min and max stay
// in reference units, so children are laid out as before and scale along.
UiFrame Scaled(UiFrame frame, float scale) {
    frame.axisX *= scale;
    frame.axisY *= scale;
    return frame;
}

/// A frame that contains nothing and draws nothing.
UiFrame Nowhere() {
    UiFrame frame;
    frame.axisX = frame.axisY = glm::vec2(0.0f);
    return frame;
}

bool TakesPointer(const GameObject& object, UiButton*& button) {
    bool takes = false;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<UiGraphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (auto* asButton = dynamic_cast<UiButton*>(graphic); asButton && !button) button = asButton;
        // A button takes the pointer even when its blocksPointer is off. Disabled graphics were
        // skipped above, and the first enabled button found is the one reported.
        takes = takes || graphic->blocksPointer || button != nullptr;
    }
    return takes;
}

/// An ImGui window (the creative console) is under the pointer: the press is the window's.
bool OverImGuiWindow() { return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse; }

}  // namespace

UiSystem& UiSystem::Get() {
    // Built on the first call, which is also when the hooks are installed.
    static UiSystem system;
    return system;
}

UiSystem::UiSystem() {
    // Input's hook first, so the pointer this frame is already read when the interface routes it.
    Input::Get();
    Engine::Get().AddResetHook([this] {
        Reset();
        InstallHooks();
    });
    InstallHooks();
}

void UiSystem::InstallHooks() {
    Engine::Get().AddHook(FramePhase::Input, [this] { ProcessPointer(); });
}

// nextOverlayId is left alone, so an id handed out before the reset cannot remove an overlay added
// after it.
void UiSystem::Reset() {
    screenSize = kDefaultScreenSize;
    interfaceScale = 1.0f;
    defaultScaler = CanvasScaler{};
    worldToScreen = nullptr;
    fontProvider = nullptr;
    rects.clear();
    canvases.clear();
    worldLabels.clear();
    overlays.clear();
    pressedButton = nullptr;
    stateButton = nullptr;
    lastPointer = glm::vec2(-1.0f);
    lastDrawCount = 0;
}

void UiSystem::SetScreenSize(const glm::vec2& pixels) { screenSize = glm::max(pixels, glm::vec2(1.0f)); }

void UiSystem::SetInterfaceScale(float scale) {
    // NaN fails both comparisons and lands on 1.
    interfaceScale = scale >= kMinInterfaceScale ? std::min(scale, kMaxInterfaceScale)
                     : scale < kMinInterfaceScale ? kMinInterfaceScale
                                                  : 1.0f;
}

// Only the canvas counts here: local scales and screen transitions between it and the object are
// left out.
float UiSystem::ScaleFactorFor(const GameObject& object) const {
    const UiCanvas* canvas = TopCanvas(object);
    if (!canvas) return ScaleFactor();
    const float scale = CanvasScale(canvas->scaler);
    return canvas->mode == UiCanvas::Mode::World ? scale * canvas->worldScale : scale;
}

std::optional<glm::vec2> UiSystem::ProjectToScreen(const glm::vec3& world) const {
    if (!worldToScreen) return std::nullopt;
    return worldToScreen(world);
}

// Layout ----------------------------------------------------------------------------------------------

std::optional<UiFrame> UiSystem::CanvasFrame(const UiCanvas* canvas) const {
    // This case yields a frame every time, which is why callers dereference CanvasFrame(nullptr)
    // unchecked.
    if (!canvas) return UiFrame::Screen(screenSize, ScaleFactor());
    const float scale = CanvasScale(canvas->scaler);
    if (canvas->mode == UiCanvas::Mode::Screen) return UiFrame::Screen(screenSize, scale);
    const std::optional<glm::vec2> at = ProjectToScreen(canvas->transform().Position() + canvas->worldOffset);
    if (!at) return std::nullopt;
    // The frame is centred on the projected point with its axes along the screen's. A worldSize of
    // 200 by 100 with scale 2 and worldScale 1 covers 400 by 200 pixels, however far away the
    // point is.
    UiFrame frame;
    frame.origin = *at;
    frame.axisX = {scale * canvas->worldScale, 0.0f};
    frame.axisY = {0.0f, scale * canvas->worldScale};
    frame.min = -0.5f * canvas->worldSize;
    frame.max = 0.5f * canvas->worldSize;
    return frame;
}

// Places one object inside its parent's frame. In a parent spanning 0 to 1000, anchors 0.5, pivot
// 0.5, position 20 and size delta 100 put the pivot at 520 and the element at 470 to 570. Anchors
// 0 and 1 with size delta -40 and position 0 give a width of 960, from 20 to 980.
UiFrame UiSystem::ChildFrame(const UiFrame& parent, const GameObject& object) const {
    UiFrame frame = parent;
    if (const UiRect* rect = object.GetComponent<UiRect>()) {
        const glm::vec2 parentSize = parent.Size();
        const glm::vec2 anchorLow = parent.min + rect->AnchorMin() * parentSize;
        const glm::vec2 anchorHigh = parent.min + rect->AnchorMax() * parentSize;
        const glm::vec2 size = anchorHigh - anchorLow + rect->SizeDelta();
        const glm::vec2 pivotAt =
            anchorLow + (anchorHigh - anchorLow) * rect->Pivot() + rect->AnchoredPosition();
        // The transform turns the element about z and scales it, around its pivot.
        const glm::vec3 turnedX = object.transform.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // Only the direction of the turned x axis within the xy plane is used, so a tilt about x
        // or y never skews the element.
        const float angle = std::atan2(turnedX.y, turnedX.x);
        const float c = std::cos(angle), s = std::sin(angle);
        const glm::vec3 scale = object.transform.LocalScale();
        frame.origin = parent.ToScreen(pivotAt);
        // At 90 degrees c is 0 and s is 1: axisX becomes the parent's axisY, and axisY the
        // parent's axisX negated. The scale comes after the turn, so it works along the element's
        // own axes.
        frame.axisX = (parent.axisX * c + parent.axisY * s) * scale.x;
        frame.axisY = (parent.axisY * c - parent.axisX * s) * scale.y;
        // Local zero is the pivot. With pivot (0, 1) and size 100 by 40 the box runs from (0, -40)
        // to (100, 0).
        frame.min = -rect->Pivot() * size;
        frame.max = (glm::vec2(1.0f) - rect->Pivot()) * size;
        // The fit is judged in the parent's units on the box with its local scale but without its
        // rotation.
        if (const UiFitInParent* fit = object.GetComponent<UiFitInParent>(); fit && fit->IsActiveAndEnabled())
            frame = Scaled(frame, UiFitInParent::FitScale(pivotAt, frame.min * glm::vec2(scale),
                                                          frame.max * glm::vec2(scale),
                                                          parent.min + fit->paddingLow,
                                                          parent.max - fit->paddingHigh));
    }
    // Applied after the fit, so a scale-in does not change the fitted scale. An object without a
    // UiRect gets here too, with its parent's frame.
    if (const UiScreen* screen = object.GetComponent<UiScreen>(); screen && screen->IsActiveAndEnabled())
        frame = Scaled(frame, screen->GroupScale());
    return frame;
}

UiFrame UiSystem::FrameOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;  // object first, top-level last
    for (const Transform* t = &object.transform; t; t = t->Parent()) chain.push_back(&t->gameObject());
    int start = -1;
    const UiCanvas* canvas = nullptr;
    // Searched from the top-level end, so the outermost canvas wins, as in TopCanvas. For the
    // chain {label, panel, canvas, scene}, start becomes 2, is lowered to 1 below, and the final
    // loop lays out panel, then label.
    for (int i = static_cast<int>(chain.size()) - 1; i >= 0 && !canvas; --i)
        if ((canvas = chain[i]->GetComponent<UiCanvas>())) start = i;
    UiFrame frame;
    if (canvas) {
        const std::optional<UiFrame> canvasFrame = CanvasFrame(canvas);
        if (!canvasFrame) return Nowhere();
        frame = *canvasFrame;
        // The canvas fills its frame whatever its own UiRect says; only its screen transition applies.
        if (const UiScreen* screen = chain[start]->GetComponent<UiScreen>();
            screen && screen->IsActiveAndEnabled())
            frame = Scaled(frame, screen->GroupScale());
        // When the object is the canvas itself this gives -1, and the final loop does nothing.
        --start;
    } else {
        frame = *CanvasFrame(nullptr);
        // Without a canvas, layout begins at the topmost UiRect. If the chain has none, the result
        // is the whole default canvas.
        for (int i = static_cast<int>(chain.size()) - 1; i >= 0 && start < 0; --i)
            if (chain[i]->GetComponent<UiRect>()) start = i;
    }
    for (int i = start; i >= 0; --i) frame = ChildFrame(frame, *chain[i]);
    return frame;
}

UiFrame UiSystem::ParentFrameOf(const GameObject& object) const {
    const Transform* parent = object.transform.Parent();
    const UiCanvas* ownCanvas = object.GetComponent<UiCanvas>();
    // A canvas nested in another is laid out like an ordinary element, so only the topmost one is
    // measured against the screen.
    const bool isCanvasRoot = ownCanvas && TopCanvas(object) == ownCanvas;
    if (!parent || isCanvasRoot) return *CanvasFrame(nullptr);
    return FrameOf(parent->gameObject());
}

// Trees -----------------------------------------------------------------------------------------------

std::vector<UiSystem::Root> UiSystem::CollectRoots() const {
    std::vector<Root> roots;
    for (const Ref<UiCanvas>& ref : canvases) {
        const UiCanvas* canvas = ref.Get();
        // Nested canvases are skipped because the walk from their topmost canvas reaches them.
        if (!canvas || !canvas->IsActiveAndEnabled() || TopCanvas(canvas->gameObject()) != canvas) continue;
        roots.push_back({&canvas->gameObject(), canvas, canvas->layer, canvas->sortOrder,
                         HierarchyPath(canvas->gameObject())});
    }
    for (const Ref<UiRect>& ref : rects) {
        const UiRect* rect = ref.Get();
        if (!rect || !rect->IsActiveAndEnabled()) continue;
        const GameObject& object = rect->gameObject();
        // Rects below another rect or canvas are reached by that one's walk. HasUiAncestor does
        // not ask whether the ancestor is enabled, so an element under a disabled one is not made
        // a root of its own.
        if (object.GetComponent<UiCanvas>() || HasUiAncestor(object)) continue;
        roots.push_back({&object, nullptr, UiLayer::Background, 0, HierarchyPath(object)});
    }
    // Elements under no canvas count as background with sort order 0, so a background canvas with
    // sort order -1 is drawn beneath them. The path settles ties, which keeps the order
    // independent of registration.
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        return a.path < b.path;
    });
    return roots;
}

// Each object is added before its children and siblings follow in order, so a later node lies on
// top of an earlier one. The root's layer holds for its whole subtree, whatever a nested canvas
// says.
void UiSystem::CollectNodes(std::vector<Node>& nodes) const {
    for (const Root& root : CollectRoots()) {
        if (!root.object->ActiveInHierarchy()) continue;
        if (root.canvas) {
            const std::optional<UiFrame> frame = CanvasFrame(root.canvas);
            // A world canvas whose point cannot be projected adds no nodes, so it is neither drawn
            // nor hit.
            if (!frame) continue;
            // The canvas object itself sits in its full frame; its children lay out inside it.
            UiFrame own = *frame;
            float alpha = std::clamp(root.canvas->groupAlpha, 0.0f, 1.0f);
            bool interactable = true;
            if (const UiScreen* screen = root.object->GetComponent<UiScreen>();
                screen && screen->IsActiveAndEnabled()) {
                own = Scaled(own, screen->GroupScale());
                alpha *= screen->GroupAlpha();
                interactable = screen->IsInteractable();
            }
            nodes.push_back({root.object, own, alpha, interactable, root.layer});
            for (const Transform* child : root.object->transform.Children())
                Walk(child->gameObject(), own, alpha, interactable, root.layer, nodes);
        } else {
            Walk(*root.object, *CanvasFrame(nullptr), 1.0f, true, root.layer, nodes);
        }
    }
}

void UiSystem::Walk(const GameObject& object, const UiFrame& parentFrame, float alpha, bool interactable,
                    UiLayer layer, std::vector<Node>& nodes) const {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    const UiFrame frame = ChildFrame(parentFrame, object);
    if (const UiScreen* screen = object.GetComponent<UiScreen>(); screen && screen->IsActiveAndEnabled()) {
        // Alpha and interactable are passed by value, so changes reach the subtree but not the
        // siblings. A group alpha of 0.5 inside another of 0.5 gives 0.25.
        alpha *= screen->GroupAlpha();
        // A shown panel inside one that is hiding stays closed to the pointer.
        interactable = interactable && screen->IsInteractable();
    }
    nodes.push_back({&object, frame, alpha, interactable, layer});
    for (const Transform* child : object.transform.Children())
        Walk(child->gameObject(), frame, alpha, interactable, layer, nodes);
}

// Pointer ---------------------------------------------------------------------------------------------

UiSystem::Hit UiSystem::HitTest(const glm::vec2& screenPixels) const {
    // Lays out everything anew on each call; ProcessPointer shares one layout between its tests
    // instead.
    std::vector<Node> nodes;
    CollectNodes(nodes);
    return HitTest(nodes, screenPixels);
}

UiSystem::Hit UiSystem::HitTest(const std::vector<Node>& nodes, const glm::vec2& screenPixels) {
    // Nodes come background first, each layer in draw order: the last drawn is hit first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // The search goes on, so a press on a panel that is hiding reaches what lies beneath it.
        if (!it->interactable) continue;
        UiButton* button = nullptr;
        // A graphic that blocks the pointer but has no button ends the search with a null button,
        // so it shields buttons under it. Alpha is not looked at: a fully transparent element
        // still takes the pointer.
        if (TakesPointer(*it->object, button) && it->frame.Contains(screenPixels))
            return {const_cast<GameObject*>(it->object), button};  // the engine's objects are never const
    }
    return {};
}

void UiSystem::ProcessPointer() {
    Input& input = Input::Get();
    // A button with flags set keeps this running while the pointer rests, so its state is still
    // updated when the button moves away or disappears.
    const bool active = input.PointerDown() || input.PointerUp() || input.PointerHeld() ||
                        input.PointerPosition() != lastPointer || stateButton;
    if (!active) return;
    lastPointer = input.PointerPosition();
    // Laid out at most once a frame, and only when something is tested.
    std::vector<Node> nodes;
    bool laidOut = false;
    auto hitAt = [&](const glm::vec2& at) {
        if (!laidOut) CollectNodes(nodes);
        laidOut = true;
        return HitTest(nodes, at);
    };
    if (input.PointerDown()) {
        // Tested where the press began, since the pointer may have moved on within the same frame.
        const Hit hit = hitAt(input.PressPosition());
        if (hit.object || OverImGuiWindow()) input.ClaimPress();
        // Set on every press, so one that lands on nothing or on an ImGui window forgets the
        // previous button.
        pressedButton = OverImGuiWindow() ? nullptr : hit.button;
    }
    // Dragging the joystick needs no hit test: nothing is pressed and nothing hovers.
    const bool needed = pressedButton || (!input.PointerHeld() && input.PointerCanHover());
    const Hit now = needed ? hitAt(input.PointerPosition()) : Hit{};
    // Press and release may arrive in the same frame; the block above has then just set the
    // button, and the click still happens.
    if (input.PointerUp()) {
        UiButton* pressed = pressedButton.Get();
        // Cleared before the click, so code run by Click no longer sees a pressed button.
        pressedButton = nullptr;
        // Releasing elsewhere, or losing the button during the press, gives no click.
        if (pressed && now.button == pressed) pressed->Click();
    }
    // One button at a time shows hover or press; a lifted finger is gone, so only a mouse hovers.
    UiButton* hovering = input.PointerHeld() || !input.PointerCanHover() ? nullptr : now.button;
    // The pressed button keeps precedence while held, so sliding onto another button does not
    // light that one up.
    UiButton* shown = pressedButton ? pressedButton.Get() : hovering;
    if (UiButton* previous = stateButton.Get(); previous && previous != shown)
        previous->SetPointerState(false, false);
    if (shown)
        shown->SetPointerState(now.button == shown, pressedButton.Get() == shown && now.button == shown);
    stateButton = shown;
}

// Registration ----------------------------------------------------------------------------------------

UiSystem::OverlayId UiSystem::AddOverlay(Component* owner, std::function<void(UiPainter&)> draw) {
    // Ids start at 1 and are not reused, so 0 can stand for no overlay.
    const OverlayId id = nextOverlayId++;
    overlays.push_back({id, Ref<Component>(owner), std::move(draw)});
    return id;
}

void UiSystem::RemoveOverlay(OverlayId id) {
    std::erase_if(overlays, [id](const Overlay& overlay) { return overlay.id == id; });
}

void UiSystem::Register(UiRect* rect) { AddUnique(rects, rect); }
void UiSystem::Unregister(UiRect* rect) { RemoveItem(rects, rect); }
void UiSystem::Register(UiCanvas* canvas) { AddUnique(canvases, canvas); }
void UiSystem::Unregister(UiCanvas* canvas) { RemoveItem(canvases, canvas); }
void UiSystem::Register(WorldLabel* label) { AddUnique(worldLabels, label); }
void UiSystem::Unregister(WorldLabel* label) { RemoveItem(worldLabels, label); }

}  // namespace korvex
