#pragma once
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace korvex {

class GameObject;
class Transform;

/// Props the vehicle smashes through.
enum class SmashableKind { Crate, FencePanel, Sign };

/// Pool template of the splinters a smashed prop throws.
inline constexpr const char* kSmashSplintersEffect = "Effects/Smash Splinters";

/// Registers the splinters effect (call again after Engine::Reset).
void RegisterSmashEffect();

/// A breakable prop under `parent` at the level point `position`, turned `yawDegrees` about +Y: its
/// intact model, its broken one (hidden), a trigger box and a Smash_On_Hit that the vehicle breaks.
/// It is no solid: the vehicle drives through and the navigation surface ignores it. `paint` is
/// shared by every smashable prop (its meshes carry their own colours).
GameObject* SmashableProp(Transform& parent, SmashableKind kind, const glm::vec3& position, float yawDegrees,
                          const MaterialPtr& paint);
/// A material for SmashableProp.
MaterialPtr SmashablePaint();

}  // namespace korvex
