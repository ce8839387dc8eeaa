/*
 * Checks that CameraView turns world points into pixels and back, and that its frustum test keeps
 * or drops spheres. A small builder makes cameras with a fixed lens and screen, so expected pixels
 * can be worked out by hand. The cases cover each screen edge, a moved camera, turned cameras and
 * a point behind the view.
 */
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/CameraView.h"

namespace korvex::test {
namespace {

// The yaw stands on the left, so pitch is applied first, around the camera's own X axis, and the
// result is then turned around the vertical. A positive pitch looks down.
CameraView Camera(const glm::vec3& position, float yawDegrees, float pitchDegrees = 0.0f) {
    CameraView camera;
    camera.position = position;
    camera.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    camera.fieldOfView = 90.0f;
    camera.screenSize = {1600, 900};
    return camera;
}

struct ScreenCase {
    const char* name;
    CameraView camera;
    glm::vec3 world;
    glm::vec3 expected;  // pixels from the bottom-left, depth in metres
};

class WorldToScreenCases : public ::testing::TestWithParam<ScreenCase> {};

// Depth is the distance along the view direction, not a 0 to 1 value. Its sign matters: a point
// straight behind the camera still lands on the centre pixel, and only the negative z tells it
// apart.
TEST_P(WorldToScreenCases, ProjectsKnownPointsToKnownPixels) {
    const ScreenCase& c = GetParam();
    const glm::vec3 screen = c.camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.expected.x, 0.05f) << c.name;
    EXPECT_NEAR(screen.y, c.expected.y, 0.05f) << c.name;
    EXPECT_NEAR(screen.z, c.expected.z, 1e-4f) << c.name;
}

// With a 90 degree vertical field, a point d ahead and d up sits on the top edge; the half-width
// at depth d is d * 16/9.
INSTANTIATE_TEST_SUITE_P(
    RenderCameraView, WorldToScreenCases,
    ::testing::Values(
        ScreenCase{"ahead is the centre", Camera({0, 0, 0}, 0), {0, 0, 10}, {800, 450, 10}},
        ScreenCase{"plus X is on the right", Camera({0, 0, 0}, 0), {10 * 16.0f / 9, 0, 10}, {1600, 450, 10}},
        ScreenCase{"up is the top edge", Camera({0, 0, 0}, 0), {0, 4, 4}, {800, 900, 4}},
        ScreenCase{"down is the bottom edge", Camera({0, 0, 0}, 0), {0, -4, 4}, {800, 0, 4}},
        ScreenCase{"position offsets the view", Camera({5, 1, -2}, 0), {5, 1, 8}, {800, 450, 10}},
        ScreenCase{"a yaw of 90 looks along plus X", Camera({0, 0, 0}, 90), {10, 0, 0}, {800, 450, 10}},
        ScreenCase{"minus Z is right when looking along plus X",
                   Camera({0, 0, 0}, 90),
                   {10, 0, -10 * 16.0f / 9},
                   {1600, 450, 10}},
        ScreenCase{"looking straight down, plus Z is up the screen",
                   Camera({0, 10, 0}, 0, 90),
                   {0, 0, 10},
                   {800, 900, 10}},
        ScreenCase{"behind has negative depth", Camera({0, 0, 0}, 0), {0, 0, -3}, {800, 450, -3}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest does not accept spaces in names, so "ahead is the centre" becomes
        // "ahead_is_the_centre".
        for (char& ch : name) {
            // std::isalnum is undefined for negative values, which a plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(RenderCameraView, ScreenToWorldUndoesWorldToScreen) {
    const CameraView camera = Camera({3, 4, -5}, 37, 21);
    const glm::vec3 world(2, 1, 9);
    const glm::vec3 screen = camera.WorldToScreen(world);
    // The way back needs the depth from the first call, since a pixel alone describes a whole ray.
    const glm::vec3 back = camera.ScreenToWorld(glm::vec2(screen), screen.z);
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
}

TEST(RenderCameraView, TheFrustumKeepsWhatIsInViewAndDropsWhatIsBehindOrBeyond) {
    const CameraView camera = Camera({0, 0, 0}, 0);
    EXPECT_TRUE(camera.MaySee({0, 0, 10}, 0.5f));
    EXPECT_FALSE(camera.MaySee({0, 0, -10}, 0.5f));
    EXPECT_FALSE(camera.MaySee({0, 0, 2000}, 0.5f));
    // At depth 10 the view is 17.8 m wide to each side, so a sphere at x = 100 is far outside.
    EXPECT_FALSE(camera.MaySee({100, 0, 10}, 0.5f));
    EXPECT_TRUE(camera.MaySee({0, 0, -0.5f}, 1.0f));  // straddles the near plane
}

}  // namespace
}  // namespace korvex::test
