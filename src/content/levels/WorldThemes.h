#pragma once
#include <array>
#include <glm/glm.hpp>

#include "content/levels/LevelProps.h"
#include "content/zombies/ZombieLooks.h"

namespace korvex {

/// What makes one world its own place: sky and light, ground and water, the props of its sections
/// and of the view beyond the fence, its crowd and its boss colour. Colours are linear RGB.
struct WorldTheme {
    // Sky and light
    glm::vec4 skyTint;
    glm::vec4 horizon;     // also the haze far things fade into
    glm::vec4 skyBelow;    // the sky under the horizon
    glm::vec3 sunColor;
    glm::vec3 ambientColor;

    // Ground and water
    glm::vec4 ground;
    glm::vec4 groundFog;   // the ground material's vertical fog colour
    glm::vec4 track;       // the roads' surface
    glm::vec4 water;
    glm::vec4 waterDepth;

    // Props: a landmark on each section corner, small props along its edges, patches on its floor,
    // and the view beyond the fence.
    PropKind landmark;
    std::array<glm::vec4, 2> landmarkPaints;
    /// Landmarks that light themselves (neon at night): drawn unlit, in their own colours.
    bool glowingLandmarks = false;
    std::array<PropKind, 3> smallProps;
    glm::vec4 smallPaint;
    glm::vec4 floorPatch;
    /// The crowds wade in the world's water instead of standing on floor patches.
    bool floodedFloors = false;
    std::array<PropKind, 2> scenery;
    glm::vec4 sceneryPaint;
    float sceneryScale;

    // Sections and crowd
    /// Rows of two sections up the main road (2..4).
    int rows;
    /// One name per section, in build order; rows * 2 of them are used.
    std::array<const char*, 8> sectionNames;
    ZombieWardrobe wardrobe;
    int lowestZombieLevel;
    int highestZombieLevel;
    /// Mean zombies per square metre of the spawn areas' floors.
    float density;

    // Boss
    glm::vec4 bossColor;
};

/// The ten worlds' themes by world index; index 0 is the first world, whose level is authored on
/// its own and takes only its sky, boss colour and environment colours from here.
const std::array<WorldTheme, 10>& WorldThemes();
/// The theme of world `worldIndex`, clamped into the list (the unlock past the last world reads
/// the last world's theme).
const WorldTheme& WorldThemeFor(int worldIndex);

}  // namespace korvex
