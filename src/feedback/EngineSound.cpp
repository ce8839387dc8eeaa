/*
 * Eases a 0..1 rev value toward the vehicle's speed share each frame and maps it linearly onto the
 * source's pitch and volume.
 */
#include "feedback/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

float EngineSound::SpeedShare(float speed, float topSpeed) {
    // Written as a negation so that a NaN top speed is rejected too.
    if (!(topSpeed > 0.0f) || !std::isfinite(speed)) return 0.0f;
    return std::clamp(std::abs(speed) / topSpeed, 0.0f, 1.0f);
}

void EngineSound::OnEnable() {
    // Set before Play so the loop doesn't start at a stale pitch or level.
    Apply();
    if (audio && soundOn && soundOn->Value() && !audio->IsPlaying()) audio->Play();
}

void EngineSound::Update() {
    if (!audio) return;
    const bool on = soundOn && soundOn->Value();
    if (!on) {
        if (audio->IsPlaying()) audio->Stop();
        return;
    }
    const PlayerTopDownDrivingController* car = driving.Get();
    const float share = car ? SpeedShare(car->forwardVelocity, fullSpeed) : 0.0f;
    // At response 6 a 0.02 s frame closes 12% of the gap; a 0.5 s frame would give 3, and the
    // clamp lands it on the target instead of overshooting.
    const float follow = std::clamp(Time::DeltaTime() * response, 0.0f, 1.0f);
    revs += (share - revs) * follow;
    Apply();
    if (!audio->IsPlaying()) audio->Play();
}

void EngineSound::Apply() {
    if (!audio) return;
    audio->pitch = idlePitch + (fullPitch - idlePitch) * revs;
    audio->volume = idleVolume + (fullVolume - idleVolume) * revs;
}

void EngineSound::OnDisable() {
    if (audio) audio->Stop();
}

void EngineSound::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audio", audio);
    check.Require("driving", driving);
    check.Require("soundOn", soundOn);
}

}  // namespace korvex
