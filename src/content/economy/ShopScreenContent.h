#pragma once
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>

#include "platform/ActionList.h"

namespace korvex {

class GameCells;
class GameObject;
class ScriptableEvent;
class Transform;
class RefusalCue;
class UiButton;
class UiScreen;

/// What BuildShopScreen made: the panel (hidden until opened) and the card to fill.
struct ShopScreen {
    GameObject* root = nullptr;  // always active: listens for the opening events
    UiScreen* panel = nullptr;
    Transform* card = nullptr;   // the card's inside, kShopCardSize
    UiButton* closeButton = nullptr;
};

// Sized to fit a square of the reference canvas above the bottom banner, so the card reads on a
// portrait phone and on a landscape window alike.
inline constexpr glm::vec2 kShopCardSize{1020.0f, 880.0f};
inline constexpr glm::vec2 kShopCardPosition{0.0f, 60.0f};

/// A shop panel in the HUD's look: a dimmed screen, a card with `title` and a close button (Escape
/// presses it too). Any of `openedBy` shows it; closing lets the parked vehicle drive again.
ShopScreen BuildShopScreen(Transform& hud, const std::string& name, const std::string& title,
                           std::initializer_list<ScriptableEvent*> openedBy);

/// Gives `price` the answer to a refused tap, played each time `refused` is raised: the button
/// shakes, a red flash over it fades, and `text` stands over it for a moment.
RefusalCue* AddRefusalCue(UiButton& price, ActionList<>& refused, const std::string& text = "Not enough cash!");

/// The message a shop pad shows while bills are still on the vehicle: cells.stashCashFirst shows
/// it for a moment.
void BuildBankFirstMessage(Transform& hud, GameCells& cells);

}  // namespace korvex
