#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace korvex {

/// A vehicle part's animation state machine, reduced to what the game drives: named float, bool and
/// int parameters and the animation set (an override of the clips) it plays. Switching the
/// component off freezes it. Other components read the parameters to pose their parts.
/// Shared by the driving controller (parameter "Velocity"), the vehicle controller ("Flying" and the
/// driver figure's animation set per capacity level), the bills' idle animation and the skinned
/// special zombies (triggers "Run", "Stop", "Reset").
class Animator : public Component {
public:
    // Authored
    /// Name of the animation set (clip override) it plays; empty for the default set.
    std::string animationSet;
    /// Whether the poses may move the object itself (root motion); the game's poses read it.
    bool applyRootMotion = false;

    /// An unknown parameter reads 0 / false until written.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool HasParameter(std::string_view name) const;
    /// A trigger: set until the pose that reacts to it consumes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    /// True once per SetTrigger: reads the trigger and clears it.
    bool ConsumeTrigger(std::string_view name);
    /// Clears a trigger that was set and not consumed yet.
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// A parameter's numeric id (a hash of its name), for callers that keep ids instead of names.
    static int ParameterId(std::string_view name);
    /// Writes the parameter whose name has this id; an id no parameter has is ignored.
    void SetFloat(int id, float value);

private:
    struct Parameter {
        std::string name;
        float value = 0.0f;  // bools as 0 / 1, ints exactly representable
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter& FindOrAdd(std::string_view name);

    std::vector<Parameter> parameters;  // a handful per machine: a list scan beats a map
};

}  // namespace korvex
