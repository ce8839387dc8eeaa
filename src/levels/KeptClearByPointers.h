#pragma once
#include <vector>

#include "platform/Component.h"

namespace korvex {

/// On a label drawn in the world (a pad's or building's sign, a price tag): while it is active, the
/// edge pointers keep their disc and arrow off its rectangle on screen, so the player can read it.
class KeptClearByPointers : public Component {
public:
    /// The labels active in the scene now, in the order they became active.
    static const std::vector<const KeptClearByPointers*>& Active();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace korvex
