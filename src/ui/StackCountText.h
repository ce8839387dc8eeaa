#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// The HUD's carried-cash count: the bills on the vehicle against what its stack holds ("37/80"),
/// or "FULL" once no more fit. Reads the vehicle each frame.
class StackCountText : public Component {
public:
    TextLabel* text = nullptr;

    /// What the label shows for `count` bills of a stack holding `capacity`.
    static std::string Format(int count, int capacity);

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
