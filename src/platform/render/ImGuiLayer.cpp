/*
 * Runs one Dear ImGui context in one of two modes, told apart by whether a window pointer is held.
 * Starting either mode first shuts down what was running, then builds fonts sized from the display
 * height. Each frame goes NewFrame, the caller's own ImGui calls, then Render; NewFrame also
 * rebuilds the fonts once the height has changed enough. Without a context, NewFrame, Render and
 * Shutdown do nothing.
 */
#include "platform/render/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
// Dear ImGui 1.87 renamed its SDL2 backend's header; Debian's older packages have the first name.
#if __has_include(<backends/imgui_impl_sdl2.h>)
#include <backends/imgui_impl_sdl2.h>
#else
#include <backends/imgui_impl_sdl.h>
#endif
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/Window.h"

namespace korvex {

namespace {

constexpr float kReferenceHeight = 720.0f;  // points at which the scale is 1
constexpr float kMinScale = 0.6f;
constexpr float kMaxScale = 4.0f;
constexpr float kRebuildRatio = 0.04f;  // rebuild the atlas when the scale moves more than this
constexpr float kRegularPixels = 22.0f;
constexpr float kTitlePixels = 52.0f;
constexpr float kBuiltinFontPixels = 13.0f;  // ImGui's own font is drawn at this size
const char* const kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(Window& target) {
    Shutdown();
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(target.Handle(), target.GlContext())) {
        Log::Write("ImGui: the SDL2 backend did not start");
        ImGui::DestroyContext(context);
        context = nullptr;
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init(GlApi::kImGuiShaderVersion)) {
        Log::Write("ImGui: the OpenGL3 backend did not start");
        // `window` is not set yet, so Shutdown would skip the backends; the one that did start is
        // undone here by hand.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
        context = nullptr;
        return false;
    }
    // Made now so that the first NewFrame does not build a second font texture over ours.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    window = &target;
    listenerId = target.AddEventListener([](const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); });
    // Comes after `window` is set, because BuildFonts uploads the font texture only when there is
    // a window.
    BuildFonts(ScaleFor(target.Size()));
    return true;
}

bool ImGuiLayer::InitHeadless(const glm::ivec2& displaySize) {
    Shutdown();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    SetDisplaySize(displaySize);
    BuildFonts(ScaleFor(headlessSize));
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!context) return;
    if (window) {
        // The listener goes first so that no event reaches a stopped backend, and both backends
        // stop while their context still exists.
        window->RemoveEventListener(listenerId);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(context);
    context = nullptr;
    window = nullptr;
    scale = 0.0f;
    regularFont = titleFont = nullptr;
}

void ImGuiLayer::SetDisplaySize(const glm::ivec2& size) {
    headlessSize = glm::max(size, glm::ivec2(1));
    if (context && !window) ImGui::GetIO().DisplaySize = ImVec2(float(headlessSize.x), float(headlessSize.y));
}

float ImGuiLayer::ScaleFor(const glm::ivec2& displaySize) const {
    // Only the height counts: 1080 gives 1.5, while 360 would give 0.5 and is raised to 0.6.
    return std::clamp(static_cast<float>(displaySize.y) / kReferenceHeight, kMinScale, kMaxScale);
}

void ImGuiLayer::BuildFonts(float newScale) {
    scale = newScale;
    ImGuiIO& io = ImGui::GetIO();
    // This frees the old fonts, so an ImFont pointer taken before a rebuild must be fetched again.
    io.Fonts->Clear();
    const bool haveTtf = std::filesystem::exists(kRegularFontPath) && std::filesystem::exists(kBoldFontPath);
    if (haveTtf) {
        regularFont = io.Fonts->AddFontFromFileTTF(kRegularFontPath, std::round(kRegularPixels * scale));
        titleFont = io.Fonts->AddFontFromFileTTF(kBoldFontPath, std::round(kTitlePixels * scale));
        io.FontGlobalScale = 1.0f;
    } else {
        ImFontConfig config;
        config.SizePixels = kBuiltinFontPixels;
        regularFont = titleFont = io.Fonts->AddFontDefault(&config);
        // The built-in font stays at 13 pixels in the atlas and is stretched when drawn: at scale
        // 1 the factor is 22 / 13, about 1.69. Titles share this font and size.
        io.FontGlobalScale = kRegularPixels * scale / kBuiltinFontPixels;
    }
    io.Fonts->Build();
    if (window) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    // Padding and rounding grow with the text, from the unscaled style each time.
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    style.ScaleAllSizes(scale);
    // The whole style is replaced, so style changes made elsewhere are lost at each rebuild.
    ImGui::GetStyle() = style;
}

void ImGuiLayer::NewFrame(float deltaSeconds) {
    if (!context) return;
    const float wanted = ScaleFor(window ? window->Size() : headlessSize);
    // Must run before ImGui::NewFrame, which locks the atlas. At scale 1, a height of 740 gives
    // 1.028 and keeps the fonts; 760 gives 1.056 and rebuilds them.
    if (std::abs(wanted - scale) > kRebuildRatio * scale) BuildFonts(wanted);
    if (window) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(float(headlessSize.x), float(headlessSize.y));
        // ImGui asserts on a time step that is not positive, so zero or negative input counts as a
        // 60th of a second.
        io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    }
    ImGui::NewFrame();
}

void ImGuiLayer::Render() {
    if (!context) return;
    ImGui::Render();
    if (window) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace korvex
