/*
 * Builds shapes with MeshBuilder and checks the geometry itself, then stores meshes in a
 * MeshLibrary and checks how ids, names and revisions behave. Meshes are plain vertex lists in
 * which every three vertices form a triangle, so the helpers walk them in steps of three without
 * an index buffer. One parameterized test holds the closed shapes to the same rules: no open
 * edges, positive volume and flat unit normals. The other tests rely on vertices keeping the order
 * in which parts were added.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/PackedColor.h"

namespace korvex::test {
namespace {

using Key = std::tuple<long, long, long>;

// Snaps a position to a grid of 0.0001, so corners that differ only by float rounding get the same
// key: 0.50003 and 0.5 both give 5000. Two close points on either side of a rounding boundary
// still get different keys.
Key Weld(const glm::vec3& p) {
    constexpr float grid = 1e-4f;
    return {std::lround(p.x / grid), std::lround(p.y / grid), std::lround(p.z / grid)};
}

// Directed edges that have no opposite edge: 0 for a closed, consistently wound surface.
int OpenEdges(const MeshData& mesh) {
    // Each directed edge either cancels a waiting opposite edge or waits itself. Neighbours with
    // matching winding run their shared edge in opposite directions and cancel; a hole or a
    // flipped triangle leaves counts behind. A triangle with two corners welded together adds an
    // edge from a point to itself, which stays open unless another such edge at that point cancels
    // it.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Key a = Weld(mesh.vertices[i + k].position);
            const Key b = Weld(mesh.vertices[i + (k + 1) % 3].position);
            auto reverse = edges.find({b, a});
            // Cancelled edges stay in the map with count 0, so finding one is not enough; without
            // the count check it would drop to -1 and hide an open edge in the sum.
            if (reverse != edges.end() && reverse->second > 0) {
                --reverse->second;
            } else {
                ++edges[{a, b}];
            }
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) open += count;
    return open;
}

// Positive when triangles wind with their normals outward.
float SignedVolume(const MeshData& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // surface the parts outside the shape cancel, so the origin need not lie inside it. Inward
    // winding flips the sign.
    float volume = 0.0f;
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        volume += glm::dot(mesh.vertices[i].position,
                           glm::cross(mesh.vertices[i + 1].position, mesh.vertices[i + 2].position)) /
                  6.0f;
    }
    return volume;
}

struct ClosedShape {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    float expectedVolume;  // analytic, for shapes where it is simple; 0 to skip
    // Absolute, and read only when expectedVolume is above 0.
    float volumeTolerance;
};

class ClosedShapes : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(ClosedShapes, AreWatertightWoundOutwardWithUnitNormals) {
    MeshBuilder builder;
    GetParam().build(builder);
    const MeshData mesh = builder.Build();
    // An empty mesh would also report 0 open edges.
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(OpenEdges(mesh), 0);
    const float volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0.0f);
    if (GetParam().expectedVolume > 0.0f) {
        EXPECT_NEAR(volume, GetParam().expectedVolume, GetParam().volumeTolerance);
    }
    // The length is checked on the first corner only; the equality checks carry it over to the
    // other two.
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const MeshVertex& v = mesh.vertices[i];
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // Flat shading: the three corners of a face share its normal.
        EXPECT_EQ(v.normal, mesh.vertices[i + 1].normal);
        EXPECT_EQ(v.normal, mesh.vertices[i + 2].normal);
    }
}

const float kPi = 3.14159265f;

// Curved shapes are made of flat facets, so their volumes only approach the analytic ones: a
// 64-sided prism inscribed in the cylinder's circle holds about 1.568 against 1.571, well within
// 0.01. The last argument names each case after its shape, so names must be unique and valid in a
// gtest name.
INSTANTIATE_TEST_SUITE_P(
    RenderMeshBuilder, ClosedShapes,
    ::testing::Values(
        ClosedShape{"Box",
                    [](MeshBuilder& b) {
                        b.Box({2, 3, 4});
                    },
                    24.0f, 1e-3f},
        ClosedShape{"RoundedBox",
                    [](MeshBuilder& b) {
                        b.RoundedBox({1, 1, 1}, 0.2f, 3);
                    },
                    0.0f, 0.0f},
        ClosedShape{"RoundedBoxFullyRound",
                    [](MeshBuilder& b) {
                        // The radius of 5 is larger than every half side (0.5, 1 and 0.5), yet the
                        // result must still be closed and wound outward.
                        b.RoundedBox({1, 2, 1}, 5.0f, 2);
                    },
                    0.0f, 0.0f},
        ClosedShape{"Cylinder", [](MeshBuilder& b) { b.Cylinder(0.5f, 2.0f, 64); }, kPi * 0.25f * 2.0f,
                    0.01f},
        ClosedShape{"Sphere", [](MeshBuilder& b) { b.Sphere(1.0f, 48, 32); }, 4.0f / 3.0f * kPi, 0.05f},
        ClosedShape{"Capsule", [](MeshBuilder& b) { b.Capsule(0.5f, 2.0f, 12, 3); }, 0.0f, 0.0f},
        ClosedShape{"Cone", [](MeshBuilder& b) { b.Cone(1.0f, 3.0f, 64); }, kPi / 3.0f * 3.0f, 0.01f},
        ClosedShape{"SawBlade", [](MeshBuilder& b) { b.SawBlade(0.5f, 0.05f, 16, 0.1f); }, 0.0f, 0.0f},
        ClosedShape{"Bill",
                    [](MeshBuilder& b) {
                        // Width times height times thickness: 0.5 * 1 * 0.02 = 0.01.
                        b.Bill({0.5f, 1.0f}, 0.02f);
                    },
                    0.01f, 1e-5f},
        ClosedShape{"MirroredPart",
                    [](MeshBuilder& b) {
                        // A scale of -1 on one axis reverses winding. Unless the builder turns the
                        // triangles back, the signed volume comes out negative.
                        b.Cone(0.5f, 1.0f, 8, MeshPart::At({1, 0, 0}, {}, {-1, 1, 1}));
                    },
                    0.0f, 0.0f},
        ClosedShape{"AppendedRotatedSphere",
                    [](MeshBuilder& b) {
                        // Rotation with uneven scale changes the length of normals, so the
                        // unit-normal check fails if Append does not normalize them again.
                        MeshBuilder inner;
                        const MeshData sphere = inner.Sphere(0.5f).Build();
                        b.Append(sphere, MeshPart::At({0, 2, 0}, {30, 45, 0}, {1, 2, 1}));
                    },
                    0.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST(RenderMeshBuilder, AClosedBoxHasTwelveTrianglesWithinItsBounds) {
    MeshBuilder builder;
    const MeshData box = builder.Box({2, 1, 4}).Build();
    EXPECT_EQ(box.TriangleCount(), 12u);
    // Box takes full side lengths and centres them on the origin, so 2, 1 and 4 become 1, 0.5 and
    // 2 on either side. These values are exact in float, which allows plain equality.
    EXPECT_EQ(box.boundsMin, glm::vec3(-1, -0.5f, -2));
    EXPECT_EQ(box.boundsMax, glm::vec3(1, 0.5f, 2));
}

TEST(RenderMeshBuilder, APlaneFacesUp) {
    MeshBuilder builder;
    const MeshData plane = builder.Plane({2, 3}).Build();
    ASSERT_EQ(plane.TriangleCount(), 2u);
    for (const MeshVertex& v : plane.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
}

TEST(RenderMeshBuilder, PartsKeepTheirColourTintAndSwingInOneMesh) {
    MeshBuilder builder;
    // Colour and swing are stored per vertex, so differing parts can share one sub-mesh. The box
    // comes first and the capsule last, which is why front() and back() reach them below.
    builder.Box({1, 1, 1}, MeshPart::At({0, 1, 0}).Color({0.2f, 0.8f, 0.2f}));
    builder.Sphere(0.3f, 8, 4, MeshPart::At({0, 2, 0}).Color({0, 0, 0}, 0.0f));
    builder.Capsule(0.1f, 0.8f, 6, 2, MeshPart::At({0.3f, 0.4f, 0}).Swing(0.5f, 0.8f));
    const MeshData model = builder.Build();
    ASSERT_EQ(model.subMeshes.size(), 1u);
    EXPECT_EQ(model.subMeshes[0].vertexCount, model.vertices.size());
    const MeshVertex& first = model.vertices.front();
    EXPECT_EQ(first.color, PackColor({0.2f, 0.8f, 0.2f, 1.0f}));
    EXPECT_EQ(model.vertices[36].color, PackColor({0, 0, 0, 0}));  // after the box's 36 corners
    EXPECT_EQ(model.vertices.back().swingAngle, 0.5f);
    EXPECT_EQ(model.vertices.back().swingPivotY, 0.8f);
    EXPECT_EQ(first.swingAngle, 0.0f);
}

TEST(RenderMeshBuilder, SubMeshesSplitTheTrianglesInOrder) {
    MeshBuilder builder;
    // The box needs no BeginSubMesh before it. The second BeginSubMesh follows the first with no
    // triangles between them.
    builder.Box({1, 1, 1}).BeginSubMesh().BeginSubMesh().Cone(0.5f, 1.0f, 6);
    const MeshData mesh = builder.Build();
    ASSERT_EQ(mesh.subMeshes.size(), 2u);  // an empty run makes no sub-mesh
    EXPECT_EQ(mesh.subMeshes[0].firstVertex, 0u);
    EXPECT_EQ(mesh.subMeshes[0].vertexCount, 36u);
    EXPECT_EQ(mesh.subMeshes[1].firstVertex, 36u);
    EXPECT_EQ(mesh.subMeshes[1].firstVertex + mesh.subMeshes[1].vertexCount, mesh.vertices.size());
}

TEST(RenderMeshBuilder, BuildingLeavesTheBuilderEmpty) {
    MeshBuilder builder;
    builder.Box({1, 1, 1});
    // The result is dropped on purpose; the call is there to empty the builder.
    builder.Build();
    const MeshData next = builder.Build();
    EXPECT_TRUE(next.vertices.empty());
    // A mesh with no triangles still carries one sub-mesh, of zero vertices, although empty runs
    // between parts are left out.
    ASSERT_EQ(next.subMeshes.size(), 1u);
    EXPECT_EQ(next.subMeshes[0].vertexCount, 0u);
}

TEST(RenderMeshLibrary, BuiltinShapesAnswerToTheirKindAndName) {
    MeshLibrary library;
    // Built-in ids are the MeshKind values themselves, from 1 up to but not including Count.
    for (MeshId id = 1; id < static_cast<MeshId>(MeshKind::Count); ++id) {
        ASSERT_NE(library.Get(id), nullptr);
        EXPECT_GT(library.Get(id)->TriangleCount(), 0u);
        EXPECT_EQ(library.Find(library.NameOf(id)), id);
    }
    EXPECT_EQ(library.Find("Box"), MeshLibrary::Builtin(MeshKind::Box));
    EXPECT_EQ(library.Get(MeshLibrary::Builtin(MeshKind::Box))->TriangleCount(), 12u);
    EXPECT_EQ(library.Get(kNoMesh), nullptr);
    EXPECT_EQ(library.Get(999), nullptr);
    EXPECT_EQ(library.Find("Nothing"), kNoMesh);
}

TEST(RenderMeshLibrary, ReRegisteringANameKeepsItsIdAndChangesTheRevision) {
    MeshLibrary library;
    MeshBuilder builder;
    const MeshId zombie = library.Register("Zombie", builder.Box({1, 2, 1}).Build());
    const uint32_t revision = library.Revision(zombie);
    // The builder can be reused here because the earlier Build emptied it; otherwise this mesh
    // would contain the box too.
    EXPECT_EQ(library.Register("Zombie", builder.Sphere(1.0f).Build()), zombie);
    EXPECT_NE(library.Revision(zombie), revision);
    // The box had 12 triangles, so more than 12 shows that the id now leads to the sphere.
    EXPECT_GT(library.Get(zombie)->TriangleCount(), 12u);
}

TEST(RenderMeshLibrary, ClearingRegisteredModelsKeepsTheBuiltinsAndNeverRepeatsARevision) {
    MeshLibrary library;
    MeshBuilder builder;
    const MeshId car = library.Register("Car", builder.Box({2, 1, 4}).Build());
    // Read before clearing, because the id will belong to another model afterwards.
    const uint32_t carRevision = library.Revision(car);
    library.ClearRegistered();
    EXPECT_EQ(library.Find("Car"), kNoMesh);
    EXPECT_EQ(library.Get(car), nullptr);
    EXPECT_NE(library.Find("SawBlade"), kNoMesh);
    const MeshId bike = library.Register("Bike", builder.Box({1, 1, 2}).Build());
    EXPECT_EQ(bike, car);                            // the id is reused...
    EXPECT_NE(library.Revision(bike), carRevision);  // ...but a GPU copy of the car is not mistaken for it
}

}  // namespace
}  // namespace korvex::test
