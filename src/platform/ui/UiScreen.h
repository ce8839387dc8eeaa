#pragma once

#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

/// A panel that shows and hides with a fade and/or a scale-in. It animates in real time, so it
/// works while the game is frozen (a tutorial panel). Activating its object (by code or scene wiring)
/// also plays the show transition; `Hide` plays the hide transition, then deactivates the object.
/// While hiding, nothing in the panel takes the pointer. Its alpha and scale apply to its whole subtree.
class UiScreen : public Component {
public:
    enum class Transition { None, Fade, Scale, FadeAndScale };

    // Authored
    Transition transition = Transition::FadeAndScale;
    float duration = 0.2f;      // real seconds of a full transition; 0 or less is instant
    float hiddenScale = 0.85f;  // scale at the start of a scale-in
    /// Activation plays the show transition; false makes activation show the panel at once.
    bool animateOnEnable = true;

    // Cells
    ActionList<> onShown;   // the show transition ended
    ActionList<> onHidden;  // the hide transition ended (the object is inactive by then)

    /// Activates the object and plays the show transition (from where a hide had got to).
    void Show();
    /// Plays the hide transition, then deactivates the object. Does nothing while inactive.
    void Hide();
    void ShowInstantly();
    void HideInstantly();

    /// Shown or showing.
    bool IsShown() const { return state == State::Showing || state == State::Shown; }
    bool IsTransitioning() const { return state == State::Showing || state == State::Hiding; }
    /// Takes the pointer: active and not hiding.
    bool IsInteractable() const { return IsActiveAndEnabled() && IsShown(); }
    /// 0..1, multiplies the subtree's colours.
    float GroupAlpha() const;
    /// Multiplies the subtree's size around this object's pivot.
    float GroupScale() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Hidden, Showing, Shown, Hiding };
    bool Animated() const { return duration > 0.0f && transition != Transition::None; }
    void FinishShowing();
    void FinishHiding();

    State state = State::Hidden;
    float progress = 0.0f;  // 0 hidden .. 1 shown, linear in real time
};

}  // namespace korvex
