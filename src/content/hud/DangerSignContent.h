#pragma once

namespace korvex {

/// Template path of the warning sign a DangerNotification puts on the interface.
inline constexpr const char* kDangerSignTemplate = "Interface/Danger Warning Sign";

/// Registers the warning sign template (again after every Engine::Reset): a red disc with a skull
/// and an arrow circling it, kept at the screen edge toward its dangerous object while that object
/// is off screen (a BackToHubPointer whose target the DangerNotification sets). It is built under
/// the UIManager's object (the HUD canvas) and binds GameCells::inHubArea; it shows in the hub too.
void RegisterDangerSignTemplate();

}  // namespace korvex
