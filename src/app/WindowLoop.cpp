#include "app/WindowLoop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include <memory>

#include "app/AdvertRecording.h"
#include "app/HeadlessLoop.h"
#include "app/StartupFailure.h"
#include "app/WindowIconPng.h"
#include "app/QuitSignals.h"
#include "app/VehicleFraming.h"
#include "app/RenderTally.h"
#include "app/InputRecorder.h"
#include "app/InputReplay.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/MainLoop.h"
#include "platform/TestProbe.h"
#include "platform/Transform.h"
#include "platform/Time.h"
#include "platform/haptics/HapticsService.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/UiSystem.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {

constexpr glm::ivec2 kCaptureSize{1280, 720};

void ConnectInput(Window& window, bool live) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    HapticsService::Instance().ConnectController();
    if (live) window.AddEventListener([](const SDL_Event& event) { Input::Get().HandleEvent(event); });
    UiSystem::Get().SetWorldToScreen([](const glm::vec3& world) -> std::optional<glm::vec2> {
        Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return std::nullopt;
        return glm::vec2(screen);
    });
}

// What tests driving the window from outside read back: the vehicle's ground position in metres and
// where it shows on screen, as shares of the width and height; empty while the loading screen is up.
void ProbeVehicle() {
    TestProbe::Set("vehicle", []() -> std::string {
        if (Engine::Get().Scenes().GetSceneByBuildIndex(GameContent::kLoadingScene)) return {};
        const KorvexController* vehicle = KorvexController::instance;
        const std::optional<VehicleFraming::Shot> shot = VehicleFraming::VehicleShot();
        if (!vehicle || !shot) return {};
        const glm::vec3 position = vehicle->transform().Position();
        char text[96];
        std::snprintf(text, sizeof text, "%.3f %.3f %.4f %.4f", position.x, position.z, shot->inView.x,
                      shot->inView.y);
        return text;
    });
}

// The interface over the 3D frame the Render hook has drawn.
void DrawInterface(Graphics& graphics, float deltaSeconds, const std::function<void()>& drawTools) {
    graphics.Gui().NewFrame(deltaSeconds);
    UiSystem::Get().Draw();
    // Tools go between NewFrame and Render, after the interface, to join the same GUI frame.
    // Calling an empty std::function would throw, hence the test.
    if (drawTools) drawTools();
    graphics.Gui().Render();
}

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

bool WriteScreenshot(const std::string& path, const glm::ivec2& size) {
    Image image = Screenshot::ReadBackBuffer(size);
    std::string error;
    if (!Screenshot::WritePng(path, image, &error)) {
        std::fprintf(stderr, "korvex: the screenshot was not written: %s\n", error.c_str());
        return false;
    }
    std::printf("screenshot %s (%dx%d) at frame %llu\n", path.c_str(), size.x, size.y,
                static_cast<unsigned long long>(Time::FrameCount()));
    return true;
}

}  // namespace

void WindowLoop::ForwardFocusLoss(const SDL_Event& event) {
    // A player who switches to another window (or hides it, as a browser tab) comes back to a paused game.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_HIDDEN))
        GameCells::Get().windowLostFocus.Invoke();
}

int WindowLoop::Run(const Settings& settings) {
    Graphics& graphics = Graphics::Get();
    std::string error;
    const bool capturing = !settings.screenshotPath.empty() || !settings.recordFolder.empty();
    WindowSettings windowSettings;
    windowSettings.title = "Korvex";
    windowSettings.width = settings.windowWidth;
    windowSettings.height = settings.windowHeight;
    // A capture without a size comes out the same on every machine, whatever its display.
    if (capturing && (windowSettings.width <= 0 || windowSettings.height <= 0)) {
        windowSettings.width = kCaptureSize.x;
        windowSettings.height = kCaptureSize.y;
    }
    // A replay of a recorded session opens at the size the session's cameras had.
    if (InputReplay* replayed = InputReplay::Active(); replayed && replayed->FrameCount() > 0) {
        const glm::ivec2 recorded = replayed->Tape().frames.front().screenSize;
        windowSettings.width = recorded.x;
        windowSettings.height = recorded.y;
    }
    windowSettings.vsync = !capturing && !InputReplay::Active();
    // A player's window: not a capture, a replay or a frame count, so it runs until the player closes it.
    const bool playerWindow = !capturing && settings.frames <= 0 && !InputReplay::Active();
    if (!graphics.OpenWindow(windowSettings, error)) {
        // Only a missing display is mended by --headless; the other failures name their own fix.
        const bool noDisplay = !IsSet(std::getenv("DISPLAY")) && !IsSet(std::getenv("WAYLAND_DISPLAY"));
        StartupFailure::Report(error + (noDisplay ? "; without a display, run with --headless" : ""), playerWindow);
        return 1;
    }
    Window& window = *graphics.GetWindow();
    window.SetIconPng(kWindowIconPng, sizeof kWindowIconPng);
    InputReplay* replay = InputReplay::Active();
    // A replay owns the input: the window's own would only disturb it.
    ConnectInput(window, !replay);
    ProbeVehicle();
    // A capture is a recording, not a player: it plays on when another window (a parallel run on the
    // same display) takes the focus.
    bool focusLost = false;
    if (!capturing && !replay) {
        window.AddEventListener(&WindowLoop::ForwardFocusLoss);
        window.AddEventListener([&focusLost](const SDL_Event& event) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost = true;
        });
    }

    int frames = capturing && settings.frames <= 0 ? 1 : settings.frames;
    if (replay) frames = replay->FrameCount();
    std::unique_ptr<AdvertRecording> recording;
    if (!settings.recordFolder.empty()) recording = std::make_unique<AdvertRecording>(settings.recordFolder, frames);
    Uint64 last = SDL_GetPerformanceCounter();
    int status = 0;
    RenderTally tally;
    int frame = 0;
    auto runFrame = [&]() -> bool {
        if (frames != 0 && frame >= frames) return false;
        if (!window.PumpEvents() || QuitSignals::Requested()) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        float realSeconds = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        float deltaSeconds = capturing ? HeadlessLoop::kFrameTime : realSeconds;

        Input::Get().SetDisplayMetrics(window.Size(), window.DrawableSize());
        UiSystem::Get().SetScreenSize(glm::vec2(window.DrawableSize()));
        if (replay) deltaSeconds = replay->BeginFrame(frame);
        if (InputRecorder* recorder = InputRecorder::Active()) recorder->BeginFrame(deltaSeconds, focusLost);
        focusLost = false;
        Engine::Get().RunFrame(deltaSeconds);
        const RenderStats drawn = graphics.GetRenderer().Stats();
        DrawInterface(graphics, deltaSeconds, settings.drawTools);
        if (recording) recording->CaptureFrame(window.DrawableSize());
        if (!settings.screenshotPath.empty() && frame + 1 == frames &&
            !WriteScreenshot(settings.screenshotPath, window.DrawableSize()))
            status = 1;
        graphics.Present();
        tally.Add(drawn, static_cast<double>(SDL_GetPerformanceCounter() - now) /
                             static_cast<double>(SDL_GetPerformanceFrequency()));
        ++frame;
        return true;
    };
    auto finish = [&] {
        if (recording && !recording->Finish()) status = 1;
        // The run report is for scripts; a player who closes the window gets no line of figures.
        if (capturing) std::printf("%s\n", tally.TimingLine().c_str());
        // Screenshots and recordings also tell what their frames cost to draw.
        const std::string drawFields = capturing ? tally.SummaryFields() : std::string();
        if (!playerWindow) std::printf("%s%s\n", HeadlessLoop::Summary().c_str(), drawFields.c_str());
        Engine::Get().QuitApplication();
        Engine::Reset();
        graphics.CloseWindow();
        HapticsService::Instance().Disconnect();
    };
    MainLoop::Run(runFrame, finish);
    return status;
}

}  // namespace korvex
