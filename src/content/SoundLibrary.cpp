/*
 * Builds each clip once from the recipe table and then answers lookups by name; the ordered list
 * and the name map share the same clip objects.
 */
#include "content/SoundLibrary.h"

#include <memory>

#include "content/SoundRecipes.h"
#include "platform/Assert.h"
#include "platform/Log.h"

namespace korvex {

SoundLibrary::SoundLibrary() {
    for (const SoundRecipe& recipe : AllSoundRecipes()) {
        AudioClipPtr clip = recipe.make(recipe.name);
        // The recipe table has the last word on priority and voice limit, so a clip made with
        // other values is rebuilt with these. A null clip skips this step but is still stored
        // under its name.
        if (clip && (clip->Priority() != recipe.priority || clip->MaxVoices() != recipe.maxVoices))
            clip = std::make_shared<const AudioClip>(*clip, recipe.priority, recipe.maxVoices);
        // The map takes its own copy of the pointer, before the move below empties clip.
        const bool added = byName.emplace(recipe.name, clip).second;
        KORVEX_ASSERT(added, "two sound recipes share the name " + recipe.name);
        clips.push_back(std::move(clip));
    }
}

AudioClipPtr SoundLibrary::Find(std::string_view name) const {
    if (auto found = byName.find(std::string(name)); found != byName.end()) return found->second;
    if (reportedUnknown.emplace(name).second)
        Log::Write("SoundLibrary: no clip named '" + std::string(name) +
                   "'; nothing will play (add a recipe in content/SoundRecipes.cpp)");
    return nullptr;
}

bool SoundLibrary::Contains(std::string_view name) const { return byName.count(std::string(name)) > 0; }

std::vector<AudioClipPtr> SoundLibrary::SplatSounds() const {
    std::vector<AudioClipPtr> splats;
    for (int i = 0; i < sound_names::kSplatVariants; ++i) splats.push_back(Find(sound_names::SplatName(i)));
    return splats;
}

}  // namespace korvex
