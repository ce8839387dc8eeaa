#pragma once

namespace korvex {

class SoundLibrary;

/// The game's authored content: the build list of scenes and every template.
class GameContent {
public:
    static constexpr int kLoadingScene = 0;
    static constexpr int kGameScene = 1;

    /// Registers the scenes and templates with the engine (again after an Engine::Reset).
    static void Install();
    /// Starts synthesising every clip on a worker thread, so that the first level load does not wait
    /// for it; call at start-up. Later calls do nothing.
    static void PrepareSounds();
    /// Every synthesised clip, made once for the whole run (waits for PrepareSounds' work if needed).
    static const SoundLibrary& Sounds();
};

}  // namespace korvex
