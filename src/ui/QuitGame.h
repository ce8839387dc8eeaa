#pragma once
#include "platform/Component.h"

namespace korvex {

/// The pause menu's quit: asks the window to close, so the game leaves through its normal end (the
/// save commits, the summary prints). Without a window (headless) there is nothing to close; it logs.
class QuitGame : public Component {
public:
    /// Bound to the "Quit" button.
    void Quit();
};

}  // namespace korvex
