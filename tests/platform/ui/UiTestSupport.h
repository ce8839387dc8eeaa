#pragma once
#include <imgui.h>

#include <glm/glm.hpp>
#include <string>

#include "EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {

/// A fresh engine with the interface and input services up, at the reference screen size (one
/// screen pixel per reference pixel), and helpers to build elements and move the pointer.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UiSystem::Get().SetScreenSize({1080.0f, 1920.0f});
    }

    static GameObject* Element(const std::string& name, Transform* parent, UiAnchor anchor,
                               const glm::vec2& position, const glm::vec2& size) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<UiRect>()->Place(anchor, position, size);
        return object;
    }
    static UiRect* Rect(GameObject* object) { return object->GetComponent<UiRect>(); }

    /// Each pointer step is seen by the next frame.
    void Press(const glm::vec2& at) {
        Input::Get().InjectPointer(true, at);
        Frames(1);
    }
    void MoveTo(const glm::vec2& at) {
        Input::Get().InjectPointer(true, at);
        Frames(1);
    }
    void Release(const glm::vec2& at) {
        Input::Get().InjectPointer(false, at);
        Frames(1);
    }
};

/// Where the vertices of one colour (alpha ignored, anti-aliasing fringe left out) fell in a draw list,
/// in ImGui display coordinates (origin top-left).
struct VertexBox {
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
    int count = 0;
    glm::vec2 Size() const { return high - low; }
    glm::vec2 Center() const { return 0.5f * (low + high); }
};

inline unsigned int Rgb(const glm::vec4& color) {
    auto byte = [](float v) { return static_cast<unsigned int>(v * 255.0f + 0.5f); };
    return IM_COL32(byte(color.r), byte(color.g), byte(color.b), 0);
}

inline VertexBox VerticesOf(const ImDrawList* list, const glm::vec4& color) {
    VertexBox box;
    if (!list) return box;
    const unsigned int wanted = Rgb(color);
    for (const ImDrawVert& vertex : list->VtxBuffer) {
        if ((vertex.col & ~IM_COL32_A_MASK) != wanted || (vertex.col & IM_COL32_A_MASK) == 0) continue;
        box.low = glm::min(box.low, glm::vec2(vertex.pos.x, vertex.pos.y));
        box.high = glm::max(box.high, glm::vec2(vertex.pos.x, vertex.pos.y));
        ++box.count;
    }
    return box;
}

/// Alpha byte (0..255) of the first vertex of that colour, or -1.
inline int AlphaOf(const ImDrawList* list, const glm::vec4& color) {
    const unsigned int wanted = Rgb(color);
    for (const ImDrawVert& vertex : list->VtxBuffer)
        if ((vertex.col & ~IM_COL32_A_MASK) == wanted && (vertex.col & IM_COL32_A_MASK) != 0)
            return static_cast<int>(vertex.col >> IM_COL32_A_SHIFT);
    return -1;
}

}  // namespace korvex::test
