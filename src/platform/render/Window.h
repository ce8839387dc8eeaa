#pragma once
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
typedef union SDL_Event SDL_Event;

namespace korvex {

struct WindowSettings {
    std::string title = "Korvex";
    /// Points; 0 x 0 opens at FitToScreen's size for the display the window opens on.
    int width = 0;
    int height = 0;
    bool vsync = true;
    bool fullscreen = false;  // desktop-sized borderless
    bool resizable = true;
};

/// An SDL2 window with an OpenGL 3.3 core context, current on the creating thread.
/// F11 toggles fullscreen; closing the window (or SDL_QUIT) sets QuitRequested.
class Window {
public:
    /// nullptr with `error` set (one line, the SDL reason) when there is no display or no GL 3.3.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    /// True when a window could be opened (a display is there); false with `error` as Create gives.
    static bool DisplayAvailable(std::string& error);
    /// The size a window opens at on a screen whose usable area is `usable` points: 1280 x 720 on a
    /// wide screen, 720 x 1280 on a tall one, shrunk (keeping its shape) to 90 % of the area when that
    /// is smaller. An unknown area (a side of 0 or less) gives 1280 x 720.
    static glm::ivec2 FitToScreen(const glm::ivec2& usable);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drains SDL's event queue: handles close, resize and F11 itself, then passes every event to the
    /// listeners in the order they were added. Returns false once quitting was requested.
    bool PumpEvents();
    using EventListener = std::function<void(const SDL_Event&)>;
    /// Returns an id for RemoveEventListener.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    /// Shows the PNG image `png` (`bytes` long, RGBA or any layout stb_image reads) as the window's
    /// icon. False, with one log line, when it cannot be read; the desktop's default icon stays.
    bool SetIconPng(const unsigned char* png, size_t bytes);
    void SwapBuffers();
    /// Size in points (what SDL reports for mouse positions).
    glm::ivec2 Size() const;
    /// Size of the back buffer in pixels (what the renderer and screenshots use).
    glm::ivec2 DrawableSize() const;
    bool IsFullscreen() const { return fullscreen; }
    void SetFullscreen(bool enabled);
    /// Vertical sync; falls back to off when the driver refuses (logged once).
    void SetVsync(bool enabled);
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }
    /// Grows every time the drawable size changes.
    int ResizeCount() const { return resizeCount; }

    SDL_Window* Handle() const { return window; }
    void* GlContext() const { return context; }

private:
    Window() = default;
    void HandleOwnEvent(const SDL_Event& event);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool fullscreen = false;
    bool quitRequested = false;
    int resizeCount = 0;
    int nextListenerId = 1;
    std::vector<std::pair<int, EventListener>> listeners;
};

}  // namespace korvex
