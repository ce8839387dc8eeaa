#pragma once
#include <vector>

#include "platform/render/Material.h"

namespace korvex {

class GameObject;
class SkinnedMeshRenderer;

/// The looks fat zombies and chargers share: the black-and-white theme and the way back from it.
namespace SpecialZombieLook {

/// True when the level's zombie manager has the black-and-white theme on.
bool ThemeOn();
/// Six in ten bodies turn white, the rest black (the console's materials, every slot); every mesh
/// renderer under `zombie` turns white and every particle emitter under it stops.
void ApplyBlackAndWhite(GameObject& zombie, SkinnedMeshRenderer& body);
/// The body's materials as authored, every slot.
void RestoreBody(SkinnedMeshRenderer& body, const std::vector<MaterialPtr>& originalMats);

}  // namespace SpecialZombieLook

}  // namespace korvex
