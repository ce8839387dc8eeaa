#include "platform/Tween.h"

namespace korvex {
void TweenManager::Advance(float, float) {}
void TweenManager::KillAll() {}
}  // namespace korvex
