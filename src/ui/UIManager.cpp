/*
 * Registers the latest awakened manager; an older one's destruction leaves that registration
 * alone.
 */
#include "ui/UIManager.h"

namespace korvex {

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace korvex
