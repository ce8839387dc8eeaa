#pragma once
#include "platform/render/MeshLibrary.h"

namespace korvex {

// Low-poly meshes of the weapons, built from primitives and registered under "Weapons/...". Each
// faces +Z with its pivot at the origin; the muzzle points are in WeaponMeshes' MuzzleOf*.

/// The turret head of gun damage level `level` (0..5): more barrels and a richer finish per level.
MeshId GunVisualMesh(int level);
/// The fixed pedestal the turret turns on.
MeshId GunMountMesh();
/// The rocket pod of rocket damage level `level` (0..5): more tubes per level.
MeshId LauncherVisualMesh(int level);
/// The launcher's base plate and hinge.
MeshId LauncherMountMesh();
MeshId BulletMesh();
MeshId RocketMesh();

/// Where the bullets leave the turret head, in its frame, metres.
glm::vec3 MuzzleOfGun();
/// Where the rockets leave the pod, in its frame, metres.
glm::vec3 MuzzleOfLauncher();

}  // namespace korvex
