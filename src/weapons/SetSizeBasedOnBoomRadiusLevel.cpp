/*
 * Picks a scale by level and applies it to the transform; without a cell the level counts as 0,
 * and an empty list leaves the scale unchanged.
 */
#include "weapons/SetSizeBasedOnBoomRadiusLevel.h"

#include "platform/GameObject.h"

namespace korvex {

void SetSizeBasedOnBoomRadiusLevel::SetSize() {
    const int index = sizeIndex(boomRadiusLevel ? boomRadiusLevel->Value() : 0, sizesPerLevel.size(),
                                "SetSizeBasedOnBoomRadiusLevel sizesPerLevel");
    if (index < 0) return;
    transform().SetLocalScale(glm::vec3(sizesPerLevel[static_cast<size_t>(index)]));
}

}  // namespace korvex
