#pragma once

#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// Says on the play screen which rematch round the world is played in ("Round 2"); hidden on a
/// first play. Read once the level's zombie manager has fixed the round.
class RematchRoundLabel : public Component {
public:
    // Authored
    TextLabel* label = nullptr;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
