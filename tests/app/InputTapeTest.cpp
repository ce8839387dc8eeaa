/*
 * Writes recordings with InputTapeWriter into a temporary folder, reads them back with
 * InputTape::Read and compares the two. Within a frame the writer is called in order: BeginFrame,
 * Latch, then the clock readings, presses and draws that fall in it. Finish marks a clean end; a
 * tape without that mark still reads, with `endedCleanly` false. A missing file or a header that
 * is not whole gives no tape, and `error` says why.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/InputTape.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

// Values picked to show a loss: the seed needs more bits than a 32-bit field or a double can hold
// exactly, and `rows` mixes whole numbers, a float and a string, two of them negative. Each call
// builds an equal header, so a test can compare against a second call.
InputTape::Header SomeHeader() {
    InputTape::Header header;
    header.version = "1.2.3";
    header.seed = 0xFFFF'FFFF'FFFF'FFF0ull;
    header.driver = "Autopilot";
    header.headless = false;
    header.creative = true;
    header.sets = {"Camera/CameraTilt=20"};
    header.actions = {"Levels/LoadNewLevel"};
    header.windowWidth = 720;
    header.windowHeight = 1280;
    header.rows = {{"CashInBank", 166}, {"Fuel", -0.5f}, {"LastDate", std::string("01/05/2027")}, {"Negative", -7}};
    return header;
}

// Sets something in the pointer, stick, keys and buttons, so that a group lost on the way shows in
// the comparison. Two calls with the same point give equal inputs, which is how a test repeats a
// frame.
Input::Latched Pressed(glm::vec2 at) {
    Input::Latched input;
    input.pointerDown = input.pointerHeld = true;
    input.pointerPosition = input.pressPosition = at;
    input.stick = {0.25f, -1.0f};
    input.keys[SDL_SCANCODE_ESCAPE] = 3;
    input.buttons[SDL_CONTROLLER_BUTTON_START] = 2;
    return input;
}

TEST(InputTape, ReadsBackWhatWasWrittenFrameByFrame) {
    const StoreTempFolder folder;
    const std::filesystem::path file = folder / "session.inputs";
    {
        // Lives only in this block, so the writer is gone before the file is read back.
        InputTapeWriter writer(file, SomeHeader());
        ASSERT_EQ(writer.Error(), "");
        writer.ClockReading(1'800'000'000'000);  // read before the first frame
        writer.BeginFrame(1.0f / 60.0f, {1080.0f, 1920.0f}, {1280, 720}, false);
        writer.Latch(Input::Latched{});
        // Differs from the frame before in each argument, while the next frame changes only the
        // focus flag back; the reader has to restore both kinds.
        writer.BeginFrame(0.02f, {720.0f, 1280.0f}, {720, 1280}, true);
        writer.Latch(Pressed({10.5f, 20.25f}));
        writer.ClockReading(1'800'000'000'020);
        writer.Press(4321, "Go On");
        writer.DriverDraw();
        writer.BeginFrame(0.02f, {720.0f, 1280.0f}, {720, 1280}, false);  // the same input again
        writer.Latch(Pressed({10.5f, 20.25f}));
        writer.ClockReading(1'799'999'999'000);  // a clock put back
        ASSERT_TRUE(writer.Finish());
    }
    std::string error;
    const std::optional<InputTape> tape = InputTape::Read(file, error);
    ASSERT_TRUE(tape) << error;
    const InputTape::Header& header = tape->header;
    EXPECT_EQ(header.version, "1.2.3");
    EXPECT_EQ(header.seed, 0xFFFF'FFFF'FFFF'FFF0ull);
    EXPECT_EQ(header.driver, "Autopilot");
    EXPECT_FALSE(header.headless);
    EXPECT_TRUE(header.creative);
    EXPECT_EQ(header.sets, SomeHeader().sets);
    EXPECT_EQ(header.actions, SomeHeader().actions);
    EXPECT_EQ(header.windowHeight, 1280);
    EXPECT_EQ(header.rows, SomeHeader().rows);

    ASSERT_EQ(tape->frames.size(), 3u);
    EXPECT_FLOAT_EQ(tape->frames[0].deltaSeconds, 1.0f / 60.0f);
    EXPECT_EQ(tape->frames[0].screenSize, glm::ivec2(1280, 720));
    EXPECT_EQ(tape->frames[0].input, Input::Latched{});
    EXPECT_TRUE(tape->frames[1].focusLost);
    EXPECT_EQ(tape->frames[1].interfaceSize, glm::vec2(720.0f, 1280.0f));
    EXPECT_EQ(tape->frames[1].input, Pressed({10.5f, 20.25f}));
    EXPECT_FALSE(tape->frames[2].focusLost);
    EXPECT_FLOAT_EQ(tape->frames[2].deltaSeconds, 0.02f);
    EXPECT_EQ(tape->frames[2].input, Pressed({10.5f, 20.25f})) << "an unchanged frame keeps the input before it";
    // One list for the whole tape, in the order read and not sorted: the last reading is 1020
    // lower than the one before it and must stay so.
    EXPECT_EQ(tape->clockReadings,
              (std::vector<int64_t>{1'800'000'000'000, 1'800'000'000'020, 1'799'999'999'000}));
    // Presses and draws share one list, which keeps their order within a frame. Both carry frame
    // 1, counted from 0: the second BeginFrame.
    ASSERT_EQ(tape->presses.size(), 2u);
    EXPECT_FALSE(tape->presses[0].draw);
    EXPECT_TRUE(tape->presses[1].draw) << "a driver's draw, in its place after the press";
    EXPECT_EQ(tape->presses[1].frame, 1);
    EXPECT_EQ(tape->presses[0].frame, 1);
    EXPECT_EQ(tape->presses[0].objectIndex, 4321u);
    EXPECT_EQ(tape->presses[0].name, "Go On");
    EXPECT_TRUE(tape->endedCleanly);
}

TEST(InputTape, ATapeCutByACrashKeepsEveryWholeFrameBeforeTheCut) {
    const StoreTempFolder folder;
    const std::filesystem::path file = folder / "crashed.inputs";
    {
        InputTapeWriter writer(file, SomeHeader());
        for (int frame = 0; frame < 100; ++frame) {
            // The pointer's x is the frame number, so a lost or shifted frame shows as a wrong
            // position.
            writer.BeginFrame(1.0f / 60.0f, {1080.0f, 1920.0f}, {1280, 720}, false);
            writer.Latch(Pressed({static_cast<float>(frame), 1.0f}));
        }
        writer.FlushFromCrash();  // and no Finish: the process died here
    }
    const std::string whole = StoreTempFolder::ReadBytes(file);
    StoreTempFolder::WriteBytes(file, whole.substr(0, whole.size() - 3));  // the last record cut
    std::string error;
    const std::optional<InputTape> tape = InputTape::Read(file, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_FALSE(tape->endedCleanly);
    // A lower bound: 100 frames went in and the cut may cost the last, index 99. Index 98 is then
    // the last one sure to be there, with x = 98.
    ASSERT_GE(tape->frames.size(), 99u);
    EXPECT_EQ(tape->frames[98].input.pointerPosition, glm::vec2(98.0f, 1.0f));
}

TEST(InputTape, WhatIsNotAWholeHeaderIsRefusedWithItsReason) {
    const StoreTempFolder folder;
    {
        InputTapeWriter writer(folder / "good.inputs", SomeHeader());
        ASSERT_TRUE(writer.Finish());
    }
    const std::string good = StoreTempFolder::ReadBytes(folder / "good.inputs");
    StoreTempFolder::WriteBytes(folder / "cut.inputs", good.substr(0, 30));
    StoreTempFolder::WriteBytes(folder / "other.inputs", "PNG\x89 not a recording");
    struct Case {
        std::string file;
        std::string says;
    };
    // Three different failures: the file does not open, its header ends after 30 bytes, or its
    // content is of another kind. The cut file must be recognised as a recording first, or it
    // would get the third reason instead of its own.
    for (const Case& c : {Case{"missing.inputs", "cannot open"}, Case{"cut.inputs", "cut short in its header"},
                          Case{"other.inputs", "is not an input recording"}}) {
        std::string error;
        EXPECT_FALSE(InputTape::Read(folder / c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
    }
}

}  // namespace
}  // namespace korvex
