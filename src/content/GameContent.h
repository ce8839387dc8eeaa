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
    /// Every synthesised clip, made once for the whole run.
    static const SoundLibrary& Sounds();
};

}  // namespace korvex
