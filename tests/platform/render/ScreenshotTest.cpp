/*
 * Writes a 3x2 image to a PNG and decodes it with stb_image to check that size, bytes and row
 * order survive, then drives the writer into its failure cases. Both tests clear the shared log
 * first, because the second one counts exact log lines.
 */
#include <gmock/gmock.h>
#include <stb_image.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/render/Screenshot.h"

namespace korvex::test {
namespace {

TEST(RenderScreenshot, APngReadsBackWithItsPixelsAndTheBottomRowAtTheBottom) {
    Log::Clear();
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 0,  255, 0,  255, 0,   0,   255, 255,  // top row
                  9,   9, 9, 255, 50, 60,  70, 255, 255, 255, 255, 255};
    // `rgba` stores the top row first while `At` counts y from the bottom, so `At(0, 0)` is the
    // fourth stored pixel: (2 - 1 - 0) * 3 + 0 = 3, bytes 12 to 15.
    EXPECT_EQ(image.At(0, 0), glm::u8vec4(9, 9, 9, 255));  // bottom-left
    EXPECT_EQ(image.At(2, 1), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(image.At(3, 0), glm::u8vec4(0));  // outside

    const auto path = std::filesystem::temp_directory_path() / "korvex-render-screenshot-test.png";
    ASSERT_TRUE(Screenshot::WritePng(path.string(), image));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives 24 bytes whatever the file holds, so the comparison below covers
    // the whole of `image.rgba` and stays inside the decoded buffer.
    stbi_uc* read = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), read));
    stbi_image_free(read);
    std::filesystem::remove(path);
}

TEST(RenderScreenshot, AnUnwritablePathOrAnEmptyImageLogsOneLineAndFails) {
    Log::Clear();
    Image image;
    image.width = image.height = 1;
    image.rgba = {1, 2, 3, 255};
    EXPECT_FALSE(Screenshot::WritePng("/nonexistent-folder/shot.png", image));
    EXPECT_EQ(Log::Count("cannot create /nonexistent-folder/shot.png"), 1);
    // A device that takes nothing (a full disk alike): the encode succeeds, the write does not.
    std::string error;
    EXPECT_FALSE(Screenshot::WritePng("/dev/full", image, &error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
    EXPECT_FALSE(Screenshot::WritePng("/tmp/never.png", Image{}));
    EXPECT_EQ(Log::Count("nothing to write"), 1);
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace
}  // namespace korvex::test
