/*
 * Drives the renderer without a window or an engine and checks the lists it builds for a frame.
 * BeginFrame takes the camera, the Submit calls hand over items, trails and particles, and
 * EndFrame turns them into batches, instances and draw commands, so results are read after
 * EndFrame. One renderer lives through a whole case: its settings and static geometry carry over
 * from frame to frame, while the stats start anew. Small helpers supply the camera, the items and
 * the list of passes to compare.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/PackedColor.h"
#include "platform/render/Renderer.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

// A positive angle about x turns the +z view downward: from height 20 and 40 back, 25 degrees
// passes about 1.35 above the origin (20 - 40 * tan 25), so items near it are in view.
CameraView LookingAtTheOrigin() {
    CameraView camera;
    camera.position = {0, 20, -40};
    camera.rotation = glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0));
    return camera;
}

// Leaves kind and sub-mesh at their defaults, which the batches below show to be Lit and 0. The
// default colour is opaque white, so the item takes the opaque path.
DrawItem ItemAt(MeshId mesh, const glm::vec3& position, const glm::vec4& color = glm::vec4(1.0f)) {
    DrawItem item;
    item.mesh = mesh;
    item.model = glm::translate(glm::mat4(1.0f), position);
    item.colors.base = color;
    return item;
}

// Keeps the draw order, so tests can pin down which passes ran and when.
std::vector<DrawPass> Passes(const Renderer& renderer) {
    std::vector<DrawPass> passes;
    for (const DrawCommand& command : renderer.Commands()) passes.push_back(command.pass);
    return passes;
}

class RenderRenderer : public ::testing::Test {
protected:
    // The log is global and a test below counts its lines, so earlier output has to go.
    void SetUp() override { Log::Clear(); }
    // Declared before the renderer, which is constructed from it and goes on reading it, so the
    // library must also outlive it.
    MeshLibrary meshes;
    Renderer renderer{meshes};
    const MeshId box = MeshLibrary::Builtin(MeshKind::Box);
    const MeshId sphere = MeshLibrary::Builtin(MeshKind::Sphere);
};

TEST_F(RenderRenderer, FiveThousandItemsOfOneMeshAndKindWithTheirOwnColoursAreOneBatch) {
    Random::Seed(7);
    std::vector<uint32_t> colors;
    renderer.BeginFrame(LookingAtTheOrigin());
    for (int i = 0; i < 5000; ++i) {
        const glm::vec4 color(Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f),
                              1.0f);
        colors.push_back(PackColor(color));
        renderer.Submit(ItemAt(box, {(i % 100) * 0.3f - 15.0f, 0, (i / 100) * 0.3f}, color));
    }
    renderer.EndFrame();

    EXPECT_TRUE(renderer.IsHeadless());
    EXPECT_EQ(renderer.Stats().batches, 1u);
    EXPECT_EQ(renderer.Stats().instances, 5000u);
    EXPECT_EQ(renderer.Stats().culled, 0u);
    // The batch is too big to merge, so it draws as Opaque; the sky follows the opaque items and
    // the edges come last.
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Opaque, DrawPass::Sky, DrawPass::Edges));
    EXPECT_EQ(renderer.Stats().drawCalls, 3u);
    // A box is 6 faces of 2 triangles; sky and edges add nothing to this count.
    EXPECT_EQ(renderer.Stats().triangles, 5000u * 12u);
    // Each instance keeps its own colour, in submission order.
    ASSERT_EQ(renderer.Instances().size(), 5000u);
    for (size_t i = 0; i < colors.size(); ++i) ASSERT_EQ(renderer.Instances()[i].baseColor, colors[i]) << i;
}

TEST_F(RenderRenderer, BatchesSplitByMeshSubMeshAndShaderKindButNotByColour) {
    MeshBuilder builder;
    builder.Box({1, 1, 1}).BeginSubMesh().Sphere(0.5f);
    const MeshId twoPart = meshes.Register("TwoPart", builder.Build());
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(sphere, {0, 0, 0}, {1, 0, 0, 1}));
    renderer.Submit(ItemAt(box, {1, 0, 0}, {0, 1, 0, 1}));
    renderer.Submit(ItemAt(sphere, {2, 0, 0}, {0, 0, 1, 1}));
    DrawItem unlit = ItemAt(box, {3, 0, 0});
    unlit.kind = ShaderKind::Unlit;
    renderer.Submit(unlit);
    DrawItem second = ItemAt(twoPart, {4, 0, 0});
    renderer.Submit(second);
    second.subMesh = 1;
    renderer.Submit(second);
    renderer.EndFrame();

    // Six items make five batches, as the two spheres share one despite their colours. Batches
    // sort by kind before mesh and sub-mesh, which puts the unlit box last though the lit box is
    // first.
    ASSERT_EQ(renderer.Stats().batches, 5u);
    const auto batches = renderer.Batches();
    EXPECT_EQ(batches[0].mesh, box);
    EXPECT_EQ(batches[1].mesh, sphere);
    EXPECT_EQ(batches[1].instanceCount, 2u);
    EXPECT_EQ(batches[2].mesh, twoPart);
    EXPECT_EQ(batches[2].subMesh, 0u);
    EXPECT_EQ(batches[3].subMesh, 1u);
    EXPECT_EQ(batches[4].kind, ShaderKind::Unlit);
    // Instance ranges tile the instance list without gaps.
    uint32_t next = 0;
    for (const Batch& batch : batches) {
        EXPECT_EQ(batch.firstInstance, next);
        next += batch.instanceCount;
    }
    EXPECT_EQ(next, 6u);
}

TEST_F(RenderRenderer, OutlinesOfEveryBatchCostOneEdgeDrawAndNoneWhenNothingShowsOne) {
    renderer.BeginFrame(LookingAtTheOrigin());
    DrawItem plain = ItemAt(box, {0, 0, 0});
    // Zero alpha means no outline, so the edge pass has nothing to do and is left out.
    plain.colors.outline.a = 0.0f;
    renderer.Submit(plain);
    renderer.EndFrame();
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Merged, DrawPass::Sky));

    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(plain);
    renderer.Submit(ItemAt(sphere, {0, 0, 0}));
    renderer.Submit(ItemAt(MeshLibrary::Builtin(MeshKind::Cone), {0, 0, 0}));
    renderer.EndFrame();
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Merged, DrawPass::Sky, DrawPass::Edges));
    // Sphere and cone have outlines, the plain box doesn't, and one Edges pass serves both.
    EXPECT_EQ(renderer.Stats().outlineBatches, 2u);

    renderer.Environment().outlinesEnabled = false;
    renderer.Environment().sky = nullptr;
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(sphere, {0, 0, 0}));
    renderer.EndFrame();
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Merged));
}

TEST_F(RenderRenderer, StaticSceneryIsOneDrawKeptAcrossFramesAndBuiltAgainWhenAnItemGoesOrRepaints) {
    // Static items are submitted again each frame like the others; leaving one out is how it gets
    // removed.
    auto frame = [&](bool withSecond, const glm::vec4& firstColor) {
        renderer.BeginFrame(LookingAtTheOrigin());
        for (int i = 0; i < 300; ++i) {  // a fence too big for the per-frame merge
            const glm::vec3 at(i * 0.05f - 7.0f, i == 1 ? 5.0f : 0.0f, 0);  // the second stands apart
            DrawItem panel = ItemAt(sphere, at, i == 0 ? firstColor : glm::vec4(1.0f));
            panel.staticGeometry = true;
            if (i != 1 || withSecond) renderer.Submit(panel);
        }
        renderer.EndFrame();
    };
    const glm::vec4 white(1.0f);
    frame(true, white);
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Static, DrawPass::Sky, DrawPass::Edges));
    EXPECT_EQ(renderer.Stats().staticItems, 300u);
    const size_t perItem = renderer.StaticVertices().size() / 300;
    const uint64_t built = renderer.StaticRevision();
    frame(true, white);
    EXPECT_EQ(renderer.StaticRevision(), built);  // nothing changed: nothing built or uploaded again

    // A smashed panel is no longer submitted: it leaves the picture.
    frame(false, white);
    // One rebuild per change: the revision rises by one and the vertices of 299 items remain.
    EXPECT_EQ(renderer.StaticRevision(), built + 1);
    ASSERT_EQ(renderer.StaticVertices().size(), 299 * perItem);
    // Only the second panel stood at y = 5; the others lie round 0, so a vertex at 2 or higher
    // would be left over from it.
    for (const MergedVertex& v : renderer.StaticVertices()) ASSERT_LT(v.position.y, 2.0f);

    // A new colour on one item paints its vertices.
    frame(false, {0, 1, 0, 1});
    EXPECT_EQ(renderer.StaticRevision(), built + 2);
    EXPECT_EQ(renderer.StaticVertices()[0].color, PackColor({0, 1, 0, 1}));
}

TEST_F(RenderRenderer, SmallOpaqueBatchesShareOneMergedDrawPerKindPlacedAndPaintedLikeTheirInstances) {
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(box, {2, 0, 0}, {1, 0, 0, 1}));
    renderer.Submit(ItemAt(sphere, {-2, 0, 0}, {0, 0, 1, 1}));
    DrawItem unlit = ItemAt(box, {0, 3, 0}, {0, 1, 0, 1});
    unlit.kind = ShaderKind::Unlit;
    renderer.Submit(unlit);
    for (int i = 0; i < 400; ++i) renderer.Submit(ItemAt(sphere, {i * 0.05f - 10.0f, -3, 0}));  // a crowd
    renderer.EndFrame();

    EXPECT_EQ(renderer.Stats().mergedBatches, 2u);  // the lit box, the unlit box
    const auto runs = renderer.MergedRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].kind, ShaderKind::Lit);
    EXPECT_EQ(runs[0].vertexCount, 36u);
    EXPECT_EQ(runs[1].kind, ShaderKind::Unlit);
    EXPECT_EQ(renderer.Stats().drawCalls, 1u + 1u + 2u + 1u);  // sky, the spheres, two runs, edges
    // The lit box's corners sit round its position, red, with the outline colour of its instance.
    for (uint32_t i = 0; i < runs[0].vertexCount; ++i) {
        const MergedVertex& v = renderer.MergedVertices()[runs[0].firstVertex + i];
        // Corners lie half a unit either side of x = 2, at 1.5 or 2.5.
        EXPECT_NEAR(std::abs(v.position.x - 2.0f), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
        EXPECT_EQ(v.color, PackColor({1, 0, 0, 1}));
        EXPECT_EQ(v.outlineColor, PackColor({0, 0, 0, 1}));
    }
    // The lone sphere joins the crowd's batch, which is too big to merge.
    const auto batches = renderer.Batches();
    // Lit box, lit spheres, unlit box: merged batches stay in this list, and the 1 + 400 spheres
    // share one entry.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[1].mesh, sphere);
    EXPECT_FALSE(batches[1].merged);
    EXPECT_EQ(batches[1].instanceCount, 401u);
}

TEST_F(RenderRenderer, AMeshWithAFarStandInDrawsItBeyondItsDistanceFromTheCamera) {
    meshes.SetFarDetail(sphere, box, 50.0f);  // the camera stands at z = -40
    renderer.BeginFrame(LookingAtTheOrigin());
    // Counting the camera's height of 20 as well, the distances are about 44.7 and 63.2, still on
    // either side of 50.
    renderer.Submit(ItemAt(sphere, {0, 0, 0}));     // 40 m away
    renderer.Submit(ItemAt(sphere, {0, 0, 20}));    // 60 m away
    renderer.Submit(ItemAt(sphere, {1, 0, 20}));
    renderer.EndFrame();
    std::vector<std::pair<MeshId, uint32_t>> drawn;
    for (const Batch& batch : renderer.Batches()) drawn.emplace_back(batch.mesh, batch.instanceCount);
    EXPECT_THAT(drawn, ElementsAre(std::pair(box, 2u), std::pair(sphere, 1u)));

    meshes.SetFarDetail(sphere, kNoMesh, 0.0f);
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(sphere, {0, 0, 20}));
    renderer.EndFrame();
    ASSERT_EQ(renderer.Batches().size(), 1u);
    EXPECT_EQ(renderer.Batches()[0].mesh, sphere);
}

// Camera at z = -40: larger z is farther.
TEST_F(RenderRenderer, SeeThroughItemsDrawAfterTheOpaqueOnesFarthestFirstWithoutOutline) {
    renderer.BeginFrame(LookingAtTheOrigin());
    // Base alpha picks the path: between 0 and 1 goes to the see-through pass, 0 is dropped, 1
    // stays opaque.
    renderer.Submit(ItemAt(box, {0, 0, -10}, {1, 0, 0, 0.5f}));   // near, see-through
    renderer.Submit(ItemAt(box, {0, 0, 0}));                      // opaque
    renderer.Submit(ItemAt(sphere, {0, 0, 20}, {0, 1, 0, 0.3f})); // far, see-through
    renderer.Submit(ItemAt(sphere, {1, 0, 10}, {0, 0, 1, 0.4f})); // middle, see-through
    renderer.Submit(ItemAt(sphere, {2, 0, 10}, {0, 0, 1, 0.0f})); // fully faded: not drawn
    renderer.EndFrame();

    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Merged, DrawPass::Sky, DrawPass::Edges,
                                              DrawPass::Transparent, DrawPass::Transparent));
    EXPECT_EQ(renderer.Stats().instances, 4u);
    EXPECT_EQ(renderer.Stats().transparentInstances, 3u);
    const auto batches = renderer.Batches();
    ASSERT_EQ(batches.size(), 3u);
    // The two spheres are neighbours in the far-to-near order, so they share one draw; the near box
    // comes last.
    EXPECT_EQ(batches[1].mesh, sphere);
    EXPECT_EQ(batches[1].instanceCount, 2u);
    EXPECT_FALSE(batches[1].outlined);
    EXPECT_EQ(batches[2].mesh, box);
    const auto instances = renderer.Instances();
    ASSERT_EQ(instances.size(), 4u);
    // Instance 0 is the opaque box; the rest run by z = 20, 10, -10, whatever the order of
    // submission.
    EXPECT_EQ(instances[1].baseColor, PackColor({0, 1, 0, 0.3f}));
    EXPECT_EQ(instances[2].baseColor, PackColor({0, 0, 1, 0.4f}));
    EXPECT_EQ(instances[3].baseColor, PackColor({1, 0, 0, 0.5f}));
}

TEST_F(RenderRenderer, SeeThroughItemsOfOneMeshSplitWhereAnotherMeshLiesBetweenThem) {
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(box, {0, 0, 20}, {1, 1, 1, 0.5f}));
    renderer.Submit(ItemAt(sphere, {0, 0, 10}, {1, 1, 1, 0.5f}));
    renderer.Submit(ItemAt(box, {0, 0, 0}, {1, 1, 1, 0.5f}));
    renderer.EndFrame();
    const auto batches = renderer.Batches();
    // Joining the two boxes would save a draw but paint one of them out of order against the
    // sphere between them.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].mesh, box);
    EXPECT_EQ(batches[1].mesh, sphere);
    EXPECT_EQ(batches[2].mesh, box);
    EXPECT_EQ(glm::vec3(renderer.Instances()[2].model[3]), glm::vec3(0, 0, 0));
}

TEST_F(RenderRenderer, ItemsOutsideTheViewAreCulledUnlessCullingIsOff) {
    for (bool culling : {true, false}) {
        renderer.SetCulling(culling);
        renderer.BeginFrame(LookingAtTheOrigin());
        renderer.Submit(ItemAt(box, {0, 0, 0}));
        renderer.Submit(ItemAt(box, {0, 0, -100}));  // behind the camera
        renderer.EndFrame();
        EXPECT_EQ(renderer.Stats().instances, culling ? 1u : 2u);
        EXPECT_EQ(renderer.Stats().culled, culling ? 1u : 0u);
    }
}

TEST_F(RenderRenderer, ABigScaledItemNearTheEdgeIsNotCulled) {
    renderer.BeginFrame(LookingAtTheOrigin());
    DrawItem wall = ItemAt(box, {80, 0, 0});
    // Scale applies before the move, so the box spans x = 30 to 130 round its centre at 80.
    // Culling has to use that extent; with the unit size, the end that reaches toward the view
    // would be missed.
    wall.model = glm::scale(wall.model, glm::vec3(100.0f, 1.0f, 1.0f));
    renderer.Submit(wall);
    renderer.EndFrame();
    EXPECT_EQ(renderer.Stats().instances, 1u);
}

TEST_F(RenderRenderer, AnUnknownMeshOrSubMeshIsSkippedWithOneLogLineEach) {
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame(LookingAtTheOrigin());
        renderer.Submit(ItemAt(12345, {0, 0, 0}));
        renderer.Submit(ItemAt(kNoMesh, {0, 0, 0}));
        DrawItem past = ItemAt(box, {0, 0, 0});
        past.subMesh = 3;
        renderer.Submit(past);
        renderer.Submit(ItemAt(box, {0, 0, 0}));
        renderer.EndFrame();
    }
    // Stats start afresh each frame, so 3 is the last frame's count, not 9; the log remembers
    // across frames and reports each bad id once.
    EXPECT_EQ(renderer.Stats().skipped, 3u);
    EXPECT_EQ(renderer.Stats().instances, 1u);
    EXPECT_EQ(Log::Count("unknown mesh id 12345"), 1);
    EXPECT_EQ(Log::Count("unknown mesh id 0"), 1);
    EXPECT_EQ(Log::Count("sub-mesh 3 of mesh \"Box\""), 1);
}

TEST_F(RenderRenderer, AMeshClearedAfterSubmissionIsDroppedAtTheEndOfTheFrame) {
    MeshBuilder builder;
    const MeshId prop = meshes.Register("Prop", builder.Box({1, 1, 1}).Build());
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.Submit(ItemAt(prop, {0, 0, 0}));
    renderer.Submit(ItemAt(box, {0, 0, 0}));
    // The mesh disappears between Submit and EndFrame, so EndFrame has to look it up again instead
    // of relying on the check at submission. Built-in meshes survive the clearing.
    meshes.ClearRegistered();
    renderer.EndFrame();
    EXPECT_EQ(renderer.Stats().batches, 1u);
    EXPECT_EQ(renderer.Stats().instances, 1u);
    EXPECT_EQ(renderer.Stats().skipped, 1u);
}

TEST_F(RenderRenderer, EveryTrailAndEveryParticleShareOneDrawEach) {
    const std::vector<TrailPoint> points = {{{0, 1, 0}, 0.0f}, {{0, 1, 1}, 0.5f}, {{0, 1, 2}, 1.0f}};
    renderer.Environment().sky = nullptr;
    renderer.BeginFrame(LookingAtTheOrigin());
    for (int i = 0; i < 4; ++i) {
        TrailStrip trail;
        trail.points = points;
        renderer.SubmitTrail(trail);
    }
    for (int i = 0; i < 200; ++i) renderer.SubmitParticle({{i * 0.01f, 1, 0}, 0.2f, 0.0f, glm::vec4(1.0f)});
    renderer.SubmitParticle({{0, 1, 0}, 0.2f, 0.0f, glm::vec4(1, 1, 1, 0)});  // invisible
    renderer.EndFrame();
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Trails, DrawPass::Particles));
    EXPECT_EQ(renderer.Stats().trailVertices, 4u * 2u * 6u);  // two segments of two triangles each
    EXPECT_EQ(renderer.Stats().particles, 200u);
}

TEST_F(RenderRenderer, ATrailNarrowsAndFadesWithAge) {
    // The second value is the age, 0 for the newest point and 1 for the oldest; width and colour
    // run from their start to their end values by it.
    const std::vector<TrailPoint> points = {{{0, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}};
    TrailStrip trail;
    trail.points = points;
    trail.startWidth = 2.0f;
    trail.endWidth = 0.0f;
    trail.startColor = {1, 1, 1, 1};
    trail.endColor = {1, 1, 1, 0};
    CameraView above;
    // Looks straight down on a trail along z, so the ribbon has to spread along x to face it.
    above.position = {0, 10, 0.5f};
    above.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    renderer.BeginFrame(above);
    renderer.SubmitTrail(trail);
    renderer.EndFrame();
    // One segment: left and right of the newest point, then of the oldest.
    const auto v = renderer.TrailVertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 2.0f, 1e-4f);
    // v[2] and v[5] are the two sides at the oldest point, where the width has shrunk to 0.
    EXPECT_NEAR(glm::distance(v[2].position, v[5].position), 0.0f, 1e-4f);
    // The ribbon lies across the trail, flat toward a camera straight above.
    EXPECT_NEAR(std::abs(v[1].position.x - v[0].position.x), 2.0f, 1e-4f);
    // The top byte of a packed colour is alpha: opaque at the new end, clear at the old.
    EXPECT_EQ(v[0].color >> 24, 255u);
    EXPECT_EQ(v[2].color >> 24, 0u);
}

TEST_F(RenderRenderer, AnEmptyFrameDrawsOnlyTheSky) {
    renderer.BeginFrame(LookingAtTheOrigin());
    renderer.EndFrame();
    // There is no edge pass without an outlined batch, even though outlines are switched on.
    EXPECT_THAT(Passes(renderer), ElementsAre(DrawPass::Sky));
    EXPECT_EQ(renderer.Stats().batches, 0u);
}

}  // namespace
}  // namespace korvex::test
