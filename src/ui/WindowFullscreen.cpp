/*
 * Syncs both ways: cell changes reach the window through Changed, and Update copies the window's
 * state back each frame.
 */
#include "ui/WindowFullscreen.h"

#include "platform/ReferenceCheck.h"
#include "platform/render/Graphics.h"

namespace korvex {

void WindowFullscreen::OnEnable() {
    if (!fullscreen) return;
    fullscreen->OnValueChange.Add(this, &WindowFullscreen::Changed);
    bool on = false;
    // Applies a value set before subscribing; otherwise Update would overwrite it with the
    // window's state.
    if (fullscreen->TryGetValue(on)) Changed(on);
}

void WindowFullscreen::Update() {
    Window* window = Graphics::Get().GetWindow();
    if (fullscreen && window) fullscreen->SetValue(window->IsFullscreen());
}

void WindowFullscreen::OnDisable() {
    if (fullscreen) fullscreen->OnValueChange.Remove(this, &WindowFullscreen::Changed);
}

void WindowFullscreen::Changed(const bool& on) {
    Window* window = Graphics::Get().GetWindow();
    // The comparison stops a loop, since Update's own write can lead back here.
    if (window && window->IsFullscreen() != on) window->SetFullscreen(on);
}

void WindowFullscreen::RequiredReferences(ReferenceCheck& check) const { check.Require("fullscreen", fullscreen); }

}  // namespace korvex
