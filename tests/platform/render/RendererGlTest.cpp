// Real drawing through OpenGL; skipped when no display is available (run under xvfb-run).
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"

namespace korvex::test {
namespace {

// Wide thresholds leave room for lighting and rounding: pure red passes as (255, 0, 0), while
// pinks and dark edge pixels fail.
bool IsRed(const glm::u8vec4& p) { return p.r > 120 && p.g < 60 && p.b < 60; }
bool IsSky(const glm::u8vec4& p) { return p.b > 150 && p.b > p.r; }
bool IsDark(const glm::u8vec4& p) { return p.r < 50 && p.g < 50 && p.b < 50; }

// Compares real pixels with the rectangle that the camera maths predicts. The window comes first,
// since the backend needs its GL context.
TEST(RenderRendererGl, ARedBoxCoversItsScreenRectangleOnTheSky) {
    std::string error;
    WindowSettings settings;
    settings.title = "render test";
    settings.width = 640;
    settings.height = 480;
    settings.vsync = false;
    std::unique_ptr<Window> window = Window::Create(settings, error);
    // No window is a reason to skip; once a window exists, a backend that cannot start is a
    // failure.
    if (!window) GTEST_SKIP() << error;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
    ASSERT_NE(backend, nullptr) << error;
    // Kept because the move below hands ownership to the renderer; it stays valid as long as the
    // renderer holds the backend.
    GlRenderBackend* gl = backend.get();
    MeshLibrary meshes;
    Renderer renderer(meshes, std::move(backend));

    CameraView camera;
    camera.position = {0, 0, -5};
    // The drawable size can differ from the 640 by 480 asked for, and projection and read-back
    // must agree on it.
    camera.screenSize = window->DrawableSize();
    DrawItem box;
    box.mesh = MeshLibrary::Builtin(MeshKind::Box);
    box.colors.base = {1, 0, 0, 1};
    window->PumpEvents();
    renderer.BeginFrame(camera);
    renderer.Submit(box);
    renderer.EndFrame();
    EXPECT_EQ(gl->LastDrawCalls(), renderer.Stats().drawCalls);
    // Read before the swap, after which OpenGL leaves the back buffer's contents undefined.
    const Image image = Screenshot::ReadBackBuffer(camera.screenSize);
    window->SwapBuffers();

    // The front face spans the projections of its corners; only it faces a camera on the axis.
    const glm::vec3 low = camera.WorldToScreen({-0.5f, -0.5f, -0.5f});
    const glm::vec3 high = camera.WorldToScreen({0.5f, 0.5f, -0.5f});
    // Skips the outermost pixels, where the outline and rounding mix with the face.
    const int inset = 2;
    int red = 0;
    int total = 0;
    for (int y = static_cast<int>(low.y) + inset; y < static_cast<int>(high.y) - inset; ++y) {
        for (int x = static_cast<int>(low.x) + inset; x < static_cast<int>(high.x) - inset; ++x) {
            red += IsRed(image.At(x, y)) ? 1 : 0;
            ++total;
        }
    }
    // Rules out an empty or tiny rectangle, for which the ratio below would mean nothing.
    ASSERT_GT(total, 1000);
    EXPECT_GT(static_cast<double>(red) / total, 0.97);
    // Rows count upward from the bottom, so height - 5 is near the top.
    EXPECT_TRUE(IsSky(image.At(5, image.height - 5)));
    EXPECT_TRUE(IsSky(image.At(image.width - 5, image.height / 2)));
    // A black outline rims the box: a dark pixel just past each edge.
    auto darkNear = [&](int x, int y, int dx, int dy) {
        // Starts one pixel inside the projected edge and walks outward: for the right edge, from
        // high.x - 1 to high.x + 2.
        for (int step = 0; step < 4; ++step) {
            if (IsDark(image.At(x + dx * step, y + dy * step))) return true;
        }
        return false;
    };
    const int midX = image.width / 2;
    const int midY = image.height / 2;
    EXPECT_TRUE(darkNear(static_cast<int>(high.x) - 1, midY, 1, 0));
    EXPECT_TRUE(darkNear(static_cast<int>(low.x) + 1, midY, -1, 0));
    EXPECT_TRUE(darkNear(midX, static_cast<int>(high.y) - 1, 0, 1));
    EXPECT_TRUE(darkNear(midX, static_cast<int>(low.y) + 1, 0, -1));
}

// A half see-through white box in front of a red one: the red shows through, lightened; where the
// white box covers only sky, the sky shows through.
TEST(RenderRendererGl, ASeeThroughBoxBlendsOverWhatLiesBehindIt) {
    std::string error;
    WindowSettings settings;
    settings.title = "render test";
    settings.width = 640;
    settings.height = 480;
    settings.vsync = false;
    std::unique_ptr<Window> window = Window::Create(settings, error);
    if (!window) GTEST_SKIP() << error;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
    ASSERT_NE(backend, nullptr) << error;
    MeshLibrary meshes;
    Renderer renderer(meshes, std::move(backend));
    renderer.Environment().outlinesEnabled = false;

    CameraView camera;
    camera.position = {0, 0, -5};
    camera.screenSize = window->DrawableSize();
    DrawItem red;
    red.mesh = MeshLibrary::Builtin(MeshKind::Box);
    red.colors.base = {1, 0, 0, 1};
    // Unlit, so the blend can be worked out from the base colours alone; the veil copies this.
    red.kind = ShaderKind::Unlit;
    DrawItem veil = red;
    veil.colors.base = {1, 1, 1, 0.5f};
    // Scaled first, then moved: 1.5 wide, 0.3 high and 0.1 thick at z = -2, between the camera at
    // -5 and the red face at -0.5.
    veil.model = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -2.0f}), glm::vec3(1.5f, 0.3f, 0.1f));
    window->PumpEvents();
    renderer.BeginFrame(camera);
    renderer.Submit(veil);  // submitted first, drawn after the opaque box all the same
    renderer.Submit(red);
    renderer.EndFrame();
    const Image image = Screenshot::ReadBackBuffer(camera.screenSize);
    window->SwapBuffers();

    const int midX = image.width / 2, midY = image.height / 2;
    const glm::u8vec4 behind = image.At(midX, midY);
    EXPECT_GT(behind.r, 200) << int(behind.r);
    // Half white over red gives a green of 0.5 * 255, about 128; blending a second layer would
    // give about 191 and break the upper bound.
    EXPECT_GT(behind.g, 90) << int(behind.g);   // half white over red
    EXPECT_LT(behind.g, 170) << int(behind.g);
    // At height 0.35 the line of sight passes over the veil: its slope is 0.35 / 4.5, about 0.078,
    // while the veil's top reaches only 0.15 / 2.95, about 0.051.
    const glm::vec3 aboveVeil = camera.WorldToScreen({0.0f, 0.35f, -0.5f});
    const glm::u8vec4 plainRed = image.At(midX, static_cast<int>(aboveVeil.y));
    EXPECT_TRUE(IsRed(plainRed));
    // Past the red box's sides the veil lies over sky: still bluish.
    const glm::vec3 veilEdge = camera.WorldToScreen({0.7f, 0.0f, -2.05f});
    // x = 0.7 is within the veil's half width of 0.75 yet clear of the red box, whose side appears
    // at a slope of 0.5 / 4.5, about 0.11, against 0.7 / 2.95, about 0.24.
    const glm::u8vec4 overSky = image.At(static_cast<int>(veilEdge.x) - 2, midY);
    EXPECT_GT(overSky.b, overSky.r);
}

// A red box standing on a wide grey floor that the camera sees at a grazing angle: the box is rimmed
// where it stands in front of the floor, but the floor, whose depth changes fast from row to row,
// draws no outline across itself.
TEST(RenderRendererGl, OutlinesRimWhatStandsInFrontButNotAFloorSeenEdgeOn) {
    std::string error;
    WindowSettings settings;
    settings.title = "render test";
    settings.width = 640;
    settings.height = 480;
    settings.vsync = false;
    std::unique_ptr<Window> window = Window::Create(settings, error);
    if (!window) GTEST_SKIP() << error;
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(error);
    ASSERT_NE(backend, nullptr) << error;
    MeshLibrary meshes;
    Renderer renderer(meshes, std::move(backend));
    renderer.Environment().hazeStrength = 0.0f;

    CameraView camera;
    camera.position = {0, 1.5f, -8};
    camera.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
    camera.screenSize = window->DrawableSize();
    DrawItem floor;
    floor.mesh = MeshLibrary::Builtin(MeshKind::Plane);
    floor.kind = ShaderKind::Unlit;
    floor.colors.base = {0.5f, 0.5f, 0.5f, 1};
    floor.model = glm::scale(glm::mat4(1.0f), glm::vec3(400.0f, 1.0f, 400.0f));
    DrawItem box = floor;
    box.mesh = MeshLibrary::Builtin(MeshKind::Box);
    box.colors.base = {1, 0, 0, 1};
    // Raised by half its height, so the unit box stands on the floor from y = 0 to 1.
    box.model = glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f});
    window->PumpEvents();
    renderer.BeginFrame(camera);
    renderer.Submit(floor);
    renderer.Submit(box);
    renderer.EndFrame();
    const Image image = Screenshot::ReadBackBuffer(camera.screenSize);
    window->SwapBuffers();

    const glm::vec3 top = camera.WorldToScreen({0.0f, 1.0f, -0.5f});
    bool rimmed = false;
    // Looks up to five pixels above the front top edge, because from a height of 1.5 a thin strip
    // of the top face shows before the rim.
    for (int step = 1; step < 6; ++step) rimmed = rimmed || IsDark(image.At(image.width / 2, static_cast<int>(top.y) + step));
    EXPECT_TRUE(rimmed);
    // The floor between the box and the bottom of the screen, and beside the box, is plain grey.
    const glm::vec3 foot = camera.WorldToScreen({0.0f, 0.0f, -0.5f});
    int dark = 0;
    // Stops 6 pixels short of the box's foot, so its own rim is not counted; every third column is
    // enough to hit a line across the floor.
    for (int y = 4; y < static_cast<int>(foot.y) - 6; ++y)
        for (int x = 4; x < image.width - 4; x += 3) dark += IsDark(image.At(x, y)) ? 1 : 0;
    for (int y = static_cast<int>(foot.y) + 8; y < static_cast<int>(foot.y) + 40; ++y)
        for (int x = 4; x < image.width / 4; x += 3) dark += IsDark(image.At(x, y)) ? 1 : 0;
    EXPECT_EQ(dark, 0);
}

class RenderGraphicsWindow : public EngineFixture {
protected:
    // Closes the window before the engine goes down. This also runs after a skip, when no window
    // was opened.
    void TearDown() override {
        Graphics::Get().CloseWindow();
        EngineFixture::TearDown();
    }
};

TEST_F(RenderGraphicsWindow, AnEngineFrameDrawsTheSceneIntoTheWindow) {
    std::string error;
    WindowSettings settings;
    settings.width = 400;
    settings.height = 300;
    settings.vsync = false;
    if (!Graphics::Get().OpenWindow(settings, error)) GTEST_SKIP() << error;
    EXPECT_FALSE(Graphics::Get().GetRenderer().IsHeadless());
    EXPECT_TRUE(Graphics::Get().Gui().IsActive());

    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform.SetPosition({0, 0, -3});
    eye->AddComponent<Camera>();
    auto yellow = Material::Make();
    yellow->SetColor({1, 1, 0, 1});
    GameObject::Create("box")->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Box), yellow);
    Graphics::Get().GetWindow()->PumpEvents();
    Frames(1);
    const glm::ivec2 size = Graphics::Get().ScreenSize();
    // Frames leaves the picture in the back buffer; Present comes after the read, so the picture
    // is still there to copy.
    const Image image = Screenshot::ReadBackBuffer(size);
    Graphics::Get().Present();
    const glm::u8vec4 middle = image.At(size.x / 2, size.y / 2);
    // Lit yellow need not reach 255, so only bright red and green with little blue are asked for.
    EXPECT_GT(middle.r, 150);
    EXPECT_GT(middle.g, 150);
    EXPECT_LT(middle.b, 60);
    EXPECT_TRUE(IsSky(image.At(3, size.y - 3)));
}

}  // namespace
}  // namespace korvex::test
