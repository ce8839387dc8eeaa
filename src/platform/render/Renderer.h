#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/DrawItem.h"
#include "platform/render/ParticleQuad.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderEnvironment.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/TrailStrip.h"

namespace korvex {

/// Collects a frame's draw items into batches (one per mesh, sub-mesh and shader kind), builds the
/// trail ribbons and particle list, and hands the result to its backend. An item whose base colour
/// alpha is below 1 is see-through: it is drawn after every opaque batch, farthest first, blended and
/// without outline; neighbours in that order that share mesh, sub-mesh and kind share a draw. An item
/// with alpha 0 is not drawn. Opaque batches of few vertices (a lone prop, the vehicle's parts) are
/// placed and painted on the CPU into one merged run per shader kind, one draw call for them all;
/// crowds stay instanced. Static scenery items are merged too, per shader kind, into runs that are
/// kept from frame to frame until the set of them in view or their colours change. Without a backend it is
/// headless: it does all of that and counts draw calls, but draws nothing.
/// Per frame: BeginFrame, any number of Submit / SubmitTrail / SubmitParticle, EndFrame.
class Renderer {
public:
    explicit Renderer(MeshLibrary& meshes, std::unique_ptr<RenderBackend> backend = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return backend == nullptr; }
    MeshLibrary& Meshes() { return meshes; }
    RenderEnvironment& Environment() { return environment; }
    /// Frustum culling of submitted items (on by default).
    void SetCulling(bool enabled) { culling = enabled; }

    void BeginFrame(const CameraView& camera);
    /// True when a world-space sphere may lie in this frame's view (always, with culling off): lets a
    /// renderer skip building the draw items of what is out of view.
    bool MayBeVisible(const glm::vec3& center, float radius) const;
    /// Counts `items` draw items that their renderer left out as out of view, as Submit would have.
    void CountCulled(uint32_t items);
    void Submit(const DrawItem& item);
    void SubmitTrail(const TrailStrip& trail);
    void SubmitParticle(const ParticleQuad& particle);
    /// Batches and draws the frame.
    void EndFrame();

    /// Counts of the last finished frame.
    const RenderStats& Stats() const { return stats; }
    /// The last finished frame's batches (in draw order) and draw calls.
    std::span<const Batch> Batches() const { return batches; }
    std::span<const DrawCommand> Commands() const { return commands; }
    std::span<const InstanceData> Instances() const { return instances; }
    std::span<const TrailVertex> TrailVertices() const { return trailVertices; }
    std::span<const MergedVertex> MergedVertices() const { return mergedVertices; }
    std::span<const MergedRun> MergedRuns() const { return mergedRuns; }
    std::span<const MergedVertex> StaticVertices() const { return staticVertices; }
    std::span<const MergedRun> StaticRuns() const { return staticRuns; }
    /// Goes up each time the static runs are built again.
    uint64_t StaticRevision() const { return staticRevision; }
    std::span<const ParticleInstance> Particles() const { return particles; }
    const CameraView& Camera() const { return camera; }
    bool InFrame() const { return frameOpen; }

private:
    struct Bucket {
        uint64_t key = 0;
        std::vector<InstanceData> instances;
        bool outlined = false;
    };
    struct SeeThroughItem {
        uint64_t key = 0;
        float distanceSquared = 0.0f;  // from the camera to the item's bounds centre
        InstanceData instance;
    };
    struct StaticItem {
        uint64_t key = 0;
        InstanceData instance;
        bool operator==(const StaticItem& other) const;
    };
    struct MeshBounds {
        glm::vec3 center{0.0f};
        float radius = -1.0f;  // below 0: not drawable
        uint32_t revision = 0;
        uint16_t subMeshCount = 0;
    };

    const MeshBounds& BoundsOf(MeshId mesh);
    Bucket& BucketFor(uint64_t key);
    void ReportOnce(MeshId mesh, uint16_t subMesh);
    /// Appends `batch` to the frame if its mesh still holds its sub-mesh; false (counted skipped) if not.
    bool AddBatch(uint64_t key, uint32_t first, uint32_t count, bool outlined);
    /// Sorts this frame's see-through items and batches them from instance `first`; returns the end.
    uint32_t BatchSeeThroughItems(uint32_t first);
    /// Moves the small opaque batches of the frame into merged runs.
    void MergeSmallBatches(uint32_t opaqueBatches);
    /// Builds the static runs again when this frame's static items differ from those they hold.
    void UpdateStaticRuns();

    MeshLibrary& meshes;
    std::unique_ptr<RenderBackend> backend;
    RenderEnvironment environment;
    bool culling = true;
    bool frameOpen = false;

    CameraView camera;
    Frustum frustum{};
    std::vector<MeshBounds> bounds;  // by mesh id
    std::vector<Bucket> buckets;     // kept across frames so steady frames do not allocate
    std::unordered_map<uint64_t, uint32_t> bucketIndex;
    uint64_t lastKey = ~0ull;
    uint32_t lastBucket = 0;
    std::unordered_set<uint64_t> reported;  // (mesh, sub-mesh) pairs already logged

    std::vector<SeeThroughItem> seeThrough;  // this frame's, in submission order
    uint32_t firstSeeThroughBatch = 0;

    std::vector<InstanceData> instances;
    std::vector<Batch> batches;
    std::vector<DrawCommand> commands;
    std::vector<TrailVertex> trailVertices;
    std::vector<MergedVertex> mergedVertices;
    std::vector<MergedRun> mergedRuns;
    std::vector<StaticItem> staticItems;  // this frame's, in submission order, then sorted by key
    std::vector<StaticItem> builtStatic;  // those the static runs hold
    std::vector<uint32_t> builtStaticRevisions;  // parallel: their meshes' revisions at the build
    std::vector<MergedVertex> staticVertices;
    std::vector<MergedRun> staticRuns;
    uint64_t staticRevision = 0;
    bool staticOutlined = false;
    std::vector<ParticleInstance> particles;
    std::vector<uint32_t> order;
    RenderStats pending;
    RenderStats stats;
};

}  // namespace korvex
