#pragma once
#include "platform/Component.h"

namespace korvex {

/// Marks what a tutorial step explains (its panel); no behaviour of its own.
class TutorialTarget : public Component {};

}  // namespace korvex
