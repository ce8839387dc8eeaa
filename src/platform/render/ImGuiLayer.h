#pragma once
#include <glm/glm.hpp>

struct ImFont;
struct ImGuiContext;

namespace korvex {

class Window;

/// Owns the Dear ImGui context and its fonts. Windowed: SDL2 and OpenGL3 backends fed by the
/// window's events. Headless: a context with a built font atlas and a fixed display size, so interface
/// code runs unchanged in tests and headless runs (nothing is drawn).
/// Fonts: DejaVu Sans (fonts-dejavu-core) when installed, else ImGui's built-in font; their pixel
/// size follows the window height, so the interface reads the same on a phone-sized and a desktop window.
class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Needs the window's GL context current. False (logged) when a backend fails to start.
    bool Init(Window& window);
    bool InitHeadless(const glm::ivec2& displaySize);
    void Shutdown();
    bool IsActive() const { return context != nullptr; }
    bool IsHeadless() const { return window == nullptr; }

    /// Starts an interface frame; `deltaSeconds` is used headless (the SDL backend times itself).
    void NewFrame(float deltaSeconds);
    /// Ends the frame and, with a window, draws it over what the renderer drew.
    void Render();

    /// Headless display size in pixels (windowed, the window decides).
    void SetDisplaySize(const glm::ivec2& size);
    /// Interface scale: 1 for a 720-point-high display.
    float UiScale() const { return scale; }
    ImFont* RegularFont() const { return regularFont; }
    /// Bold and large, for titles.
    ImFont* TitleFont() const { return titleFont; }

private:
    float ScaleFor(const glm::ivec2& displaySize) const;
    void BuildFonts(float newScale);

    ImGuiContext* context = nullptr;
    Window* window = nullptr;
    int listenerId = 0;
    glm::ivec2 headlessSize{1280, 720};
    float scale = 0.0f;
    ImFont* regularFont = nullptr;
    ImFont* titleFont = nullptr;
};

}  // namespace korvex
