#include "content/scenes/LoadingScene.h"

#include "platform/GameObject.h"

namespace korvex {

void BuildLoadingScene(Scene&) { GameObject::Create("Loading Screen"); }

}  // namespace korvex
