/*
 * Turns one frame's draw items, trails and particles into sorted batches and an ordered command
 * list, then hands them to the backend if there is one. Submit culls an item, picks its mesh and
 * routes it to the see-through list, the static list or a bucket for its key. EndFrame packs the
 * buckets into one instance array, puts the see-through items behind them, merges small batches,
 * refreshes the static runs and writes the commands in drawing order. The same 64-bit key travels
 * through all these steps and is split again where the mesh is needed. Counts gather in `pending`
 * and reach `stats` in EndFrame.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/render/PackedColor.h"

namespace korvex {

namespace {

// Outline colours fainter than this are not drawn.
constexpr float kMinOutlineAlpha = 1.0f / 255.0f;
// Base colours at least this opaque pack to alpha 255 and draw with the opaque batches.
constexpr float kOpaqueAlpha = 254.5f / 255.0f;
// Base colours fainter than this pack to alpha 0: nothing to draw.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;
// An opaque batch of at most this many vertices in all is merged rather than drawn on its own: the
// CPU places a few thousand vertices in less time than a draw call costs a small GPU.
constexpr size_t kMergedBatchVertices = 6144;

// Kind sits in bits 48 and up, mesh in bits 16 to 47, sub-mesh in the low 16. Kind 1, mesh 2,
// sub-mesh 3 gives 0x0001000000020003. AddBatch and UpdateStaticRuns take the key apart with the
// same shifts, so a change of layout has to reach them too.
uint64_t KeyOf(MeshId mesh, uint16_t subMesh, ShaderKind kind) {
    // Kind first so batches of one shader draw together; then mesh, then sub-mesh.
    return (static_cast<uint64_t>(kind) << 48) | (static_cast<uint64_t>(mesh) << 16) | subMesh;
}

// Compares squared column lengths and takes a single root at the end: scales of 1, 3 and 2 give 1,
// 9 and 4, so the result is 3. For a matrix that rotates and scales, a bounding radius multiplied
// by this still encloses the stretched mesh.
float LargestScale(const glm::mat4& model) {
    const float x = glm::dot(glm::vec3(model[0]), glm::vec3(model[0]));
    const float y = glm::dot(glm::vec3(model[1]), glm::vec3(model[1]));
    const float z = glm::dot(glm::vec3(model[2]), glm::vec3(model[2]));
    return std::sqrt(std::max({x, y, z}));
}

}  // namespace

Renderer::Renderer(MeshLibrary& meshes, std::unique_ptr<RenderBackend> backend)
    : meshes(meshes), backend(std::move(backend)) {}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(const CameraView& view) {
    KORVEX_ASSERT(!frameOpen, "Renderer::BeginFrame called twice without EndFrame");
    frameOpen = true;
    camera = view;
    frustum = Frustum::Of(camera.ViewProjection());
    pending = RenderStats{};
    // Buckets are missing from this list because EndFrame empties them as it packs them. Trails
    // and particles stay readable after EndFrame and are dropped only here.
    trailVertices.clear();
    particles.clear();
    seeThrough.clear();
    staticItems.clear();
    lastKey = ~0ull;
}

// Cached per mesh id and refilled when the library reports another revision. A fresh entry has
// revision 0 and radius -1, so a mesh at revision 0 stays not drawable. The returned reference
// lasts only until the next call, which may grow the vector.
const Renderer::MeshBounds& Renderer::BoundsOf(MeshId mesh) {
    if (mesh >= bounds.size()) bounds.resize(static_cast<size_t>(mesh) + 1);
    MeshBounds& entry = bounds[mesh];
    const uint32_t revision = meshes.Revision(mesh);
    if (entry.revision != revision) {
        entry.revision = revision;
        const MeshData* data = meshes.Get(mesh);
        entry.radius = data ? data->BoundingRadius() : -1.0f;
        entry.center = data ? data->BoundsCenter() : glm::vec3(0.0f);
        entry.subMeshCount =
            data ? static_cast<uint16_t>(std::min<size_t>(data->subMeshes.size(), 0xFFFF)) : 0;
    }
    return entry;
}

// Remembers the last key, so a row of items with the same key skips the hash lookup. Buckets are
// only ever appended, which keeps the stored indices valid across frames; a reference to one does
// not survive the next new key.
Renderer::Bucket& Renderer::BucketFor(uint64_t key) {
    if (key == lastKey) return buckets[lastBucket];
    auto [found, added] = bucketIndex.try_emplace(key, static_cast<uint32_t>(buckets.size()));
    if (added) {
        buckets.emplace_back();
        buckets.back().key = key;
    }
    lastKey = key;
    lastBucket = found->second;
    return buckets[lastBucket];
}

// The set insert doubles as the test: it fails for a pair already logged, so a bad item submitted
// every frame writes one line.
void Renderer::ReportOnce(MeshId mesh, uint16_t subMesh) {
    if (!reported.insert((static_cast<uint64_t>(mesh) << 16) | subMesh).second) return;
    if (!meshes.Contains(mesh)) {
        Log::Write("Renderer: skipped drawing unknown mesh id " + std::to_string(mesh));
    } else {
        Log::Write("Renderer: skipped drawing sub-mesh " + std::to_string(subMesh) + " of mesh \"" +
                   meshes.NameOf(mesh) + "\", which has fewer sub-meshes");
    }
}

bool Renderer::MayBeVisible(const glm::vec3& center, float radius) const {
    return !culling || frustum.MayContain(center, radius);
}

// Raises both counters, because culled items are a part of the submitted ones.
void Renderer::CountCulled(uint32_t items) {
    pending.submitted += items;
    pending.culled += items;
}

void Renderer::Submit(const DrawItem& item) {
    KORVEX_ASSERT(frameOpen, "Renderer::Submit outside BeginFrame/EndFrame");
    ++pending.submitted;
    const MeshBounds& mesh = BoundsOf(item.mesh);
    // A negative radius marks a mesh without data. The sub-mesh test must come before the item
    // gets a key, as later steps index the mesh's sub-meshes with it.
    if (mesh.radius < 0.0f || item.subMesh >= mesh.subMeshCount) {
        ++pending.skipped;
        ReportOnce(item.mesh, item.subMesh);
        return;
    }
    const glm::vec3 center(item.model * glm::vec4(mesh.center, 1.0f));
    // The sphere grows with the model: radius 2 under a largest scale of 3 is tested as 6. Using
    // the unscaled radius would drop enlarged items at the screen edge.
    if (culling && !frustum.MayContain(center, mesh.radius * LargestScale(item.model))) {
        ++pending.culled;
        return;
    }
    const float alpha = item.colors.base.a;
    if (alpha < kInvisibleAlpha) return;
    MeshId drawn = item.mesh;
    if (const MeshLibrary::FarDetail& far = meshes.FarDetailOf(item.mesh); far.mesh != kNoMesh) {
        const glm::vec3 toCamera = center - camera.position;
        // Both sides are squared, so a stored 400 means the switch happens beyond 20 units. The
        // far mesh is used only if it has this sub-mesh too; otherwise the near one is drawn. This
        // call may move the bounds vector, so `mesh` must not be read below it.
        if (glm::dot(toCamera, toCamera) > far.distanceSquared && item.subMesh < BoundsOf(far.mesh).subMeshCount)
            drawn = far.mesh;
    }
    const InstanceData instance{item.model, PackColor(item.colors.base), PackColor(item.colors.outline),
                                PackColor(item.colors.fog), item.animationPhase};
    // An alpha of 254/255 still lands here, since the limit is half a step higher. The squared
    // distance sorts the same way as the distance and needs no root.
    if (alpha < kOpaqueAlpha) {
        const glm::vec3 toCamera = center - camera.position;
        seeThrough.push_back({KeyOf(drawn, item.subMesh, item.kind), glm::dot(toCamera, toCamera), instance});
        return;
    }
    // Static items end up in merged runs, which water must stay out of, so static water goes
    // through a bucket like any moving item.
    if (item.staticGeometry && item.kind != ShaderKind::Water) {
        staticItems.push_back({KeyOf(drawn, item.subMesh, item.kind), instance});
        return;
    }
    Bucket& bucket = BucketFor(KeyOf(drawn, item.subMesh, item.kind));
    bucket.instances.push_back(instance);
    // One outlined instance marks the whole bucket for this frame; EndFrame resets the flag.
    bucket.outlined = bucket.outlined || item.colors.outline.a >= kMinOutlineAlpha;
}

// Builds a ribbon that faces the camera, with six vertices for each pair of neighbouring points: 4
// points give 18 vertices. It uses this frame's camera, so the vertices cannot be kept for another
// view.
void Renderer::SubmitTrail(const TrailStrip& trail) {
    KORVEX_ASSERT(frameOpen, "Renderer::SubmitTrail outside BeginFrame/EndFrame");
    const auto& points = trail.points;
    if (points.size() < 2) return;
    // The direction at a point runs between its two neighbours; at either end the point itself
    // stands in for the absent one. Crossing it with the line to the camera gives the sideways
    // axis.
    auto edgeAt = [&](size_t i, glm::vec3& left, glm::vec3& right, uint32_t& color) {
        const glm::vec3 ahead = points[i > 0 ? i - 1 : 0].position;
        const glm::vec3 behind = points[std::min(i + 1, points.size() - 1)].position;
        const glm::vec3 toCamera = camera.position - points[i].position;
        glm::vec3 side = glm::cross(ahead - behind, toCamera);
        const float length = glm::length(side);
        // The cross product vanishes when the neighbours coincide or the trail points straight at
        // the camera. Dividing by that length would give invalid positions, so the camera's right
        // axis is used.
        side = length > 1e-6f ? side / length : camera.Right();
        const float age = std::clamp(points[i].age, 0.0f, 1.0f);
        // Age 0 gives the start width and age 1 the end width: from 2 to 0 at age 0.25 the width
        // is 1.5, so each side gets 0.75.
        const float halfWidth = 0.5f * (trail.startWidth + (trail.endWidth - trail.startWidth) * age);
        left = points[i].position - side * halfWidth;
        right = points[i].position + side * halfWidth;
        color = PackColor(trail.startColor + (trail.endColor - trail.startColor) * age);
    };
    glm::vec3 left0, right0, left1, right1;
    uint32_t color0, color1;
    edgeAt(0, left0, right0, color0);
    for (size_t i = 1; i < points.size(); ++i) {
        edgeAt(i, left1, right1, color1);
        trailVertices.insert(trailVertices.end(), {{left0, color0},
                                                   {right0, color0},
                                                   {right1, color1},
                                                   {left0, color0},
                                                   {right1, color1},
                                                   {left1, color1}});
        // The far edge becomes the next segment's near edge, so neighbouring segments meet without
        // a gap and each edge is computed once.
        left0 = left1;
        right0 = right1;
        color0 = color1;
    }
}

void Renderer::SubmitParticle(const ParticleQuad& particle) {
    KORVEX_ASSERT(frameOpen, "Renderer::SubmitParticle outside BeginFrame/EndFrame");
    if (particle.size <= 0.0f || particle.color.a <= 0.0f) return;
    // Particles dropped here or by the test above appear in no counter; the stats hold just those
    // kept.
    if (culling && !frustum.MayContain(particle.position, particle.size)) return;
    particles.push_back({glm::vec4(particle.position, particle.size), PackColor(particle.color),
                         particle.rotation, particle.shape == ParticleQuad::Shape::Disc ? 1.0f : 0.0f, 0.0f});
}

// On false no batch exists, so the caller must neither fill the instance slots nor move `first`
// on; the next batch then takes the same slots.
bool Renderer::AddBatch(uint64_t key, uint32_t first, uint32_t count, bool outlined) {
    const auto meshId = static_cast<MeshId>((key >> 16) & 0xFFFFFFFFu);
    const auto subMesh = static_cast<uint16_t>(key & 0xFFFFu);
    const MeshData* mesh = meshes.Get(meshId);
    // The mesh may have been replaced or cleared since its items were submitted.
    if (!mesh || subMesh >= mesh->subMeshes.size()) {
        pending.skipped += count;
        return false;
    }
    Batch batch;
    batch.mesh = meshId;
    batch.subMesh = subMesh;
    batch.kind = static_cast<ShaderKind>(key >> 48);
    batch.firstInstance = first;
    batch.instanceCount = count;
    batch.outlined = outlined;
    batches.push_back(batch);
    // Counts triangles over all instances: 36 vertices drawn 10 times add 120.
    pending.triangles += static_cast<uint64_t>(mesh->subMeshes[subMesh].vertexCount / 3) * count;
    return true;
}

uint32_t Renderer::BatchSeeThroughItems(uint32_t first) {
    // Farthest first, so nearer see-through surfaces blend over farther ones; ties keep submission order.
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const SeeThroughItem& a, const SeeThroughItem& b) {
        return a.distanceSquared > b.distanceSquared;
    });
    // Only direct neighbours with equal keys share a batch: keys A A B A make three batches.
    // Joining the last A to the first two would break the farthest-first order.
    for (size_t i = 0; i < seeThrough.size();) {
        size_t end = i + 1;
        while (end < seeThrough.size() && seeThrough[end].key == seeThrough[i].key) ++end;
        const auto count = static_cast<uint32_t>(end - i);
        if (AddBatch(seeThrough[i].key, first, count, false)) {
            for (size_t k = i; k < end; ++k) instances[first + (k - i)] = seeThrough[k].instance;
            first += count;
        }
        i = end;
    }
    return first;
}

// Relies on the opaque batches being sorted by key: equal kinds then lie together and checking the
// last run is enough to get one run per kind. A merged batch stays in `batches` with its flag set,
// and EndFrame gives it no command of its own.
void Renderer::MergeSmallBatches(uint32_t opaqueBatches) {
    mergedVertices.clear();
    mergedRuns.clear();
    for (uint32_t i = 0; i < opaqueBatches; ++i) {
        Batch& batch = batches[i];
        // Water reads its surface as a whole; leave it to its own draw.
        if (batch.kind == ShaderKind::Water) continue;
        // AddBatch found this mesh and sub-mesh earlier in the same EndFrame, so they are not
        // tested again.
        const MeshData& mesh = *meshes.Get(batch.mesh);
        const SubMesh& range = mesh.subMeshes[batch.subMesh];
        // With 36 vertices, 170 instances make 6120 and are merged, while 171 make 6156 and keep
        // their instanced draw.
        if (static_cast<size_t>(range.vertexCount) * batch.instanceCount > kMergedBatchVertices) continue;
        batch.merged = true;
        ++pending.mergedBatches;
        if (mergedRuns.empty() || mergedRuns.back().kind != batch.kind)
            mergedRuns.push_back({batch.kind, static_cast<uint32_t>(mergedVertices.size()), 0});
        for (uint32_t k = 0; k < batch.instanceCount; ++k)
            AppendMerged(mesh, range, instances[batch.firstInstance + k], mergedVertices);
        mergedRuns.back().vertexCount = static_cast<uint32_t>(mergedVertices.size()) - mergedRuns.back().firstVertex;
    }
}

// Compares the raw bytes of the instance, so any changed bit in transform, colour or phase counts
// as a difference and leads to a rebuild.
bool Renderer::StaticItem::operator==(const StaticItem& other) const {
    return key == other.key && std::memcmp(&instance, &other.instance, sizeof(InstanceData)) == 0;
}

void Renderer::UpdateStaticRuns() {
    // Grouped by kind (the key's top bits) and then mesh; ties keep submission order.
    std::stable_sort(staticItems.begin(), staticItems.end(),
                     [](const StaticItem& a, const StaticItem& b) { return a.key < b.key; });
    // A mesh replaced since the last build changes what the same items look like.
    bool meshesChanged = false;
    for (size_t i = 0; i < builtStatic.size() && !meshesChanged; ++i) {
        const auto meshId = static_cast<MeshId>((builtStatic[i].key >> 16) & 0xFFFFFFFFu);
        meshesChanged = BoundsOf(meshId).revision != builtStaticRevisions[i];
    }
    // The comparison includes order, which is why the sort comes first: without it, the same
    // scenery submitted in another sequence would be rebuilt.
    if (!meshesChanged && staticItems == builtStatic) return;
    builtStatic = staticItems;
    builtStaticRevisions.clear();
    staticVertices.clear();
    staticRuns.clear();
    staticOutlined = false;
    for (const StaticItem& item : builtStatic) {
        const auto meshId = static_cast<MeshId>((item.key >> 16) & 0xFFFFFFFFu);
        const auto subMesh = static_cast<uint16_t>(item.key & 0xFFFFu);
        // Pushed before the mesh test below can skip the item, so that revisions stay parallel to
        // `builtStatic`.
        builtStaticRevisions.push_back(BoundsOf(meshId).revision);
        const MeshData* mesh = meshes.Get(meshId);
        if (!mesh || subMesh >= mesh->subMeshes.size()) continue;
        const auto kind = static_cast<ShaderKind>(item.key >> 48);
        if (staticRuns.empty() || staticRuns.back().kind != kind)
            staticRuns.push_back({kind, static_cast<uint32_t>(staticVertices.size()), 0});
        AppendMerged(*mesh, mesh->subMeshes[subMesh], item.instance, staticVertices);
        staticRuns.back().vertexCount = static_cast<uint32_t>(staticVertices.size()) - staticRuns.back().firstVertex;
        // The top byte of the packed colour is its alpha, so an outline that packs to zero does
        // not ask for the edge pass.
        staticOutlined = staticOutlined || (item.instance.outlineColor >> 24) != 0;
    }
    ++staticRevision;
}

void Renderer::EndFrame() {
    KORVEX_ASSERT(frameOpen, "Renderer::EndFrame without BeginFrame");
    frameOpen = false;

    order.clear();
    size_t total = 0;
    for (uint32_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i].instances.empty()) continue;
        order.push_back(i);
        total += buckets[i].instances.size();
    }
    // Key order puts batches of one kind side by side, which the merging step depends on.
    std::sort(order.begin(), order.end(),
              [&](uint32_t a, uint32_t b) { return buckets[a].key < buckets[b].key; });

    // Sized for every item; batches that AddBatch turns down use no slots, and the surplus is cut
    // off once the final count is known.
    instances.resize(total + seeThrough.size());
    batches.clear();
    uint32_t first = 0;
    for (uint32_t index : order) {
        Bucket& bucket = buckets[index];
        const auto count = static_cast<uint32_t>(bucket.instances.size());
        if (AddBatch(bucket.key, first, count, bucket.outlined)) {
            std::memcpy(instances.data() + first, bucket.instances.data(), count * sizeof(InstanceData));
            first += count;
        }
        // Also done when the batch was refused, or its items would return next frame. Clearing
        // keeps the capacity for reuse.
        bucket.instances.clear();
        bucket.outlined = false;
    }
    const uint32_t opaqueInstances = first;
    firstSeeThroughBatch = static_cast<uint32_t>(batches.size());
    first = BatchSeeThroughItems(first);

    // Has to follow the packing, since it reads the instances, and precede the commands, which
    // depend on the merged flags.
    MergeSmallBatches(firstSeeThroughBatch);
    UpdateStaticRuns();

    commands.clear();
    // Each command's index refers to the list of its pass: batches here, merged or static runs
    // below.
    for (uint32_t i = 0; i < firstSeeThroughBatch; ++i)
        if (!batches[i].merged) commands.push_back({DrawPass::Opaque, i});
    for (uint32_t i = 0; i < mergedRuns.size(); ++i) commands.push_back({DrawPass::Merged, i});
    for (uint32_t i = 0; i < staticRuns.size(); ++i) commands.push_back({DrawPass::Static, i});
    // After the opaque scene, so it shades only the pixels nothing covers.
    if (environment.sky) commands.push_back({DrawPass::Sky, 0});
    if (environment.outlinesEnabled) {
        for (uint32_t i = 0; i < firstSeeThroughBatch; ++i) pending.outlineBatches += batches[i].outlined ? 1 : 0;
        // A single edge pass serves the whole frame, whether one batch or many carry an outline.
        if (pending.outlineBatches > 0 || staticOutlined) commands.push_back({DrawPass::Edges, 0});
    }
    for (auto i = firstSeeThroughBatch; i < batches.size(); ++i) commands.push_back({DrawPass::Transparent, i});
    if (!trailVertices.empty()) commands.push_back({DrawPass::Trails, 0});
    if (!particles.empty()) commands.push_back({DrawPass::Particles, 0});

    pending.batches = static_cast<uint32_t>(batches.size());
    // Drops the unused tail, so the array ends with the last batched instance.
    instances.resize(first);
    pending.instances = first;
    pending.transparentInstances = first - opaqueInstances;
    pending.drawCalls = static_cast<uint32_t>(commands.size());
    pending.trailVertices = static_cast<uint32_t>(trailVertices.size());
    pending.particles = static_cast<uint32_t>(particles.size());
    pending.staticItems = static_cast<uint32_t>(builtStatic.size());
    // Static runs are drawn every frame, even when kept from an earlier one, so their triangles
    // are added each time.
    pending.triangles += staticVertices.size() / 3;
    stats = pending;

    if (backend) {
        RenderFrame frame;
        frame.camera = camera;
        frame.environment = &environment;
        frame.meshes = &meshes;
        frame.instances = instances;
        frame.batches = batches;
        frame.commands = commands;
        frame.mergedVertices = mergedVertices;
        frame.mergedRuns = mergedRuns;
        frame.staticVertices = staticVertices;
        frame.staticRuns = staticRuns;
        frame.staticRevision = staticRevision;
        frame.trailVertices = trailVertices;
        frame.particles = particles;
        backend->Execute(frame);
    }
}

}  // namespace korvex
