#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class AudioSource;

/// A background source that starts from the beginning when it is created and each time it is
/// shown again, if sound is switched on.
class PlayAudioOnAwakeIfSoundOn : public Component {
public:
    // Authored
    AudioSource* audio = nullptr;

    // Cells
    BoolScriptableData* soundOn = nullptr;

    void OnEnable() override;
    /// Starts `audio` from the beginning if sound is on; also bound to the sound being switched on.
    void PlayIfSoundOn();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
