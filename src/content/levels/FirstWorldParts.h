#pragma once
#include <glm/glm.hpp>
#include <span>

#include "content/levels/LevelTuning.h"
#include "content/zombies/ZombieLooks.h"

namespace korvex {

class GameCells;
class GameObject;
class LevelBuilder;
class Transform;

// The pieces of the first world's recipe (FirstWorldLevel.cpp builds the frame around them).

/// A level section at `center`: the section component with its active box and its `displayName`
/// for the HUD, its "Character Container", a "Props" group (returned through `props`) and one
/// spawner per area, spawning zombies dressed from `wardrobe`.
GameObject* BuildSection(GameCells& cells, Transform& level, const char* name, const char* displayName,
                         const glm::vec3& center, std::span<const LevelTuning::SpawnAreaLayout> areas,
                         ZombieWardrobe wardrobe, Transform*& props);

void DecorateFarm(LevelBuilder& builder, Transform& props);
void DecorateSuburb(LevelBuilder& builder, Transform& props);
void DecorateGasStation(LevelBuilder& builder, GameCells& cells, Transform& props);
void DecorateDowntown(LevelBuilder& builder, Transform& props);

}  // namespace korvex
