#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace korvex {

/// One baked clip: a body mesh whose swing parts play one cycle over `length` seconds.
struct BakedClip {
    std::string name;
    MeshId mesh = kNoMesh;
    float length = 1.0f;  // seconds per cycle, > 0
};

/// The clips a kind of character plays; shared by every character of that kind.
using BakedClipSet = std::vector<BakedClip>;

/// The crowd animator: a body renderer that plays baked clips. Playback time is kept as an anchor
/// on the game clock, so a playing animator costs nothing between frames; the walk-cycle phase is
/// worked out only when the body is drawn.
class BakedMeshAnimator : public MeshRenderer {
public:
    // Authored
    std::shared_ptr<const BakedClipSet> clips;
    /// Index into `clips` played from creation; an index past the list plays the first clip.
    int startClip = 0;

    /// Switches to the named clip keeping the walk-cycle phase, so swinging limbs do not jump.
    /// An unknown name logs one line and keeps the current clip.
    void Crossfade(std::string_view clipName);
    /// Seconds into the current cycle, 0..clip length.
    float PlaybackTime() const;
    /// Jumps to `seconds` into the cycle; the next draw shows it.
    void SetTime(float seconds);
    /// 1 plays at the clip's own pace; 0 holds the pose.
    float PlaybackSpeed() const { return speed; }
    void SetPlaybackSpeed(float value);
    /// The playing clip, or nullptr when there are no clips.
    const BakedClip* CurrentClip() const;
    /// Walk-cycle phase now, in cycles (0..1).
    float Phase() const;

    void Awake() override;
    void Submit(Renderer& renderer) override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Playback seconds now, not yet wrapped into the cycle.
    double RawTime() const;
    /// Seconds into the cycle of `clip`, 0..its length.
    float CycleTime(const BakedClip& clip) const;
    void Anchor(double playbackSeconds);

    int clipIndex = -1;  // into clips; -1 until the first clip is chosen
    float speed = 1.0f;
    double anchorPlayback = 0.0;  // playback seconds at anchorClock
    double anchorClock = 0.0;     // game seconds when the anchor was set
};

}  // namespace korvex
