#pragma once
#include "platform/Component.h"

namespace korvex {

/// Marks the screen that covers a change of level; no behaviour of its own.
class UITransition : public Component {};

}  // namespace korvex
