#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class Animator;

/// Fans one animation command out to every state machine below its object, so a group moves
/// together. Machines are gathered on the first frame (after a short wait when bodies are still
/// being placed); until then every command does nothing. A gathered machine that is destroyed later
/// is skipped.
class MultipleStateAnimators : public Component {
public:
    static constexpr float kGatherDelaySeconds = 0.2f;

    // ---- Authored
    /// Wait kGatherDelaySeconds before the first gathering (bodies spawned just after start).
    bool waitToGetAnimators = false;

    // ---- Run time
    std::vector<Ref<Animator>> animators;

    void Start() override;
    /// Empties the list and gathers again after kGatherDelaySeconds.
    void GetAnimators();

    void SetBoolTrue(std::string_view name);
    void SetBoolFalse(std::string_view name);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetIsRootEnabled(bool flag);
    /// By parameter id (Animator::ParameterId).
    void SetFloat(int id, float value);
    /// Each machine's object goes to its parent's origin with no local rotation.
    void SetAnimatorGameObjectLocalPosAndRotToZero();

private:
    Sequence GatherAfter(float seconds);
    void Gather();
    template <typename Command>
    void ForEach(Command command);
};

}  // namespace korvex
