#pragma once
#include "platform/render/MeshLibrary.h"
#include "platform/render/Material.h"

namespace korvex {

/// The hub's procedural models, each one mesh in its own colours (drawn with HubMeshes::OwnColours),
/// registered under "Hub/..." in the renderer's mesh library. Sizes in metres; every model stands on
/// y = 0 and faces +z unless said otherwise.
struct HubMeshes {
    MeshId plaza = kNoMesh;          // the paved square with its road to the gate
    MeshId bank = kNoMesh;           // the bank building, front toward +z, chute on the roof
    MeshId bankPad = kNoMesh;        // the parking square in front of the bank
    MeshId fenceSegment = kNoMesh;   // 4 m of fence along x
    MeshId gatePost = kNoMesh;
    MeshId gateLeaf = kNoMesh;       // 4 m along +x from its hinge at the origin
    MeshId gateSign = kNoMesh;       // the beam over the gate
    MeshId tilePad = kNoMesh;        // a buyable pad with its dashed edge
    MeshId rubble = kNoMesh;         // crates and barriers on a tile not yet bought
    MeshId watchTower = kNoMesh;
    MeshId survivorCamp = kNoMesh;
    MeshId shopPad = kNoMesh;        // round pad, tinted per shop
    MeshId lampPost = kNoMesh;
    MeshId planter = kNoMesh;

    /// Registers (or replaces) every model; cheap enough to run at each hub build.
    static HubMeshes Register();
    /// A material that shows the models' own colours.
    static MaterialPtr OwnColours();
    /// A material that tints a model's tinted parts (the shop pads).
    static MaterialPtr Tinted(const glm::vec4& color, const char* name);
};

}  // namespace korvex
