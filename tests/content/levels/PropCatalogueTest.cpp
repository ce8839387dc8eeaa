#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "EngineFixture.h"
#include "content/levels/LevelProps.h"
#include "platform/render/Graphics.h"

namespace korvex::test {
namespace {

// The height band a car meets: steps and slabs lower than this are driven over, roof eaves higher
// than this pass above it.
constexpr float kKerbHeight = 0.15f;
constexpr float kCarRoofHeight = 1.8f;

struct Footprint {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    void Add(const glm::vec2& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

Footprint MeshFootprint(MeshId mesh) {
    Footprint footprint;
    for (const MeshVertex& vertex : Graphics::Get().Meshes().Get(mesh)->vertices)
        if (vertex.position.y > kKerbHeight && vertex.position.y < kCarRoofHeight)
            footprint.Add({vertex.position.x, vertex.position.z});
    return footprint;
}

Footprint SolidFootprint(const PropShape& shape) {
    Footprint footprint;
    for (const PropSolid& solid : shape.solids) {
        const glm::vec2 centre{solid.center.x, solid.center.z}, half{solid.size.x * 0.5f, solid.size.z * 0.5f};
        footprint.Add(centre - half);
        footprint.Add(centre + half);
    }
    return footprint;
}

// What the vehicle bumps into is what it sees: a solid prop's box reaches the edges of its mesh on
// the ground, neither short of them (the car drives into the picture) nor far past them (it stops
// in thin air). Checked on the rounded props, whose meshes have vertices all round their sides.
class PropSolids : public EngineFixture {};

TEST_F(PropSolids, SolidPropsCollideWhereTheirMeshesAre) {
    const PropCatalogue catalogue;
    constexpr float kTolerance = 0.3f;  // metres either way
    for (PropKind kind : {PropKind::Rock, PropKind::Barrel, PropKind::HayBale}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const PropShape& shape = catalogue.Shape(kind);
        ASSERT_FALSE(shape.solids.empty());
        const Footprint mesh = MeshFootprint(shape.mesh), solid = SolidFootprint(shape);
        EXPECT_NEAR(solid.min.x, mesh.min.x, kTolerance);
        EXPECT_NEAR(solid.max.x, mesh.max.x, kTolerance);
        EXPECT_NEAR(solid.min.y, mesh.min.y, kTolerance) << "z";
        EXPECT_NEAR(solid.max.y, mesh.max.y, kTolerance) << "z";
    }
}

}  // namespace
}  // namespace korvex::test
