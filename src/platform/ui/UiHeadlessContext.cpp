/*
 * Runs interface frames through ImGui without a window or renderer. The constructor creates a
 * context and builds its font atlas, DrawFrame wraps UiSystem's drawing between NewFrame and
 * Render, and the destructor puts the earlier context back.
 */
#include "platform/ui/UiHeadlessContext.h"

#include <imgui.h>

#include "platform/ui/UiSystem.h"

namespace korvex {

namespace {
constexpr float kFontPixels = 32.0f;  // the built-in font, baked larger so scaled text keeps its shape
}

UiHeadlessContext::UiHeadlessContext(const glm::vec2& displaySize) {
    previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log files to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    io.Fonts->AddFontDefault(&config);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // With no renderer backend to do it, the atlas must be built here before the first NewFrame.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas; no texture is made
    SetDisplaySize(displaySize);
}

UiHeadlessContext::~UiHeadlessContext() {
    ImGui::SetCurrentContext(context);
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
}

void UiHeadlessContext::SetDisplaySize(const glm::vec2& size) {
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().DisplaySize = ImVec2(size.x, size.y);
}

ImDrawData* UiHeadlessContext::DrawFrame(float deltaSeconds) {
    ImGui::SetCurrentContext(context);
    // ImGui needs a positive time step, so zero or negative input becomes 1/60 s.
    ImGui::GetIO().DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    ImGui::NewFrame();
    UiSystem::Get().Draw();
    ImGui::Render();
    return ImGui::GetDrawData();
}

}  // namespace korvex
