#pragma once
#include <string>

#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class TextLabel;
class UiScreen;

/// The moment after a win: a banner that names the reward, held for a beat, then taken down before
/// whatever comes next (the map) is let in, so the two never cross-fade. Sits on an object that
/// stays active; the banner's screen is a child it shows and hides.
class VictoryBanner : public Component {
public:
    // Authored tuning
    float holdSeconds = 2.8f;  // game seconds the banner stays up once shown

    // Scene references
    UiScreen* screen = nullptr;         // the banner itself
    TextLabel* rewardLabel = nullptr;   // names the reward

    /// Raised once the banner has finished hiding (its screen's fade included).
    ActionList<> onFinished;

    /// Shows the banner naming `reward`; a banner already up restarts its hold with the new text.
    void Show(const std::string& reward);
    /// True from Show until the banner has finished hiding.
    bool Running() const { return running.IsRunning(); }
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence HoldThenHide();

    SequenceHandle running;
};

}  // namespace korvex
