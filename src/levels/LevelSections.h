#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace korvex {

class LevelSection;

/// Lists every level section of the scene, gathered once after the scene was created.
class LevelSections : public Component {
public:
    static LevelSections* instance;

    // Run-time state
    std::vector<LevelSection*> levelSections;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The section whose position is nearest to `position` (the earlier one on a tie), or nullptr
    /// when there is none.
    LevelSection* NearestSection(const glm::vec3& position) const;
};

}  // namespace korvex
