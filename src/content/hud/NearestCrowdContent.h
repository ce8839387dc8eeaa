#pragma once

namespace korvex {

class NearestCrowdPointer;
class Transform;
class UpdateSectionCounts;

/// What BuildNearestCrowdHud made.
struct NearestCrowdHud {
    NearestCrowdPointer* pointer = nullptr;
    UpdateSectionCounts* sectionCounts = nullptr;
};

/// The player's lead to the horde, built under `hudParent` (a screen canvas filling the window):
/// a red disc with a skull and an arrow that circles it, kept at the screen edge toward the nearest
/// zombie left whenever none is on screen, and a panel on the left listing the zombies left in
/// each section. Both read SectionCrowdCensus::instance (built with the level systems); nothing to
/// bind.
NearestCrowdHud BuildNearestCrowdHud(Transform& hudParent);

}  // namespace korvex
