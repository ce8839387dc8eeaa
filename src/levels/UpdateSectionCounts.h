#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace korvex {

class GameObject;
class TextLabel;

/// Shows, one row per level section, how many zombies are left there ("Farm 12"), the nearest
/// section that still holds any picked out. Reads SectionCrowdCensus::instance and refreshes after
/// each of its counts. Rows beyond the level's sections are hidden; sections beyond the rows are
/// left out.
class UpdateSectionCounts : public Component {
public:
    // Scene references
    std::vector<GameObject*> rows;       // switched off when no section fills them
    std::vector<TextLabel*> countTexts;  // one per row

    // Authored
    glm::vec4 nearestColor{1.0f};  // the nearest section with zombies left
    glm::vec4 crowdColor{1.0f};    // other sections with zombies left
    glm::vec4 clearedColor{1.0f};  // sections without zombies

    // Run-time state
    /// The census count shown; -1 before the first.
    int shownVersion = -1;

    void Update() override;

    /// "name count", for example "Farm 12".
    static std::string RowText(const std::string& sectionName, int remaining);
};

}  // namespace korvex
