/*
 * Feeds synthetic frames to a FrameRecorder that writes into a temporary folder, then judges it by
 * the image files, the counts it reports and its first error. Each test submits its frames and
 * calls Finish before it looks at any result. Every submitted frame has a number starting at 1,
 * which FrameName turns into the file name.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>

#include "platform/StoreTempFolder.h"
#include "platform/render/FrameRecorder.h"

namespace korvex::test {
namespace {

// Bottom-up rows as GL reads them: row 0 (the bottom) red, the rest blue; alpha 0, as a back buffer may hold.
std::vector<uint8_t> BottomRedRows(const glm::ivec2& size, uint8_t green) {
    std::vector<uint8_t> rows(static_cast<size_t>(size.x) * size.y * 4, 0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Rows are packed without padding, four bytes to a pixel. With a width of 16, the
            // pixel at x 0, y 1 starts at byte 64.
            uint8_t* p = &rows[(static_cast<size_t>(y) * size.x + x) * 4];
            p[0] = y == 0 ? 255 : 0;
            // Green is the same in every pixel, so a test can use it to tell which frame it reads
            // back.
            p[1] = green;
            p[2] = y == 0 ? 0 : 255;
        }
    return rows;
}

TEST(FrameRecorder, WritesEveryFrameInOrderUprightAndOpaqueEvenWhenTheQueueFillsUp) {
    const StoreTempFolder folder;
    const glm::ivec2 size{16, 8};
    constexpr int kFrames = 25;  // far more than one worker's queue holds
    {
        FrameRecorder recorder(folder.Path(), 1);
        // Green is ten times the index: 25 frames end at 240, which still fits in a byte.
        for (int i = 0; i < kFrames; ++i) recorder.Submit(size, BottomRedRows(size, static_cast<uint8_t>(i * 10)));
        EXPECT_EQ(recorder.Finish(), kFrames);
    }
    for (int number : {1, 13, kFrames}) {
        int width = 0, height = 0, channels = 0;
        const std::string path = (folder / FrameRecorder::FrameName(number)).string();
        // Asking for 4 channels fixes the stride used below, whatever the file stores. The deleter
        // frees the pixels even when an ASSERT leaves the test early.
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                               stbi_image_free);
        ASSERT_TRUE(pixels) << path;
        ASSERT_EQ(width, size.x);
        ASSERT_EQ(height, size.y);
        const unsigned char* top = pixels.get();
        // The last row starts at (8 - 1) * 16 * 4 = 448 bytes.
        const unsigned char* bottom = pixels.get() + (height - 1) * width * 4;
        EXPECT_EQ(top[2], 255) << "the file's first row is the screen's top";
        EXPECT_EQ(bottom[0], 255) << "the file's last row is the screen's bottom";
        EXPECT_EQ(bottom[1], (number - 1) * 10) << "frames keep their order";
        EXPECT_EQ(top[3], 255) << "frames are opaque";
    }
}

TEST(FrameRecorder, AFrameThatCannotBeWrittenIsNotCounted) {
    const StoreTempFolder folder;
    // Nothing here creates this subfolder, so the first frame has nowhere to go.
    FrameRecorder recorder(folder / "missing", 2);
    recorder.Submit({4, 4}, BottomRedRows({4, 4}, 0));
    recorder.Submit({4, 4}, {});  // nothing read back
    EXPECT_EQ(recorder.Finish(), 0);
    // Queued frames include those that fail, unlike the result of Finish.
    EXPECT_EQ(recorder.FramesQueued(), 2);
}

TEST(FrameRecorder, AFrameOnAFullDiskIsNotCountedAndSaysWhy) {
    const StoreTempFolder folder;
    // The second frame's file leads to a device that takes nothing, as a full disk would.
    std::filesystem::create_symlink("/dev/full", folder / FrameRecorder::FrameName(2));
    FrameRecorder recorder(folder.Path(), 2);
    // Index 1 becomes frame 2 and fails; frames 1 and 3 must still be written, which gives 2.
    for (int frame = 0; frame < 3; ++frame) recorder.Submit({4, 4}, BottomRedRows({4, 4}, frame));
    EXPECT_EQ(recorder.Finish(), 2);
    EXPECT_NE(recorder.FirstError().find("No space left on device"), std::string::npos) << recorder.FirstError();
}

}  // namespace
}  // namespace korvex::test
