#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;

/// A marker that hovers over a named scene object (the bank, the upgrade pad) and bobs in real time,
/// so it moves while the game is frozen under a tutorial panel. The target is looked up by name when
/// the marker is shown, because the level (and its hub) is built after the interface.
class TutorialPointer : public Component {
public:
    // Authored
    std::string targetName;
    float height = 6.0f;         // metres above the target
    float bobHeight = 0.6f;      // metres of the bob
    float bobsPerSecond = 1.5f;  // real time

    void OnEnable() override;
    void LateUpdate() override;

    /// The object hovered over, if found.
    GameObject* Target() const { return target.Get(); }

private:
    Ref<GameObject> target;
};

}  // namespace korvex
