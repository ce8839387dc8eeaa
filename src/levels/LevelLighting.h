#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// The level's sunlight and ambient light, set while the level is in the scene: a night world is
/// lit like night. The light the level found is put back when it goes, unless a level after it
/// has set its own.
class LevelLighting : public Component {
public:
    // Authored
    glm::vec3 sunColor{0.62f, 0.60f, 0.56f};
    glm::vec3 ambientColor{0.52f, 0.55f, 0.62f};

    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec3 foundSun{0.0f};
    glm::vec3 foundAmbient{0.0f};
    bool applied = false;
};

}  // namespace korvex
