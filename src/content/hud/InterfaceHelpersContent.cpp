/*
 * Sets up two scene helpers that sit idle until a cell speaks: one re-checks outlines when a bool
 * changes, the other fades a cover in when an event is raised. Each builder assembles its objects
 * inside a BuildScope, hands its components plain pointers into `cells`, and registers the
 * callback on a listener. The cells must therefore outlive the objects built here.
 */
#include "content/hud/InterfaceHelpersContent.h"

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/CheckEnableOutlines.h"
#include "ui/UITransition.h"

namespace korvex {

namespace {
constexpr float kTransitionFadeSeconds = 0.6f;  // real seconds; the level change waits 2 s
}

GameObject* BuildOutlineSwitch(GameCells& cells) {
    BuildScope build;  // wakes once every field is set
    GameObject* object = GameObject::Create("Outline Switch");
    auto* outlines = object->AddComponent<CheckEnableOutlines>();
    outlines->outlinesEnabled = &cells.outlinesEnabled;
    outlines->outliner = &Graphics::Get().Environment();
    auto* listener = object->AddComponent<BoolScriptableDataListener>();
    listener->m_data = &cells.outlinesEnabled;
    // The new value is dropped because Check takes no argument; it has the same cell through the
    // pointer set above.
    listener->OnChanged.Add(outlines, [outlines](bool) { outlines->Check(); });
    return object;
}

GameObject* BuildTransitionScreen(Transform& hud, GameCells& cells) {
    BuildScope build;  // wakes once every field is set
    using namespace HudWidgets;
    GameObject* root = Element("Level Transition", hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* cover = Element("Cover", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    auto* screen = cover->AddComponent<UiScreen>();
    screen->transition = UiScreen::Transition::Fade;
    screen->duration = kTransitionFadeSeconds;
    cover->AddComponent<UITransition>();
    Image("Dark", cover->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk)->blocksPointer = true;
    cover->SetActive(false);
    // Sits on the root because the cover has just been switched off; the object that waits for the
    // event has to stay active.
    auto* listener = root->AddComponent<ScriptableEventListener>();
    listener->m_event = &cells.transitionUI;
    listener->OnInvoked.Add(screen, &UiScreen::Show);
    return root;
}

}  // namespace korvex
