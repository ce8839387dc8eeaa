#pragma once
#include <glm/glm.hpp>

namespace korvex {

class GameCells;
class GameObject;
class LevelBuilder;

/// Where a level's water lies: the floor rectangle of its plane, level coordinates.
struct WaterArea {
    glm::vec2 center;
    glm::vec2 size;
};

/// Dresses `level` in world `worldIndex`'s environment (WorldThemes.h): the water plane over
/// `water` under an "Environment" object carrying SetWater (shown by `waterOn`, one water material
/// per world to switch between) and UpdateGroundMaterial (one ground material per world), the
/// theme swap on every "Ground"-tagged object under the level, and the world's light. The level's
/// ground must already be built.
void AttachLevelEnvironment(LevelBuilder& builder, GameObject& level, GameCells& cells, int worldIndex,
                            const WaterArea& water);

}  // namespace korvex
