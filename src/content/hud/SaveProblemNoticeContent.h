#pragma once

namespace korvex {

class SaveProblemNotice;
class Transform;

/// The notice at the foot of the screen that tells the player their progress is not being saved,
/// and why; hidden while saving works.
SaveProblemNotice* BuildSaveProblemNotice(Transform& hud);

}  // namespace korvex
