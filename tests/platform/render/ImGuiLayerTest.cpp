#include <gmock/gmock.h>
#include <imgui.h>

#include "platform/render/ImGuiLayer.h"

namespace korvex::test {
namespace {

TEST(RenderImGuiLayer, AHeadlessInterfaceFrameRunsWithFontsScaledToTheDisplay) {
    ImGuiLayer layer;
    ASSERT_TRUE(layer.InitHeadless({1920, 1080}));
    EXPECT_TRUE(layer.IsHeadless());
    EXPECT_FLOAT_EQ(layer.UiScale(), 1.5f);
    ASSERT_NE(layer.RegularFont(), nullptr);
    ASSERT_NE(layer.TitleFont(), nullptr);
    const float regularHeight = layer.RegularFont()->FontSize * ImGui::GetIO().FontGlobalScale;

    // A new ImGui window shows from its second frame.
    for (int frame = 0; frame < 2; ++frame) {
        layer.NewFrame(1.0f / 60.0f);
        ImGui::Begin("panel");
        ImGui::Text("37%%");
        ImGui::End();
        layer.Render();
    }
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);

    // A phone-sized display gets smaller type, rebuilt on the next frame.
    layer.SetDisplaySize({640, 360});
    layer.NewFrame(1.0f / 60.0f);
    layer.Render();
    EXPECT_LT(layer.RegularFont()->FontSize * ImGui::GetIO().FontGlobalScale, regularHeight);
    layer.Shutdown();
    EXPECT_FALSE(layer.IsActive());
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

}  // namespace
}  // namespace korvex::test
