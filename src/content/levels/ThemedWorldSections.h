#pragma once
#include <glm/glm.hpp>

#include "content/levels/ThemedWorldTuning.h"

namespace korvex {

class GameCells;
class LevelBuilder;
class Transform;
struct WorldTheme;

/// Where a themed world's rows, far border and boss plaza fall for its number of rows.
struct ThemedWorldLayout {
    explicit ThemedWorldLayout(int rowCount);

    int rows;
    float maxZ;  // the far border
    glm::vec3 bossPosition;

    float RowZ(int row) const { return ThemedWorldTuning::kFirstRowZ + ThemedWorldTuning::kRowStep * row; }
    /// Section `index` (0..rows * 2 - 1): even ones west of the main road, odd ones east, row by row.
    glm::vec3 SectionCenter(int index) const;
};

/// Fatter and charging zombies every later world's spawn areas may add.
inline constexpr const char* kFatZombieTemplate = "Zombies/Fat Zombie";
inline constexpr const char* kChargerZombieTemplate = "Zombies/Charger";

/// Builds section `index` of a themed world under `level`: the LevelSection with its active box and
/// display name, its "Character Container", a "Props" group (corner landmarks, the prop ring, the
/// floor patches), four SpawnZombies areas dressed from the world's wardrobe, a "Survivor Stand
/// Spot" on its lane and, in the first section, the fuel depot. The last row's sections carry a
/// SetLevelSectionCharacterMat that sends the world's toughest zombie there.
void BuildThemedSection(LevelBuilder& builder, GameCells& cells, Transform& level, const WorldTheme& theme,
                        const ThemedWorldLayout& layout, int index);

}  // namespace korvex
