#pragma once

#include "platform/Component.h"

namespace korvex {

class UiButton;

/// The Escape key presses a panel's close button while the button can be pressed.
class CloseOnEscape : public Component {
public:
    UiButton* closeButton = nullptr;

    void Update() override;
};

}  // namespace korvex
