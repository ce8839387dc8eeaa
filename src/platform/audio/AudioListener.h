#pragma once
#include "platform/Component.h"
#include "platform/audio/AudioDevice.h"

namespace korvex {

/// The ears of the scene: after everything has moved each frame (LateUpdate) it hands its object's
/// position and facing to the current AudioDevice, so spatial sources pan and fade from here. Put
/// one on the main camera. Its `spatial` settings reach the device when it wakes.
class AudioListener : public Component {
public:
    // Authored tuning
    SpatialSettings spatial;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace korvex
