#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BoxCollider;
class GameObject;

/// Peoples the hub with every survivor ever saved ("Survivors Saved"), each wandering at a random
/// point of `hubBoxColl`.
class SpawnSurvivors : public Component {
public:
    /// More than this many saved (a hand-edited store) places this many: the hub holds a crowd, not a city.
    static constexpr int kMaxSurvivorsInHub = 200;

    // ---- Authored
    std::vector<std::string> survivor;  // survivor templates, taken in turn so the crowd varies
    BoxCollider* hubBoxColl = nullptr;  // only its bounds are read

    // ---- Run-time state
    std::vector<Ref<GameObject>> survivors;

    void SpawnSurvivorsNow();
    void ClearAllSurvivors();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
