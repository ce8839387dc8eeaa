/*
 * Paints one frame of the interface through two painters, one over ImGui's background draw list
 * and one over its foreground list. The parameterless Draw checks that an ImGui frame is open,
 * picks a font and hands over to the explicit overload. That one collects the nodes once, then
 * paints world labels, background nodes, overlays and foreground nodes in this order.
 * lastDrawCount restarts at zero with each pass and counts the labels, overlays and graphics drawn
 * in it.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "platform/ui/WorldLabel.h"

// The drawing half of the interface system.

namespace korvex {

// Drawing ---------------------------------------------------------------------------------------------

void UiSystem::Draw() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context) return;
    KORVEX_ASSERT(context->WithinFrameScope,
                  "UiSystem::Draw needs an ImGui frame: call it between ImGui::NewFrame and ImGui::Render");
    // Returns as well as asserting, so no draw list is requested outside a frame even where
    // execution continues past the assert.
    if (!context->WithinFrameScope) return;
    const ImFont* font = nullptr;
    if (fontProvider) font = fontProvider();
    // Without a provider, or when it returns null, the largest loaded font wins: of sizes 13, 48
    // and 24 the 48 is kept. The result stays null if no font is loaded.
    if (!font)
        for (const ImFont* candidate : ImGui::GetIO().Fonts->Fonts)
            if (candidate->IsLoaded() && (!font || candidate->FontSize > font->FontSize)) font = candidate;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    Draw(ImGui::GetBackgroundDrawList(), ImGui::GetForegroundDrawList(), font,
         glm::vec2(display.x, display.y));
}

void UiSystem::Draw(ImDrawList* background, ImDrawList* foreground, const ImFont* font,
                    const glm::vec2& displaySize) {
    lastDrawCount = 0;
    std::vector<Node> nodes;
    CollectNodes(nodes);
    UiPainter back(background, font, screenSize, displaySize);
    UiPainter front(foreground, font, screenSize, displaySize);
    DrawWorldLabels(back, front);
    DrawNodes(nodes, UiLayer::Background, back);
    // Overlays without a living owner go first. The loop then walks a copy, so a callback that
    // adds or removes overlays cannot invalidate the iteration, and it tests the owner again
    // because an earlier callback may have ended it.
    std::erase_if(overlays, [](const Overlay& overlay) { return !overlay.owner; });
    const std::vector<Overlay> snapshot = overlays;
    for (const Overlay& overlay : snapshot) {
        if (!overlay.owner) continue;
        back.SetFrame(UiFrame::Screen(screenSize, ScaleFactor()), 1.0f);
        overlay.draw(back);
        ++lastDrawCount;
    }
    DrawNodes(nodes, UiLayer::Foreground, front);
}

void UiSystem::DrawNodes(const std::vector<Node>& nodes, UiLayer layer, UiPainter& painter) {
    for (const Node& node : nodes) {
        if (node.layer != layer || node.alpha <= 0.0f) continue;
        for (const auto& component : node.object->Components()) {
            auto* graphic = dynamic_cast<UiGraphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            // Set again for each graphic, so a change one of them makes to the painter's frame
            // does not reach the next on the same object.
            painter.SetFrame(node.frame, node.alpha);
            graphic->Draw(painter, node.frame);
            ++lastDrawCount;
        }
    }
    painter.Finish();
}

void UiSystem::DrawWorldLabels(UiPainter& background, UiPainter& foreground) {
    const float scale = ScaleFactor();
    for (const Ref<WorldLabel>& ref : worldLabels) {
        const WorldLabel* label = ref.Get();
        if (!label || !label->IsActiveAndEnabled() || label->Text().empty()) continue;
        const std::optional<glm::vec2> at = label->ScreenPosition();
        if (!at) continue;
        UiFrame frame;  // a point: the text centres on it with the default alignment
        frame.origin = *at;
        frame.axisX = {scale, 0.0f};
        frame.axisY = {0.0f, scale};
        UiPainter& painter = label->layer == UiLayer::Foreground ? foreground : background;
        painter.SetFrame(frame, 1.0f);
        DrawUiText(painter, frame, label->Text(), label->style);
        ++lastDrawCount;
    }
}

}  // namespace korvex
