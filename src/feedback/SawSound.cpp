/*
 * Eases `bite` each frame toward the share of zombies in contact, then blends the source's pitch
 * and volume by it. `bite` is kept through a mute or a disable, so the whine resumes at its last
 * load.
 */
#include "feedback/SawSound.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "weapons/DetectZombiesTouchingFront.h"

namespace korvex {

// Dividing as floats keeps the fraction: 2 of 3 gives about 0.67, while 5 of 3 is cut to 1.
float SawSound::BiteShare(int touching, int full) {
    return std::clamp(static_cast<float>(touching) / static_cast<float>(std::max(full, 1)), 0.0f, 1.0f);
}

// Only zombies still there count: a listed one may have died since the last evaluation.
int SawSound::Touching() const {
    const DetectZombiesTouchingFront* detector = DetectZombiesTouchingFront::instance;
    if (!detector) return 0;
    return static_cast<int>(std::count_if(detector->zombies.begin(), detector->zombies.end(),
                                          [](const Ref<GameObject>& zombie) { return zombie.Get() != nullptr; }));
}

void SawSound::OnEnable() {
    // Set before Play, so the loop starts at the current bite's pitch and volume.
    Apply();
    if (audio && soundOn && soundOn->Value() && !audio->IsPlaying()) audio->Play();
}

void SawSound::Update() {
    if (!audio) return;
    if (!soundOn || !soundOn->Value()) {
        if (audio->IsPlaying()) audio->Stop();
        return;
    }
    const float share = BiteShare(Touching(), fullBiteZombies);
    const float rate = share > bite ? attack : release;
    // The clamp prevents overshoot on long frames: attack 25 over 0.1 s gives 2.5, cut to 1,
    // landing exactly on `share`.
    bite += (share - bite) * std::clamp(Time::DeltaTime() * rate, 0.0f, 1.0f);
    Apply();
    // Restarts the loop after a mute stopped it.
    if (!audio->IsPlaying()) audio->Play();
}

void SawSound::Apply() {
    if (!audio) return;
    audio->pitch = idlePitch + (bitePitch - idlePitch) * bite;
    audio->volume = idleVolume + (biteVolume - idleVolume) * bite;
}

void SawSound::OnDisable() {
    if (audio) audio->Stop();
}

void SawSound::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audio", audio);
    check.Require("soundOn", soundOn);
}

}  // namespace korvex
