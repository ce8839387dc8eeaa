/*
 * Opens an SDL window with an OpenGL context, feeds its events to the game and takes both down
 * again. Create starts video, loads the GL library, sets the context attributes and then makes the
 * window and the context; a step that fails undoes the earlier ones before returning null. From
 * then on PumpEvents drains the queue, updating the window's own quit, resize and fullscreen state
 * before the listeners see each event.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include "platform/render/GlApi.h"
#ifndef __EMSCRIPTEN__
#include <stb_image.h>  // implementation comes from Debian's libstb
#endif

#include <algorithm>

#include "platform/Log.h"

namespace korvex {

namespace {

#ifdef __EMSCRIPTEN__
constexpr int kGlMajor = 3;  // WebGL 2 is OpenGL ES 3.0
constexpr int kGlMinor = 0;
#else
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
#endif
constexpr glm::ivec2 kWideWindow{1280, 720};
constexpr float kScreenShare = 0.9f;  // of the usable area, so the title bar and edges still show
const char* const kNeedsGl33 =
    "; the game needs OpenGL 3.3 (install libgl1-mesa-dri, or a newer graphics driver)";

glm::ivec2 OpeningSize(const WindowSettings& settings) {
    // Both sides must be positive to count; 800 x 0 is treated as no size at all.
    if (settings.width > 0 && settings.height > 0) return {settings.width, settings.height};
    SDL_Rect usable{0, 0, 0, 0};
    // A failed query is only logged: the area stays 0 x 0, for which FitToScreen gives its wide
    // default.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Log::Write(std::string("no display bounds: ") + SDL_GetError());
    return Window::FitToScreen({usable.w, usable.h});
}

}  // namespace

glm::ivec2 Window::FitToScreen(const glm::ivec2& usable) {
    if (usable.x <= 0 || usable.y <= 0) return kWideWindow;
    // A square area counts as wide, since the test is strict.
    const glm::ivec2 preferred = usable.y > usable.x ? glm::ivec2(kWideWindow.y, kWideWindow.x) : kWideWindow;
    const glm::vec2 room = glm::vec2(usable) * kScreenShare;
    // The smaller ratio wins, so both sides fit, and the 1 keeps the window from growing past the
    // preferred size. A usable area of 1366 x 768 leaves room for 1229.4 x 691.2, the ratios are
    // 0.9605 and 0.96, and the window opens at 1228 x 691.
    const float shrink = std::min({1.0f, room.x / static_cast<float>(preferred.x), room.y / static_cast<float>(preferred.y)});
    return glm::max(glm::ivec2(glm::vec2(preferred) * shrink), glm::ivec2(1));
}

namespace {

// Starts SDL's video; false, stopped again, with `error` when no display shows a window.
bool StartVideo(std::string& error) {
    // SDL counts the starts of a subsystem, so success leaves the caller with one
    // SDL_QuitSubSystem to make; on failure nothing is left to undo.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a player would see no window,
    // so only accept them when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        error = "cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

bool Window::DisplayAvailable(std::string& error) {
    // Tries video only. Create can still fail later, at the GL library, the window or the context.
    if (!StartVideo(error)) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (!StartVideo(error)) return nullptr;
    // Loaded here rather than inside SDL_CreateWindow, so a missing libGL is told apart from the rest.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("cannot load the OpenGL library (") + SDL_GetError() + "); install libgl1 and libgl1-mesa-dri";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    // Attributes affect only windows and contexts made after them, so all of them must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = OpeningSize(settings);
    SDL_Window* handle = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!handle) {
        // SDL's message is read before the cleanup, since later SDL calls may replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        // SDL counts library loads too: a window holds one of its own, and this call balances the
        // explicit load above.
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(handle);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError() + kNeedsGl33;
        SDL_DestroyWindow(handle);
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(handle, context);
#ifndef __EMSCRIPTEN__
    // Epoxy reads the version from the current context, so this must follow SDL_GL_MakeCurrent.
    // Versions are major * 10 + minor: 3.3 is 33, and a driver offering 31 is reported as "3.1".
    if (epoxy_gl_version() < kGlMajor * 10 + kGlMinor) {
        const int offered = epoxy_gl_version();
        error = "cannot create an OpenGL 3.3 core context: the driver offers " + std::to_string(offered / 10) +
                "." + std::to_string(offered % 10) + kNeedsGl33;
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(handle);
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
#endif

    std::unique_ptr<Window> window(new Window());
    // From here on the Window owns both handles, and its destructor does the cleanup that the
    // failure paths above do by hand.
    window->window = handle;
    window->context = context;
    window->fullscreen = settings.fullscreen;
    // The swap interval belongs to the current context, so this too has to wait until the context
    // is current.
    window->SetVsync(settings.vsync);
    return window;
}

Window::~Window() {
    // The context goes before its window, and the library and video only after both.
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    SDL_GL_UnloadLibrary();  // the load Create made before the window
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HandleOwnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE &&
                event.window.windowID == SDL_GetWindowID(window)) {
                quitRequested = true;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // SDL sends this event for resizes by the user and by the program alike. Readers
                // can compare the count with the one they last saw instead of listening for
                // events.
                ++resizeCount;
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, or holding F11 would flip the mode over and over.
            if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) SetFullscreen(!fullscreen);
            break;
        default:
            break;
    }
}

bool Window::PumpEvents() {
    SDL_Event event;
    // A quit request does not cut the loop short; the events queued behind it still reach the
    // listeners.
    while (SDL_PollEvent(&event)) {
        HandleOwnEvent(event);
        // Copy: a listener may add or remove listeners.
        const auto current = listeners;
        // The copy is taken per event: a listener removed during this one may still be called for
        // it, and one added now first hears the next.
        for (const auto& [id, listener] : current) listener(event);
    }
    return !quitRequested;
}

int Window::AddEventListener(EventListener listener) {
    // Ids start at 1 and are not reused, so removing a stale id does nothing.
    const int id = nextListenerId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

#ifdef __EMSCRIPTEN__
// The page shows the game's icon itself; a canvas has no window icon to set.
bool Window::SetIconPng(const unsigned char*, size_t) { return false; }
#else
bool Window::SetIconPng(const unsigned char* png, size_t bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    constexpr int kRgba = 4;
    // Asking for four channels makes stb_image convert any layout to RGBA, which the 32 bits per
    // pixel and the row length below rely on: a 64 pixel wide icon has rows of 256 bytes.
    stbi_uc* pixels = stbi_load_from_memory(png, static_cast<int>(bytes), &width, &height, &channels, kRgba);
    if (!pixels) {
        Log::Write(std::string("Window: the icon is not a readable PNG (") + stbi_failure_reason() +
                   "); the window keeps the desktop's default icon");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * kRgba,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
        SDL_FreeSurface(surface);
    } else {
        Log::Write(std::string("Window: cannot make the icon's surface: ") + SDL_GetError());
    }
    // The surface borrows these pixels instead of copying them, so they are freed only after it is
    // gone.
    stbi_image_free(pixels);
    return surface != nullptr;
}
#endif

void Window::SwapBuffers() { SDL_GL_SwapWindow(window); }

glm::ivec2 Window::Size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 x 1, so an aspect ratio made from it never divides by zero.
    return glm::max(size, glm::ivec2(1));
}

void Window::SetFullscreen(bool enabled) {
    if (SDL_SetWindowFullscreen(window, enabled ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Write(std::string("Window: fullscreen switch refused: ") + SDL_GetError());
        return;
    }
    // Changed only after SDL agrees, so that after a refusal the next F11 asks for the same mode
    // again.
    fullscreen = enabled;
}

void Window::SetVsync(bool enabled) {
    // Only a refusal to turn vsync on is reported; a refusal to turn it off is ignored.
    if (SDL_GL_SetSwapInterval(enabled ? 1 : 0) != 0 && enabled) {
        Log::Write(std::string("Window: vsync unavailable, running without it: ") + SDL_GetError());
        SDL_GL_SetSwapInterval(0);
    }
}

}  // namespace korvex
