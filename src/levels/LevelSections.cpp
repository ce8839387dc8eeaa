/*
 * Gathers the scene's sections once and answers nearest-section queries with a linear scan. The
 * list is empty until Start has run, so an earlier query returns nullptr.
 */
#include "levels/LevelSections.h"

#include "levels/LevelSection.h"
#include "levels/SceneComponents.h"

namespace korvex {

LevelSections* LevelSections::instance = nullptr;

void LevelSections::Awake() { instance = this; }

void LevelSections::Start() {
    levelSections = FindSceneComponents<LevelSection>(gameObject().GetScene(), false);
}

void LevelSections::OnDestroy() {
    if (instance == this) instance = nullptr;
}

LevelSection* LevelSections::NearestSection(const glm::vec3& position) const {
    LevelSection* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (LevelSection* section : levelSections) {
        if (!section) continue;
        const glm::vec3 offset = section->transform().Position() - position;
        // The squared distance orders sections the same way without a square root. Height counts
        // here, unlike in LevelSection::IsNear.
        const float distance = glm::dot(offset, offset);
        // Strictly nearer only, so the earlier of two equal sections keeps the pickup.
        if (!nearest || distance < nearestDistance) {
            nearest = section;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace korvex
