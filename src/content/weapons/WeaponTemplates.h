#pragma once

namespace korvex {

/// Registry paths of the pooled weapon objects.
namespace WeaponTemplates {
/// The gun's bullet: a glowing slug with a tracer.
inline constexpr const char* kBullet = "Weapons/Bullet";
/// The launcher's rocket, nose along its flight, with a smoke trail.
inline constexpr const char* kRocket = "Weapons/Rocket";
/// The rocket explosion: the 0.3 s blast trigger, its sizing per blast-radius level and the blast
/// effect ("Effects/Rocket Explosion") as its look. The particle manager spawns it.
inline constexpr const char* kRocketExplosion = "Weapons/Rocket Explosion";
}  // namespace WeaponTemplates

/// Registers the three templates and their meshes (again after an Engine::Reset). The explosion
/// reads the blast-radius cell of GameCells::Get().
void RegisterWeaponTemplates();

}  // namespace korvex
