#include "content/GameContent.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace korvex {

void GameContent::Install() {
    Engine::Get().Scenes().SetBuildList({
        {"Loading", &BuildLoadingScene},
        {"Game", &BuildGameScene},
    });
}

}  // namespace korvex
