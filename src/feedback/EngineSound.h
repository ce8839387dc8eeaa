#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class AudioSource;
class PlayerTopDownDrivingController;

/// The vehicle's engine: a looping hum that rises in pitch and level with the vehicle's speed, idling
/// low when it stands. Plays while sound is on and the component is active.
class EngineSound : public Component {
public:
    // Authored tuning
    float idlePitch = 0.7f;    // at a standstill
    float fullPitch = 1.5f;    // at `fullSpeed` and above
    float idleVolume = 0.15f;  // 0..1
    float fullVolume = 0.6f;   // 0..1
    float fullSpeed = 20.0f;   // metres per second where pitch and level top out; above 0
    float response = 6.0f;     // per second: how fast the sound follows a change of speed

    // Scene references
    AudioSource* audio = nullptr;                  // holds the looping engine clip
    Ref<PlayerTopDownDrivingController> driving;  // whose body speed is followed; none = idle

    // Cells
    BoolScriptableData* soundOn = nullptr;

    // Run-time state
    float revs = 0.0f;  // 0 idle .. 1 full, following the speed share

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// The speed share 0..1 of `speed` (metres per second) against `topSpeed`; 0 for a bad top speed.
    static float SpeedShare(float speed, float topSpeed);

private:
    void Apply();
};

}  // namespace korvex
