#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AdvertRecording.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiSystem.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The game scene in a real 1280 x 720 window, a few seconds in; false without a display.
bool OpenGameInWindow(benchmark::State& state) {
    Engine::Reset();
    CellStores::ResetAll();
    GameCells::Get().Reload();
    KeyValueStore::OpenInstanceInMemory();
    AdService::Instance().Reset({});
    Random::Seed(1);
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    std::string error;
    if (!Graphics::Get().OpenWindow(settings, error)) {
        state.SkipWithError(("needs a display: " + error).c_str());
        return false;
    }
    GameServices::InstallHooks();
    GameContent::Install();
    UiSystem::Get().SetScreenSize({kWidth, kHeight});
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    for (int i = 0; i < 240; ++i) Engine::Get().RunFrame(kFrame);
    return true;
}

void CloseGame() {
    Engine::Reset();
    Graphics::Get().CloseWindow();
}

// A frame of the game drawn in the window: the reference for the recording's extra cost.
void BM_WindowFrame720p(benchmark::State& state) {
    if (!OpenGameInWindow(state)) return;
    Graphics& graphics = Graphics::Get();
    for (auto _ : state) {
        Engine::Get().RunFrame(kFrame);
        graphics.Present();
    }
    CloseGame();
}
BENCHMARK(BM_WindowFrame720p)->Unit(benchmark::kMillisecond)->Iterations(300);

// The same frame, recorded: read back, queued for the PNG workers, and 1/60 s of sound mixed.
void BM_WindowFrame720pRecorded(benchmark::State& state) {
    if (!OpenGameInWindow(state)) return;
    Graphics& graphics = Graphics::Get();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvex-record-bench";
    std::filesystem::create_directories(folder);
    {
        AdvertRecording recording(folder, static_cast<int>(state.max_iterations));
        for (auto _ : state) {
            Engine::Get().RunFrame(kFrame);
            recording.CaptureFrame({kWidth, kHeight});
            graphics.Present();
        }
        recording.Finish();  // after the timed loop: the rest of the encoding is not a frame's cost
    }
    std::filesystem::remove_all(folder);
    CloseGame();
}
BENCHMARK(BM_WindowFrame720pRecorded)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace korvex
