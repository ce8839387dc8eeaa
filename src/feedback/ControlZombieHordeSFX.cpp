/*
 * Starts, stops and resumes one looping source from the sound setting, the loading flag and the
 * zombies still alive.
 */
#include "feedback/ControlZombieHordeSFX.h"

#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioSource.h"

namespace korvex {

void ControlZombieHordeSFX::Start() {
    // An unset loading cell counts as not loading, so the horde starts here.
    if (!IsTrue(currentlyLoadingGame)) StartSound();
}

void ControlZombieHordeSFX::StartSound() {
    if (audio && IsTrue(soundOn)) audio->Play();
}

void ControlZombieHordeSFX::StopSound() {
    if (audio) audio->Stop();
}

void ControlZombieHordeSFX::ResumeSound() {
    if (IsTrue(currentlyLoadingGame) || !totalZombiesInLevel || !zombiesKilled) return;
    // The exact opposite of the test in CheckShouldStillPlaySFX, so the two never disagree: of 30
    // zombies, 20 killed leaves 10 and resumes, 21 killed leaves 9 and stays silent.
    if (totalZombiesInLevel->Value() - zombiesKilled->Value() > kZombiesLeftForSilence) StartSound();
}

void ControlZombieHordeSFX::CheckShouldStillPlaySFX() {
    if (!audio || !IsTrue(soundOn) || !totalZombiesInLevel || !zombiesKilled) return;
    if (totalZombiesInLevel->Value() - zombiesKilled->Value() <= kZombiesLeftForSilence) audio->Stop();
}

void ControlZombieHordeSFX::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audio", audio);
    check.Require("totalZombiesInLevel", totalZombiesInLevel);
    check.Require("zombiesKilled", zombiesKilled);
    check.Require("soundOn", soundOn);
    check.Require("currentlyLoadingGame", currentlyLoadingGame);
}

}  // namespace korvex
