#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class AudioSource;

/// The saws' voice: a looping whine that spins quietly while nothing touches the front and bites,
/// louder and lower as the blades load up, while zombies are in contact with the front
/// (DetectZombiesTouchingFront::instance; none means spinning free). Plays while sound is on and
/// the component is active.
class SawSound : public Component {
public:
    // Authored tuning
    float idleVolume = 0.08f;  // 0..1, spinning free
    float biteVolume = 0.6f;   // 0..1, at `fullBiteZombies` in contact
    float idlePitch = 1.15f;
    float bitePitch = 0.9f;    // the blades slow under load
    int fullBiteZombies = 3;   // zombies in contact for the full bite; 1 and up
    float attack = 25.0f;      // per second: how fast the bite comes in
    float release = 6.0f;      // per second: how fast it lets go

    // Scene references
    AudioSource* audio = nullptr;  // holds the looping saw clip

    // Cells
    BoolScriptableData* soundOn = nullptr;

    // Run-time state
    float bite = 0.0f;  // 0 spinning free .. 1 full bite

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// The bite share 0..1 of `touching` zombies against `full` (a full below 1 counts as 1).
    static float BiteShare(int touching, int full);

private:
    int Touching() const;
    void Apply();
};

}  // namespace korvex
