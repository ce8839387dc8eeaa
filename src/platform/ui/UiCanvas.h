#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace korvex {

/// Which ImGui draw list an interface tree goes into. Background draws under ImGui windows (the
/// creative console), Foreground over them (the loading screen, ad overlays).
enum class UiLayer { Background, Foreground };

/// The root of an interface tree. Screen canvases fill the window; world canvases float at the
/// projection of their object's position (price tags, health bars), facing the camera.
/// Elements under no canvas use the interface system's default canvas (screen, background, order 0).
/// A canvas under another canvas is a plain group of its parent's tree.
class UiCanvas : public Component {
public:
    enum class Mode { Screen, World };

    // Authored
    Mode mode = Mode::Screen;
    UiLayer layer = UiLayer::Background;
    /// Higher draws later (on top) and is hit first; equal orders go by hierarchy.
    int sortOrder = 0;
    CanvasScaler scaler;
    /// World mode: the canvas rectangle in reference pixels, centred on the projected point.
    glm::vec2 worldSize{400.0f, 200.0f};
    /// World mode: metres added to the object's position before projecting.
    glm::vec3 worldOffset{0.0f};
    /// World mode: extra scale on top of the canvas scaler's.
    float worldScale = 1.0f;
    /// 0..1, multiplies the colours of the whole tree (a label fading out of the way).
    float groupAlpha = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvex
