#include "app/GameLaunch.h"

#include <cstdio>

#include "app/HeadlessLoop.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"

namespace korvex {

namespace {
// Until a window exists, a plain start plays ten seconds headless and reports.
constexpr int kDefaultHeadlessFrames = 600;
}

int RunGame(const LaunchOptions& options) {
    Random::Seed(options.seed);
    GameContent::Install();
    Engine::Get().Scenes().LoadScene(GameContent::kLoadingScene);
    int frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
    std::printf("%s\n", HeadlessLoop::Run(frames).c_str());
    Engine::Reset();
    return 0;
}

}  // namespace korvex
