#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImGuiLayer.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace korvex {

class Camera;
class RendererComponent;

/// The rendering service: the mesh library, the frame renderer (headless until a window is opened),
/// the live cameras and renderer components, and the Render-phase hook that draws them each frame.
/// `Engine::Reset` forgets cameras, renderers and submitters and restores the default environment;
/// the window, the GL backend and the registered meshes stay (meshes are data, registered by name).
class Graphics {
public:
    static Graphics& Get();

    MeshLibrary& Meshes() { return meshes; }
    Renderer& GetRenderer() { return *renderer; }
    RenderEnvironment& Environment() { return renderer->Environment(); }
    /// The sky material ("_SkyTint"); nullptr clears to the environment's clear colour.
    const MaterialPtr& Sky() { return Environment().sky; }
    void SetSky(MaterialPtr sky) { Environment().sky = std::move(sky); }

    /// Opens the game window with an OpenGL renderer and the ImGui backends. False, with a one-line
    /// `error`, when there is no display or no usable GL; the renderer then stays headless.
    bool OpenWindow(const WindowSettings& settings, std::string& error);
    /// nullptr when headless.
    Window* GetWindow() { return window.get(); }
    void CloseWindow();
    /// Shows the finished frame (after the interface drew over it). Does nothing headless.
    void Present();

    /// The interface context; the app or the interface system calls its NewFrame and Render.
    ImGuiLayer& Gui() { return gui; }

    /// Drawable size in pixels: the window's, else the headless size.
    glm::ivec2 ScreenSize() const;
    void SetHeadlessScreenSize(const glm::ivec2& size);

    /// The camera that renders: the first enabled one tagged "MainCamera", else the first enabled one.
    Camera* MainCamera() const;
    /// Every enabled camera, in enable order.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    /// Extra drawing each frame (particle systems and the like), called after the renderer components.
    using Submitter = std::function<void(Renderer&)>;
    int AddSubmitter(Submitter submitter);
    void RemoveSubmitter(int id);

    /// Builds and draws one frame from the live cameras and renderer components (the Render hook).
    void RenderFrame();

    // Registries kept by the components in OnEnable / OnDisable.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(RendererComponent* component);
    void RemoveRenderer(RendererComponent* component);
    size_t LiveRendererCount() const { return renderers.size(); }

private:
    Graphics();
    void Reset();
    void EnsureHook();

    MeshLibrary meshes;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    ImGuiLayer gui;
    glm::ivec2 headlessScreenSize{1280, 720};
    std::vector<Camera*> cameras;  // enable order
    std::vector<RendererComponent*> renderers;
    std::vector<std::pair<int, Submitter>> submitters;
    int nextSubmitterId = 1;
    uint64_t renderHook = 0;
};

}  // namespace korvex
