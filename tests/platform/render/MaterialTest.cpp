/*
 * Checks how Material stores named properties and which of them end up in the per-instance colours
 * used for drawing. Setting a property or changing the shader kind has to show in Instance()
 * straight away, and the kind decides which properties feed its base and fog colours.
 */
#include <gmock/gmock.h>

#include "platform/render/Material.h"

namespace korvex::test {
namespace {

// Known names have defaults of their own, such as white for the base colour and 1 for exposure,
// while unknown names read as zero. Reading does not create the property, so HasProperty stays
// false afterwards.
TEST(RenderMaterial, UnsetPropertiesReadAsTheirDefaults) {
    const Material material;
    EXPECT_EQ(material.GetColor(MaterialProperty::BaseColor), glm::vec4(1.0f));
    EXPECT_EQ(material.GetColor(MaterialProperty::OutlineColor), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(material.GetColor("_Anything"), glm::vec4(0.0f));
    EXPECT_EQ(material.GetFloat("_Anything"), 0.0f);
    EXPECT_EQ(material.GetFloat(MaterialProperty::Exposure), 1.0f);
    EXPECT_FALSE(material.HasProperty(MaterialProperty::BaseColor));
}

TEST(RenderMaterial, NamedColoursReachTheInstanceColours) {
    Material material;
    material.SetColor(MaterialProperty::BaseColor, {0.2f, 0.6f, 0.3f, 1});
    material.SetColor(MaterialProperty::OutlineColor, {1, 1, 0, 1});
    material.SetColor(MaterialProperty::VerticalFogColor, {0.5f, 0.5f, 0.9f, 0.4f});
    EXPECT_EQ(material.Color(), glm::vec4(0.2f, 0.6f, 0.3f, 1));
    EXPECT_EQ(material.Instance().base, glm::vec4(0.2f, 0.6f, 0.3f, 1));
    EXPECT_EQ(material.Instance().outline, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(material.Instance().fog, glm::vec4(0.5f, 0.5f, 0.9f, 0.4f));
    // The overload without a name writes BaseColor, so the named getter and the instance colour
    // both have to follow.
    material.SetColor({1, 0, 0, 1});
    EXPECT_EQ(material.GetColor(MaterialProperty::BaseColor), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material.Instance().base, glm::vec4(1, 0, 0, 1));
}

// A Material copies by value, including its properties and instance colours. If a copy shared its
// storage, recolouring one object would recolour all the others.
TEST(RenderMaterial, ACopyChangesWithoutTouchingTheOriginal) {
    Material shared;
    shared.SetColor({0, 1, 0, 1});
    Material own = shared;
    own.SetColor({1, 0, 0, 1});
    own.SetFloat("_Glow", 2.0f);
    EXPECT_EQ(shared.Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(shared.Instance().base, glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(shared.HasProperty("_Glow"));
    EXPECT_EQ(own.Instance().base, glm::vec4(1, 0, 0, 1));
}

TEST(RenderMaterial, WaterPaintsWithItsSurfaceAndDepthColours) {
    Material water(ShaderKind::Water);
    water.SetColor(MaterialProperty::WaterSurfaceColor, {0.1f, 0.5f, 0.9f, 1});
    water.SetColor(MaterialProperty::WaterDepthColor, {0.0f, 0.2f, 0.4f, 1});
    // For water, Color() reads the surface colour instead of BaseColor, and the depth colour
    // travels in the fog slot.
    EXPECT_EQ(water.Color(), glm::vec4(0.1f, 0.5f, 0.9f, 1));
    EXPECT_EQ(water.Instance().base, glm::vec4(0.1f, 0.5f, 0.9f, 1));
    EXPECT_EQ(water.Instance().fog, glm::vec4(0.0f, 0.2f, 0.4f, 1));
    water.SetKind(ShaderKind::Lit);
    // BaseColor was never set, so switching to Lit gives its white default. The change of kind
    // alone must rebuild the instance colours, or the water's blue would remain.
    EXPECT_EQ(water.Instance().base, glm::vec4(1.0f));
}

TEST(RenderMaterial, TheSkyCarriesItsTint) {
    const MaterialPtr sky = Material::MakeSky({0.3f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(sky->Kind(), ShaderKind::Sky);
    EXPECT_EQ(sky->GetColor(MaterialProperty::SkyTint), glm::vec4(0.3f, 0.5f, 1.0f, 1.0f));
    // The tint given to MakeSky is an ordinary property and can be changed later through the
    // pointer.
    sky->SetColor(MaterialProperty::SkyTint, {1, 0.5f, 0.2f, 1});
    EXPECT_EQ(sky->GetColor(MaterialProperty::SkyTint), glm::vec4(1, 0.5f, 0.2f, 1));
}

}  // namespace
}  // namespace korvex::test
