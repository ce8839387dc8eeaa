#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class AudioSource;

/// The looping zombie-horde ambience: runs from the level's start until few zombies are left or a
/// scene event stops it.
class ControlZombieHordeSFX : public Component {
public:
    /// The horde falls silent once this many zombies or fewer are left.
    static constexpr int kZombiesLeftForSilence = 9;

    // Authored
    AudioSource* audio = nullptr;  // holds the looping horde clip

    // Cells
    IntScriptableData* totalZombiesInLevel = nullptr;
    IntScriptableData* zombiesKilled = nullptr;
    BoolScriptableData* soundOn = nullptr;
    BoolScriptableData* currentlyLoadingGame = nullptr;

    /// Starts the horde unless the loading screen is up.
    void Start() override;

    /// Plays `audio` if sound is on; bound to the end of loading.
    void StartSound();
    /// Stops `audio` whatever the sound setting; bound in the scene.
    void StopSound();
    /// Sound switched back on: the horde resumes unless loading is under way or few zombies are left.
    void ResumeSound();
    /// With sound on, stops `audio` once kZombiesLeftForSilence or fewer zombies are left; bound to
    /// changes of the kill count.
    void CheckShouldStillPlaySFX();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    static bool IsTrue(const BoolScriptableData* cell) { return cell && cell->Value(); }
};

}  // namespace korvex
