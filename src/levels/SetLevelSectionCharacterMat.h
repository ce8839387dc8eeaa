#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

/// Makes every zombie spawner of its section spawn one zombie variant. It must wake before the
/// spawners do (they spawn as they wake), so it is added to the section before its spawn areas.
class SetLevelSectionCharacterMat : public Component {
public:
    // Authored
    /// Template path of the variant; empty for none (the spawners keep their own).
    std::string zombieVariation;

    void Awake() override { SetMaterial(); }
    void SetMaterial();
};

}  // namespace korvex
