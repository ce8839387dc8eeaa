#pragma once
#include <vector>

#include "platform/Object.h"

namespace korvex {

class GameObject;
class LevelManager;
class LevelMapController;
class LevelsInMap;
class UiButton;

/// How the autopilot travels, as a player does: once a newer world is unlocked than the one it plays,
/// it taps the map button (or waits for the map that opens after a boss), watches the unlock
/// presentation, then taps the newest island; scrolled away, it turns the wheel toward it first.
/// Once every world is cleared it plays the rematch rounds: after a round's boss it opens the map,
/// buys sharper saws while it can afford them and taps the island of the world with the lowest
/// round. With nowhere to go, it closes an open map. It only presses visible, interactable buttons.
class AutopilotWorldMap {
public:
    // Tuning
    float reactionSeconds = 1.0f;  // real seconds a screen is looked at before a press

    /// Called each frame before driving. True while the map has the player's attention (open, or
    /// being opened this frame): the caller lets go of the stick.
    bool Step();

private:
    /// Finds the map's parts in the loaded scene (again after a reload); false when it has none.
    bool Find();
    bool StepOnMap(int newest, int current);
    /// The world to travel to: the newest unlocked, or in the end game the next rematch once the
    /// round in play is done; the world being played when there is nowhere to go.
    int Destination(const LevelManager& manager) const;
    /// A tap at the button's middle would reach it: shown, on top (not under the loading screen, say).
    static bool Reachable(UiButton& button);
    /// Presses `button` if a tap at its middle would reach it; else scrolls toward it. True when pressed.
    bool TapOrScrollTo(UiButton& button);
    bool Read();

    Ref<GameObject> panel;
    Ref<LevelsInMap> map;
    Ref<UiButton> mapButton;
    Ref<UiButton> closeButton;
    Ref<UiButton> sawPowerButton;  // optional: only the end game shows it
    std::vector<Ref<LevelMapController>> islands;
    float readFor = 0.0f;
    double nextSearchAt = 0.0;  // real time: a scene without a map is not searched every frame
};

}  // namespace korvex
