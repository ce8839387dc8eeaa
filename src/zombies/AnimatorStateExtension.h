#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

class Animator;

/// Three one-line animation commands for one state machine, for scene bindings that pass one name.
/// Without a machine a command does nothing and the first one logs a line.
class AnimatorStateExtension : public Component {
public:
    static constexpr float kFloatTen = 10.0f;

    // ---- Authored
    Animator* animator_ = nullptr;

    void SetBoolTrue(std::string name);
    void SetBoolFalse(std::string name);
    /// The named float becomes exactly kFloatTen.
    void SetFloatToTen(std::string name);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Animator* Machine();

    bool reportedMissing = false;
};

}  // namespace korvex
