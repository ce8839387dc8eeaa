#include "app/GameLaunch.h"

#include <cstdio>

#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "app/RunStats.h"
#include "app/HeadlessLoop.h"
#include "app/WindowLoop.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace korvex {

int RunGame(const LaunchOptions& options) {
    Random::Seed(options.seed);
    if (options.headless && !options.screenshotPath.empty()) {
        std::fprintf(stderr, "korvex: --screenshot draws a window; drop --headless (use xvfb-run without a display)\n");
        return 2;
    }
    const bool windowed = !options.headless;
    GameServices::Start(/*silentAudio=*/!windowed);
    GameContent::Install();
    RunStats::Get().Begin();
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    if (options.autopilot) {
        // Outside the scenes, so it drives on across level reloads.
        GameObject* driver = GameObject::Create("Autopilot");
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<Autopilot>();
    }

    int status = 0;
    if (windowed) {
        status = WindowLoop::Run({options.frames, options.screenshotPath, options.windowWidth, options.windowHeight});
    } else {
        if (options.frames <= 0) {
            std::fprintf(stderr, "korvex: --headless needs --frames N\n");
            status = 2;
        } else {
            std::printf("%s\n", HeadlessLoop::Run(options.frames).c_str());
        }
        Engine::Reset();
    }
    GameServices::Stop();
    return status;
}

}  // namespace korvex
