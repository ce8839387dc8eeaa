#pragma once
#include <glm/glm.hpp>

struct ImGuiContext;
struct ImDrawData;

namespace korvex {

/// An ImGui context without backends, for drawing the interface where there is no window (tests,
/// headless checks of what would be drawn): a display size, ImGui's built-in font in a built atlas.
/// Makes itself current; the previous context is restored when it goes away.
class UiHeadlessContext {
public:
    explicit UiHeadlessContext(const glm::vec2& displaySize);
    ~UiHeadlessContext();
    UiHeadlessContext(const UiHeadlessContext&) = delete;
    UiHeadlessContext& operator=(const UiHeadlessContext&) = delete;

    void SetDisplaySize(const glm::vec2& size);
    /// One ImGui frame with UiSystem::Draw in it; returns the frame's draw data (valid until the next).
    ImDrawData* DrawFrame(float deltaSeconds = 1.0f / 60.0f);

private:
    ImGuiContext* context = nullptr;
    ImGuiContext* previous = nullptr;
};

}  // namespace korvex
