#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// The game's colours, linear RGBA: one bright, friendly set shared by every model and screen.
namespace Palette {
inline constexpr glm::vec4 kInk{0.08f, 0.08f, 0.11f, 1.0f};
inline constexpr glm::vec4 kPaper{0.98f, 0.97f, 0.93f, 1.0f};
inline constexpr glm::vec4 kTitleYellow{1.0f, 0.80f, 0.12f, 1.0f};
inline constexpr glm::vec4 kZombieGreen{0.45f, 0.78f, 0.32f, 1.0f};
inline constexpr glm::vec4 kLoadingBackdrop{0.16f, 0.22f, 0.30f, 1.0f};
inline constexpr glm::vec4 kLoadingBar{0.35f, 0.85f, 0.30f, 1.0f};
inline constexpr glm::vec4 kLoadingBarEmpty{0.24f, 0.28f, 0.34f, 1.0f};
inline constexpr glm::vec4 kGrass{0.46f, 0.80f, 0.38f, 1.0f};
inline constexpr glm::vec4 kDirt{0.78f, 0.66f, 0.46f, 1.0f};
inline constexpr glm::vec4 kPine{0.18f, 0.58f, 0.30f, 1.0f};
inline constexpr glm::vec4 kTrunk{0.50f, 0.34f, 0.20f, 1.0f};
inline constexpr glm::vec4 kRock{0.62f, 0.64f, 0.68f, 1.0f};
inline constexpr glm::vec4 kSkyTint{0.36f, 0.62f, 1.0f, 1.0f};
}  // namespace Palette

}  // namespace korvex
