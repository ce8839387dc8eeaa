/*
 * Checks how the window size is chosen: the `--window` flag parsed by `ParseCommandLine`, and the
 * default computed by `Window::FitToScreen`.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "platform/render/Window.h"

namespace korvex::test {
namespace {

TEST(WindowSizeFlag, ReadsWidthAndHeightAndWithoutItLeavesTheSizeToTheScreen) {
    const ParsedCommandLine portrait = ParseCommandLine({"--window", "720x1280", "--screenshot", "x.png"});
    ASSERT_TRUE(portrait.options) << portrait.error;
    EXPECT_EQ(portrait.options->windowWidth, 720);
    EXPECT_EQ(portrait.options->windowHeight, 1280);
    EXPECT_EQ(portrait.options->screenshotPath, "x.png");

    const ParsedCommandLine plain = ParseCommandLine({});
    ASSERT_TRUE(plain.options);
    // Zero on both sides stands for "no size given".
    EXPECT_EQ(plain.options->windowWidth, 0);
    EXPECT_EQ(plain.options->windowHeight, 0);
}

TEST(WindowSizeFlag, RefusesSizesThatAreNotTwoSidesInRange) {
    for (const char* bad : {"", "720", "x1280", "720x", "0x720", "720x0", "-5x720", "720x1280x3", "16385x100",
                            "axb", "720 x 1280"}) {
        // Adds the argument to any failure message inside the loop.
        SCOPED_TRACE(bad);
        const ParsedCommandLine parsed = ParseCommandLine({"--window", bad});
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find("--window"), std::string::npos);
    }
    EXPECT_FALSE(ParseCommandLine({"--window"}).options) << "a missing size";
}

// The limit is 90 % of the usable area. For 1280x680 the height becomes 0.9 * 680 = 612 and the
// width 612 * 16 / 9 = 1088. A 3840x2120 screen has room to spare, yet the window stays at
// 1280x720.
TEST(WindowFitToScreen, OpensInTheScreensShapeAndShrinksToFitIt) {
    const struct {
        glm::ivec2 usable;
        glm::ivec2 expected;
    } cases[] = {
        {{1920, 1040}, {1280, 720}},  // a desktop: the usual size
        {{3840, 2120}, {1280, 720}},
        {{1080, 1920}, {720, 1280}},  // a tall screen opens tall
        {{1280, 680}, {1088, 612}},   // a small laptop: 90 % of the height, still 16:9
        {{640, 360}, {576, 324}},
        {{0, 0}, {1280, 720}},        // no display bounds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.x << "x" << c.usable.y);
        const glm::ivec2 size = Window::FitToScreen(c.usable);
        EXPECT_EQ(size, c.expected);
        // The floor of 1280 is there for the 0x0 row, where the usual size is expected although
        // the reported width is zero.
        EXPECT_LE(size.x, std::max(c.usable.x, 1280));
    }
}

}  // namespace
}  // namespace korvex::test
