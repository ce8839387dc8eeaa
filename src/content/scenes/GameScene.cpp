#include "content/scenes/GameScene.h"

#include "platform/GameObject.h"

namespace korvex {

void BuildGameScene(Scene&) { GameObject::Create("Game"); }

}  // namespace korvex
