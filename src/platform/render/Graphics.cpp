#include "platform/render/Graphics.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RendererComponent.h"

namespace korvex {

namespace {

constexpr size_t kNoSlot = static_cast<size_t>(-1);
const char* const kMainCameraTag = "MainCamera";

}  // namespace

Graphics& Graphics::Get() {
    // Never destroyed: the window loop closes the window on its way out. An exit with the window
    // still open comes from Xlib losing the display, and SDL talking to a dead display at exit spins
    // forever; the system reclaims the window and GL instead.
    static Graphics* const instance = new Graphics();
    return *instance;
}

Graphics::Graphics() : renderer(std::make_unique<Renderer>(meshes)) {
    Engine::Get().AddResetHook([this] { Reset(); });
}

void Graphics::Reset() {
    // Engine::Reset has destroyed every object and removed every frame hook by now.
    for (RendererComponent* component : renderers) component->registrySlot = kNoSlot;
    renderers.clear();
    cameras.clear();
    submitters.clear();
    renderHook = 0;
    if (renderer->InFrame()) renderer->EndFrame();
    renderer->Environment() = RenderEnvironment{};
    renderer->SetCulling(true);
}

void Graphics::EnsureHook() {
    if (renderHook == 0) renderHook = Engine::Get().AddHook(FramePhase::Render, [this] { RenderFrame(); });
}

bool Graphics::OpenWindow(const WindowSettings& settings, std::string& error) {
    CloseWindow();
    std::unique_ptr<Window> opened = Window::Create(settings, error);
    if (!opened) return false;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
    if (!backend) {
        error = "cannot start the renderer: " + error;
        return false;
    }
    RenderEnvironment environment = renderer->Environment();
    renderer = std::make_unique<Renderer>(meshes, std::move(backend));
    renderer->Environment() = std::move(environment);
    window = std::move(opened);
    gui.Init(*window);
    return true;
}

void Graphics::CloseWindow() {
    if (!window) return;
    gui.Shutdown();
    // The GL objects go before their context.
    RenderEnvironment environment = renderer->Environment();
    renderer = std::make_unique<Renderer>(meshes);
    renderer->Environment() = std::move(environment);
    window.reset();
}

void Graphics::Present() {
    if (window) window->SwapBuffers();
}

glm::ivec2 Graphics::ScreenSize() const { return window ? window->DrawableSize() : headlessScreenSize; }

void Graphics::SetHeadlessScreenSize(const glm::ivec2& size) {
    headlessScreenSize = glm::max(size, glm::ivec2(1));
}

Camera* Graphics::MainCamera() const {
    for (Camera* camera : cameras) {
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

int Graphics::AddSubmitter(Submitter submitter) {
    EnsureHook();
    const int id = nextSubmitterId++;
    submitters.emplace_back(id, std::move(submitter));
    return id;
}

void Graphics::RemoveSubmitter(int id) {
    std::erase_if(submitters, [id](const auto& entry) { return entry.first == id; });
}

void Graphics::RenderFrame() {
    CameraView view;
    if (const Camera* camera = MainCamera()) {
        view = camera->View();
    } else {
        view.screenSize = ScreenSize();
    }
    renderer->BeginFrame(view);
    // By index: a renderer must not enable or disable others while drawing, but be safe if it does.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->Submit(*renderer);
    for (size_t i = 0; i < submitters.size(); ++i) submitters[i].second(*renderer);
    renderer->EndFrame();
}

void Graphics::AddCamera(Camera* camera) {
    EnsureHook();
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
}

void Graphics::RemoveCamera(Camera* camera) { std::erase(cameras, camera); }

void Graphics::AddRenderer(RendererComponent* component) {
    EnsureHook();
    if (component->registrySlot != kNoSlot) return;
    component->registrySlot = renderers.size();
    renderers.push_back(component);
}

void Graphics::RemoveRenderer(RendererComponent* component) {
    const size_t slot = component->registrySlot;
    if (slot == kNoSlot) return;
    renderers[slot] = renderers.back();
    renderers[slot]->registrySlot = slot;
    renderers.pop_back();
    component->registrySlot = kNoSlot;
}

}  // namespace korvex
