#pragma once
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/SoundNames.h"
#include "platform/audio/AudioClip.h"

namespace korvex {

/// Every clip the game plays, synthesised from the recipes when the library is made (well under a
/// fifth of a second for the whole set). Clips are immutable and shared, so one library can serve
/// every scene load of a run. Names are in content/SoundNames.h.
class SoundLibrary {
public:
    SoundLibrary();

    /// The clip named `name`, or null for an unknown name (logged once per name).
    AudioClipPtr Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    /// The splat set in cycling order ("splatSound0" first).
    std::vector<AudioClipPtr> SplatSounds() const;
    /// Every clip, in recipe order.
    const std::vector<AudioClipPtr>& All() const { return clips; }

private:
    std::vector<AudioClipPtr> clips;
    std::unordered_map<std::string, AudioClipPtr> byName;
    mutable std::set<std::string, std::less<>> reportedUnknown;
};

}  // namespace korvex
