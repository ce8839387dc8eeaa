/*
 * Derives playback from an anchor, a pair of playback time and game clock, instead of advancing a
 * counter each frame. RawTime extends the anchor by the elapsed time times the speed, and
 * CycleTime wraps the result into the clip. Whatever changes time, speed or clip must therefore
 * set a new anchor, and Submit turns the current time into a phase just before drawing.
 */
#include "zombies/BakedMeshAnimator.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"

namespace korvex {

void BakedMeshAnimator::Awake() {
    if (!clips || clips->empty()) return;
    if (startClip < 0 || startClip >= static_cast<int>(clips->size())) {
        Log::Write("BakedMeshAnimator on \"" + gameObject().Name() + "\": start clip " + std::to_string(startClip) +
                   " is outside its " + std::to_string(clips->size()) + " clips; playing the first");
        startClip = 0;
    }
    clipIndex = startClip;
    mesh = (*clips)[static_cast<size_t>(clipIndex)].mesh;
}

const BakedClip* BakedMeshAnimator::CurrentClip() const {
    if (!clips || clips->empty()) return nullptr;
    // Clips given after creation play from the start clip.
    int index = clipIndex >= 0 ? clipIndex : startClip;
    if (index < 0 || index >= static_cast<int>(clips->size())) index = 0;
    return &(*clips)[static_cast<size_t>(index)];
}

double BakedMeshAnimator::RawTime() const {
    // Anchored at 0.5 s when the clock read 10, speed 1.5 gives 3.5 s at clock 12.
    return anchorPlayback + (Time::TimeSinceStart() - anchorClock) * static_cast<double>(speed);
}

void BakedMeshAnimator::Anchor(double playbackSeconds) {
    anchorPlayback = playbackSeconds;
    anchorClock = Time::TimeSinceStart();
}

float BakedMeshAnimator::CycleTime(const BakedClip& clip) const {
    if (clip.length <= 0.0f) return 0.0f;
    double wrapped = std::fmod(RawTime(), static_cast<double>(clip.length));
    // fmod keeps the sign of its first argument, so a negative time needs lifting: -0.3 in a 1 s
    // clip becomes 0.7.
    if (wrapped < 0.0) wrapped += clip.length;
    return static_cast<float>(wrapped);
}

float BakedMeshAnimator::PlaybackTime() const {
    const BakedClip* clip = CurrentClip();
    return clip ? CycleTime(*clip) : 0.0f;
}

float BakedMeshAnimator::Phase() const {
    const BakedClip* clip = CurrentClip();
    return clip && clip->length > 0.0f ? CycleTime(*clip) / clip->length : 0.0f;
}

// The value may lie outside the clip, since wrapping happens on reading.
void BakedMeshAnimator::SetTime(float seconds) { Anchor(seconds); }

void BakedMeshAnimator::SetPlaybackSpeed(float value) {
    // Re-anchor first so the time already played keeps the old pace.
    Anchor(RawTime());
    speed = value;
}

void BakedMeshAnimator::Crossfade(std::string_view clipName) {
    if (clips) {
        for (size_t i = 0; i < clips->size(); ++i) {
            const BakedClip& next = (*clips)[i];
            if (next.name != clipName) continue;
            // Read before clipIndex changes, because Phase measures against the current clip. At
            // 0.6 s of a 1.2 s clip the phase is 0.5, so a 0.8 s clip resumes at 0.4 s.
            const float phase = Phase();
            clipIndex = static_cast<int>(i);
            mesh = next.mesh;
            Anchor(static_cast<double>(phase) * next.length);
            return;
        }
    }
    Log::Write("BakedMeshAnimator on \"" + gameObject().Name() + "\" has no clip \"" + std::string(clipName) +
               "\"; it keeps its current clip");
}

void BakedMeshAnimator::Submit(Renderer& renderer) {
    if (const BakedClip* clip = CurrentClip()) {
        // Set at each draw, so clips assigned after Awake also get their mesh shown.
        mesh = clip->mesh;
        animationPhase = clip->length > 0.0f ? CycleTime(*clip) / clip->length : 0.0f;
    }
    MeshRenderer::Submit(renderer);
}

void BakedMeshAnimator::RequiredReferences(ReferenceCheck& check) const {
    check.Require("clips", clips);
}

}  // namespace korvex
