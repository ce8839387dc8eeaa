#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

#include "platform/render/CameraView.h"
#include "platform/render/Material.h"
#include "platform/render/MergedGeometry.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderEnvironment.h"

namespace korvex {

/// Per-instance data as the GPU reads it (80 bytes).
struct InstanceData {
    glm::mat4 model;
    uint32_t baseColor;     // RGBA8
    uint32_t outlineColor;  // RGBA8; alpha 0 draws no outline round this instance
    uint32_t fogColor;      // RGBA8
    float animationPhase;   // cycles
};
static_assert(sizeof(InstanceData) == 80, "instance layout is shared with the shaders");

struct TrailVertex {
    glm::vec3 position;
    uint32_t color;  // RGBA8
};

struct ParticleInstance {
    glm::vec4 positionSize;  // xyz world position, w size in metres
    uint32_t color;          // RGBA8
    float rotation;          // radians
    float disc;              // 1 for a disc, 0 for a square
    float unused;
};
static_assert(sizeof(ParticleInstance) == 32, "particle layout is shared with the shaders");

/// Instances of one mesh, sub-mesh and shader kind: one instanced draw.
struct Batch {
    MeshId mesh = kNoMesh;
    uint16_t subMesh = 0;
    ShaderKind kind = ShaderKind::Lit;
    uint32_t firstInstance = 0;  // into RenderFrame::instances
    uint32_t instanceCount = 0;
    bool outlined = false;  // some instance has a visible outline colour
    bool merged = false;    // small enough to be drawn inside a merged run instead of on its own
};

/// Opaque batches and the merged runs of the small ones, then the sky where they left the view
/// open, then one edge pass that draws the outlines of every outlined opaque
/// instance over the finished opaque scene, then see-through batches blended back to front without
/// writing depth, then trails and particles.
enum class DrawPass : uint8_t { Sky, Opaque, Merged, Static, Edges, Transparent, Trails, Particles };

/// One draw call: a pass, and for Opaque and Transparent the batch it draws, for Merged and Static
/// the run.
struct DrawCommand {
    DrawPass pass;
    uint32_t batch;
};

/// Everything a backend needs to draw one frame; spans stay valid until the next BeginFrame.
struct RenderFrame {
    CameraView camera;
    const RenderEnvironment* environment = nullptr;
    const MeshLibrary* meshes = nullptr;
    std::span<const InstanceData> instances;
    std::span<const Batch> batches;
    std::span<const DrawCommand> commands;       // in drawing order, one draw call each
    std::span<const MergedVertex> mergedVertices;
    std::span<const MergedRun> mergedRuns;
    /// The static scenery in view, merged; the same vertices as long as staticRevision stays.
    std::span<const MergedVertex> staticVertices;
    std::span<const MergedRun> staticRuns;
    uint64_t staticRevision = 0;
    std::span<const TrailVertex> trailVertices;  // triangle list
    std::span<const ParticleInstance> particles;
};

/// Counts of the last finished frame.
struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t batches = 0;
    uint32_t mergedBatches = 0;  // of those, drawn inside merged runs
    uint32_t outlineBatches = 0;  // opaque batches with a visible outline (all drawn by one edge pass)
    uint32_t instances = 0;  // drawn in the opaque and transparent passes
    uint32_t transparentInstances = 0;  // of those, blended (base colour alpha below 1)
    uint32_t submitted = 0;  // items handed to Submit
    uint32_t culled = 0;     // of those, outside the view
    uint32_t skipped = 0;    // of those, naming no drawable mesh
    uint64_t triangles = 0;  // opaque passes
    uint32_t trailVertices = 0;
    uint32_t particles = 0;
    uint32_t staticItems = 0;  // static scenery items drawn inside the static runs
};

}  // namespace korvex
