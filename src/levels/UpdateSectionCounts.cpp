/*
 * Redraws the rows when the census version differs from the one shown, so other frames cost
 * little. Row i shows entry i of `crowds`.
 */
#include "levels/UpdateSectionCounts.h"

#include "levels/LevelSection.h"
#include "levels/SectionCrowdCensus.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

void UpdateSectionCounts::Update() {
    const SectionCrowdCensus* census = SectionCrowdCensus::instance;
    // The starting -1 differs from the census's starting 0, so the first pass draws even before
    // any count.
    if (!census || census->countVersion == shownVersion) return;
    shownVersion = census->countVersion;
    const SectionCrowdCensus::SectionCrowd* nearest = census->NearestCrowd();
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool filled = i < census->crowds.size();
        if (rows[i]) rows[i]->SetActive(filled);
        TextLabel* text = i < countTexts.size() ? countTexts[i] : nullptr;
        if (!filled || !text) continue;
        const SectionCrowdCensus::SectionCrowd& crowd = census->crowds[i];
        text->SetText(RowText(crowd.section->DisplayName(), crowd.remaining));
        // Comparing addresses works because `crowd` is a reference into the same vector that
        // NearestCrowd points into.
        text->SetColor(&crowd == nearest ? nearestColor : crowd.remaining > 0 ? crowdColor : clearedColor);
    }
}

std::string UpdateSectionCounts::RowText(const std::string& sectionName, int remaining) {
    return sectionName + " " + std::to_string(remaining);
}

}  // namespace korvex
