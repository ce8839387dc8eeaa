#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BakedMeshAnimator;

/// Keeps a crowd walking in a few shared phases: each zombie copies the playback time and speed of
/// one of a handful of reference animators instead of running a phase of its own. One per level scene.
class AdjustFPSForZombies : public Component {
public:
    static AdjustFPSForZombies* instance;

    // Authored
    /// Reference animators placed in the scene; at least one.
    std::vector<Ref<BakedMeshAnimator>> animReferences;
    /// Name of the walk clip; carried for the scene, not read.
    std::string walkingClip;

    void Awake() override;
    void OnDestroy() override;

    /// Gives `animator` the playback time and speed of a reference drawn at random.
    void SetTimeToRandomReference(BakedMeshAnimator* animator);

private:
    bool reportedNoReferences = false;
};

}  // namespace korvex
