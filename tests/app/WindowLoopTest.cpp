/*
 * Runs the real window loop and checks what reaches the player: a message box, a summary line on
 * standard output, or nothing. The fixture swaps the startup failure presenter for one that
 * collects texts, so no box has to be clicked away. Failures are provoked through environment
 * variables that are put back after each case. Tests that need a real window skip themselves, or
 * the case concerned, when there is no display.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/StartupFailure.h"
#include "app/WindowIconPng.h"
#include "app/WindowLoop.h"
#include "platform/StoreTempFolder.h"
#include "platform/render/Graphics.h"

namespace korvex::test {
namespace {

/// Sets an environment variable for the test's length (unset when `value` is nullptr).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv or unsetenv runs, since either may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that was unset is unset again, and one that was set but empty comes back as
    // empty.
    ~ScopedEnvironment() {
        if (previous) setenv(name.c_str(), previous->c_str(), 1);
        else unsetenv(name.c_str());
    }

private:
    std::string name;
    std::optional<std::string> previous;
};

class WindowLoopRun : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartupFailure::SetPresenter([this](const std::string& text) { shown.push_back(text); });
    }
    void TearDown() override {
        // The presenter captures this fixture, so it is cleared before the fixture goes away.
        StartupFailure::SetPresenter({});
        Graphics::Get().CloseWindow();
        EngineFixture::TearDown();
    }
    /// A run that closes its window after the first frame, as a player clicking the close button.
    static WindowLoop::Settings ClosedAfterOneFrame() {
        WindowLoop::Settings settings;
        settings.windowWidth = 320;
        settings.windowHeight = 240;
        // The quit request is made while the first frame is drawn, so a run asked for five frames
        // still ends after one.
        settings.drawTools = [] { Graphics::Get().GetWindow()->RequestQuit(); };
        return settings;
    }
    std::vector<std::string> shown;
};

TEST_F(WindowLoopRun, AWindowThatCannotOpenTellsAPlayerInABoxNamingTheFixThatFits) {
    // Read before the first case unsets DISPLAY.
    const bool haveDisplay = std::getenv("DISPLAY") != nullptr;
    struct Case {
        const char* name;
        bool noDisplay;
        bool capture;
        const char* fix;      // in the text
        const char* notFix;   // never in the text
    };
    // A null fix marks the case in which no box may appear, and notFix is then not looked at.
    const std::vector<Case> cases = {
        {"no display", true, false, "run with --headless", "libgl1"},
        {"no display, a capture", true, true, nullptr, nullptr},
        {"no libGL", false, false, "install libgl1 and libgl1-mesa-dri", "--headless"},
    };
    const StoreTempFolder shots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.noDisplay && !haveDisplay) continue;  // the test script provides Xvfb
        shown.clear();
        // The guards end with each pass of the loop, so the "no libGL" case finds the real DISPLAY
        // again after the two cases that removed it.
        ScopedEnvironment display("DISPLAY", c.noDisplay ? nullptr : std::getenv("DISPLAY"));
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
        // SDL loads the library named here in place of the default one, so a path that does not
        // exist fails the load even where libGL is installed.
        ScopedEnvironment library("SDL_OPENGL_LIBRARY", c.noDisplay ? nullptr : "/nonexistent/libGL.so.1");
        WindowLoop::Settings settings = ClosedAfterOneFrame();
        if (c.capture) {
            settings.screenshotPath = (shots / "never.png").string();
            settings.frames = 1;
        }
        EXPECT_EQ(WindowLoop::Run(settings), 1);
        if (!c.fix) {
            EXPECT_TRUE(shown.empty()) << "a capture is a script: a box would wait for a click";
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(c.fix), std::string::npos) << shown[0];
        EXPECT_EQ(shown[0].find(c.notFix), std::string::npos) << shown[0];
    }
}

TEST_F(WindowLoopRun, APlayerWhoClosesTheWindowGetsNoSummaryLineAndACountedRunDoes) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(WindowLoop::Run(ClosedAfterOneFrame()), 0);
    const std::string player = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(player.find("summary "), std::string::npos) << player;

    WindowLoop::Settings counted = ClosedAfterOneFrame();
    counted.frames = 5;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(WindowLoop::Run(counted), 0);
    const std::string script = ::testing::internal::GetCapturedStdout();
    // Searching with rfind from position 0 tests for a prefix: the summary must open the output,
    // and it gives the 1 frame drawn, not the 5 asked for.
    EXPECT_EQ(script.rfind("summary frames=1 ", 0), 0u) << script;
    EXPECT_TRUE(shown.empty());
}

TEST_F(WindowLoopRun, TheWindowTakesTheDrawnIconAndRefusesBytesThatAreNoPicture) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    std::string error;
    if (!Graphics::Get().OpenWindow(settings, error)) GTEST_SKIP() << error;
    Window& window = *Graphics::Get().GetWindow();
    EXPECT_TRUE(window.SetIconPng(kWindowIconPng, sizeof kWindowIconPng));
    // Counted before the bad bytes are offered, because their message mentions the icon too.
    EXPECT_EQ(Log::Count("icon"), 0);
    const unsigned char noPicture[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(window.SetIconPng(noPicture, sizeof noPicture));
    EXPECT_EQ(Log::Count("Window: the icon is not a readable PNG"), 1);
}

}  // namespace
}  // namespace korvex::test
