#pragma once

namespace korvex {

class UiButton;

/// A built-in driver presses `button`, as a player's tap on it would: the press goes into the
/// session's input recording, when there is one, so a replay without the driver presses it too.
void DriverPress(UiButton& button);

}  // namespace korvex
