#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFrame.h"

struct ImDrawList;
struct ImFont;

namespace korvex {

class Component;
class GameObject;
class UiButton;
class UiPainter;
class UiRect;
class WorldLabel;

/// The interface service: lays out every active interface tree at the screen size, routes the
/// pointer to buttons, and draws everything into ImGui's background and foreground draw lists.
///
/// Screen coordinates are pixels with the origin at the bottom-left and +y up, like Input's pointer
/// and the camera's projection. Draw order: world labels, then the trees of the background layer (by
/// canvas sort order, then hierarchy), then overlays (the joystick), then the foreground layer. The
/// pointer hits in the reverse order. Layout and hit-testing need no ImGui context; drawing needs a
/// frame in progress (see Draw), which a headless run can provide with UiHeadlessContext.
class UiSystem {
public:
    static UiSystem& Get();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static constexpr glm::vec2 kDefaultScreenSize{1080.0f, 1920.0f};

    // Screen --------------------------------------------------------------------------------------
    /// Pixels; each side at least 1. The window loop sets the drawable size every frame.
    void SetScreenSize(const glm::vec2& pixels);
    const glm::vec2& ScreenSize() const { return screenSize; }
    /// The scaler of elements under no canvas.
    CanvasScaler& DefaultScaler() { return defaultScaler; }
    /// The player's interface scale: multiplies every canvas's scale factor. Clamped to
    /// kMinInterfaceScale..kMaxInterfaceScale; 1 after a reset.
    void SetInterfaceScale(float scale);
    float InterfaceScale() const { return interfaceScale; }
    static constexpr float kMinInterfaceScale = 0.75f;
    static constexpr float kMaxInterfaceScale = 1.5f;
    /// Screen pixels per reference pixel of the default canvas.
    float ScaleFactor() const { return CanvasScale(defaultScaler); }
    /// The same for the canvas `object` is under.
    float ScaleFactorFor(const GameObject& object) const;

    // World to screen -----------------------------------------------------------------------------
    /// Screen pixels of a world point, or nothing when it is behind the camera.
    using Projector = std::function<std::optional<glm::vec2>(const glm::vec3&)>;
    /// Supplied by the renderer layer (the main camera); without one nothing in the world is shown.
    void SetWorldToScreen(Projector projector) { worldToScreen = std::move(projector); }
    std::optional<glm::vec2> ProjectToScreen(const glm::vec3& world) const;

    // Layout --------------------------------------------------------------------------------------
    /// The frame of `object` as drawn now (an object without a UiRect has its parent's frame). An
    /// element of a world canvas whose point cannot be seen gets a zero-size frame that contains nothing.
    UiFrame FrameOf(const GameObject& object) const;
    /// The frame `object`'s UiRect is laid out in.
    UiFrame ParentFrameOf(const GameObject& object) const;

    // Pointer -------------------------------------------------------------------------------------
    struct Hit {
        GameObject* object = nullptr;  // the topmost element taking the pointer there, if any
        UiButton* button = nullptr;    // that element's button, if it has one
    };
    Hit HitTest(const glm::vec2& screenPixels) const;
    /// The button the current press started on, if it still exists.
    UiButton* PressedButton() const { return pressedButton.Get(); }
    /// Once a frame, after Input: claims presses that land on the interface (so the joystick ignores
    /// them), keeps the buttons' hover and press states, and clicks a button released over itself.
    void ProcessPointer();

    // Drawing -------------------------------------------------------------------------------------
    /// Draws into the current ImGui context's draw lists; call between ImGui::NewFrame and ImGui::Render.
    /// Does nothing when there is no ImGui context (a headless run without one).
    void Draw();
    /// Draws into the given lists (either may be null); `displaySize` is ImGui's display size.
    void Draw(ImDrawList* background, ImDrawList* foreground, const ImFont* font,
              const glm::vec2& displaySize);
    /// The font text is drawn with; by default the largest font of the current atlas (sharpest scaled).
    using FontProvider = std::function<const ImFont*()>;
    void SetFontProvider(FontProvider provider) { fontProvider = std::move(provider); }
    /// Graphics drawn by the last Draw.
    int LastDrawCount() const { return lastDrawCount; }

    /// Something drawn over the background trees for as long as `owner` lives (the joystick).
    using OverlayId = uint64_t;
    OverlayId AddOverlay(Component* owner, std::function<void(UiPainter&)> draw);
    void RemoveOverlay(OverlayId id);

    // Used by the interface components.
    void Register(UiRect* rect);
    void Unregister(UiRect* rect);
    void Register(UiCanvas* canvas);
    void Unregister(UiCanvas* canvas);
    void Register(WorldLabel* label);
    void Unregister(WorldLabel* label);

    /// Back to a fresh state (done by Engine::Reset too).
    void Reset();

private:
    struct Node {
        const GameObject* object;
        UiFrame frame;
        float alpha;
        bool interactable;
        UiLayer layer;
    };
    struct Root {
        const GameObject* object;
        const UiCanvas* canvas;  // nullptr: the default canvas
        UiLayer layer;
        int sortOrder;
        std::vector<uint64_t> path;  // top-level object's id, then sibling indices
    };
    struct Overlay {
        OverlayId id;
        Ref<Component> owner;
        std::function<void(UiPainter&)> draw;
    };

    UiSystem();
    void InstallHooks();
    float CanvasScale(const CanvasScaler& scaler) const { return scaler.ScaleFactor(screenSize) * interfaceScale; }
    std::optional<UiFrame> CanvasFrame(const UiCanvas* canvas) const;
    UiFrame ChildFrame(const UiFrame& parent, const GameObject& object) const;
    std::vector<Root> CollectRoots() const;
    static Hit HitTest(const std::vector<Node>& nodes, const glm::vec2& screenPixels);
    void CollectNodes(std::vector<Node>& nodes) const;
    void Walk(const GameObject& object, const UiFrame& parentFrame, float alpha, bool interactable,
              UiLayer layer, std::vector<Node>& nodes) const;
    void DrawNodes(const std::vector<Node>& nodes, UiLayer layer, UiPainter& painter);
    void DrawWorldLabels(UiPainter& background, UiPainter& foreground);

    glm::vec2 screenSize = kDefaultScreenSize;
    float interfaceScale = 1.0f;
    CanvasScaler defaultScaler;
    Projector worldToScreen;
    FontProvider fontProvider;
    std::vector<Ref<UiRect>> rects;
    std::vector<Ref<UiCanvas>> canvases;
    std::vector<Ref<WorldLabel>> worldLabels;
    std::vector<Overlay> overlays;
    OverlayId nextOverlayId = 1;
    Ref<UiButton> pressedButton;
    Ref<UiButton> stateButton;  // the button whose hover/press flags are set
    glm::vec2 lastPointer{-1.0f};
    int lastDrawCount = 0;
};

}  // namespace korvex
