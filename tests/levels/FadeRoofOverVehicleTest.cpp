#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "StandInVehicle.h"
#include "levels/FadeRoofOverVehicle.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace korvex::test {
namespace {

class RoofFade : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vehicle.emplace();
        shared = Material::Make(ShaderKind::Lit, "Roof Paint");
        GameObject* object = GameObject::Create("Canopy Roof");
        object->transform.SetPosition({10.0f, 0.0f, 20.0f});
        object->transform.SetRotation(Transform::Euler({0.0f, 90.0f, 0.0f}));  // local X along world -Z
        roof = object->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Box), shared);
        fade = object->AddComponent<FadeRoofOverVehicle>();
        fade->halfFootprint = {7.0f, 4.5f};
        fade->underside = 4.6f;
        fade->fadedAlpha = 0.3f;
        fade->fadeSpeed = 3.0f;
    }
    float Alpha() { return roof->HasOwnMaterial(0) ? roof->Material().Color().a : shared->Color().a; }

    MaterialPtr shared;
    MeshRenderer* roof = nullptr;
    FadeRoofOverVehicle* fade = nullptr;
    std::optional<StandInVehicle> vehicle;  // made after the engine reset, which would destroy it
};

TEST_F(RoofFade, TheRoofFadesWhileTheVehicleIsUnderItAndComesBackOnceItLeaves) {
    vehicle->MoveTo({40.0f, 0.0f, 20.0f});
    Frames(30);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(roof->HasOwnMaterial(0));  // a roof nobody drove under keeps the shared paint

    // 6 m along world -Z is 6 m along the roof's X: under it.
    vehicle->MoveTo({10.0f, 0.5f, 14.0f});
    Frames(6);  // 0.1 s: partly faded
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.3f);
    Frames(30);
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);
    EXPECT_EQ(shared->Color().a, 1.0f);  // other roofs of the same paint stay opaque

    vehicle->MoveTo({10.0f, 0.5f, 30.0f});
    Frames(60);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(RoofFade, OnlyTheSpaceBelowTheRoofWithinItsFootprintCountsAsUnder) {
    struct Case {
        glm::vec3 local;
        bool under;
    };
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{6.9f, 1, 4.4f}, true}, Case{{7.1f, 1, 0}, false},
                          Case{{0, 1, -4.6f}, false}, Case{{0, 4.7f, 0}, false}, Case{{-6, 4.5f, -4}, true}})
        EXPECT_EQ(fade->Covers(c.local), c.under) << c.local.x << "," << c.local.y << "," << c.local.z;
}

TEST_F(RoofFade, WithoutAVehicleTheRoofStaysOpaque) {
    KorvexController::instance = nullptr;
    Frames(30);
    EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace korvex::test
