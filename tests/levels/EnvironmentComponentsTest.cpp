/*
 * Builds small scenes around the components that set a level's look and crowd: water, ground,
 * theme materials, a section's zombie variant and the sun. Most tests create their objects inside
 * a BuildScope, because fields are filled in after AddComponent and the component must not act
 * before they are set; its work shows once the scope closes or a frame has run. The tests then
 * call the setters and read back renderers, log lines or the render environment. Materials are
 * compared by pointer to tell a list entry from a renderer's own copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelTestSupport.h"
#include "content/zombies/ZombieTemplates.h"
#include "levels/AutomaticallyChangeMaterials.h"
#include "levels/LevelLighting.h"
#include "levels/SetLevelSectionCharacterMat.h"
#include "levels/SetWater.h"
#include "levels/SwapMaterialsToTheme.h"
#include "levels/UpdateGroundMaterial.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"

namespace korvex::test {
namespace {

// Every call makes a new material, so two waters of the same colours still differ by pointer. The
// surface and depth colours are kept apart so a test can tell which of the two was written.
MaterialPtr Water(const glm::vec4& surface, const glm::vec4& depth) {
    auto material = Material::Make(ShaderKind::Water, "Water");
    material->SetColor(MaterialProperty::WaterSurfaceColor, surface);
    material->SetColor(MaterialProperty::WaterDepthColor, depth);
    return material;
}

MaterialPtr Ground(const glm::vec4& base, const glm::vec4& fog) {
    auto material = Material::Make(ShaderKind::Lit, "Ground");
    material->SetColor(MaterialProperty::BaseColor, base);
    material->SetColor(MaterialProperty::VerticalFogColor, fog);
    return material;
}

// The surface and depth values differ both within a pair and between the pairs, so a swapped or
// stale colour fails an exact comparison.
const glm::vec4 kBlue{0.1f, 0.3f, 0.8f, 1.0f}, kDeepBlue{0.0f, 0.1f, 0.3f, 1.0f};
const glm::vec4 kLava{1.0f, 0.4f, 0.0f, 1.0f}, kDeepLava{0.5f, 0.1f, 0.0f, 1.0f};

class Environment : public LevelFixture {
protected:
    /// A water plane wearing `materials[0]`, watched by a SetWater with the given list.
    SetWater* BuildWater(std::vector<MaterialPtr> materials, bool on) {
        // The cell gets its value before anything is built, so SetWater finds it in place when it
        // first runs.
        Cells().waterOn.SetValue(on);
        // Lives until the return, so all four fields below are set before SetWater starts working.
        BuildScope build;
        GameObject* water = GameObject::Create("Water");
        // front() needs a list with at least one entry, and it has to be read here, before the
        // list is moved into waterMaterials.
        plane = water->AddComponent<MeshRenderer>(kNoMesh, materials.front());
        auto* setWater = GameObject::Create("Environment")->AddComponent<SetWater>();
        setWater->water = water;
        setWater->waterPlane = plane;
        setWater->waterMaterials = std::move(materials);
        // SetWater gets the address of the cell, not a copy of its value.
        setWater->waterOn = &Cells().waterOn;
        return setWater;
    }
    MeshRenderer* GroundPiece(const MaterialPtr& material) {
        GameObject* ground = GameObject::Create("Ground");
        // UpdateGroundMaterial is handed no renderers; it gathers them itself. The "Field" objects
        // in the tests below have neither this tag nor this name, and they are left out.
        ground->SetTag("Ground");
        return ground->AddComponent<MeshRenderer>(kNoMesh, material);
    }

    // Null until BuildWater runs. The component belongs to the Water object, so this pointer must
    // not outlive it.
    MeshRenderer* plane = nullptr;
};

TEST_F(Environment, WaterReadsItsColoursShowsByTheCellAndRecoloursOnlyItsOwnMaterial) {
    const MaterialPtr shared = Water(kBlue, kDeepBlue);
    SetWater* water = BuildWater({shared, Water(kLava, kDeepLava)}, false);
    Frames(1);
    // The colours are read from the first material even though the plane is switched off.
    EXPECT_EQ(water->WaterColor(), kBlue);
    EXPECT_EQ(water->WaterDepthColor(), kDeepBlue);
    EXPECT_FALSE(plane->gameObject().ActiveSelf()) << "waterOn is off";

    water->SetWaterColor(kLava);
    // Material() is the plane's own instance. SetWaterColor writes there and touches only the
    // surface colour, so the depth colour on the next line keeps its old value.
    EXPECT_EQ(plane->Material().GetColor(MaterialProperty::WaterSurfaceColor), kLava);
    EXPECT_EQ(plane->Material().GetColor(MaterialProperty::WaterDepthColor), kDeepBlue);
    EXPECT_EQ(shared->GetColor(MaterialProperty::WaterSurfaceColor), kBlue) << "the shared material is untouched";
}

TEST_F(Environment, AWaterTypeSwitchesTheMaterialAndOneOutsideTheListIsIgnoredWithOneLine) {
    SetWater* water = BuildWater({Water(kBlue, kDeepBlue), Water(kLava, kDeepLava)}, true);
    Frames(1);
    EXPECT_TRUE(plane->gameObject().ActiveSelf());
    water->SetWaterType(1);
    EXPECT_EQ(water->WaterType(), 1);
    // A type switch puts the list entry itself on the plane, not a copy, hence the pointer
    // comparison.
    EXPECT_EQ(plane->SharedMaterial(), water->waterMaterials[1]);
    EXPECT_EQ(water->WaterColor(), kLava);
    EXPECT_EQ(water->WaterDepthColor(), kDeepLava);
    // With two entries the valid types are 0 and 1: 2 is the first one past the end, -1 lies below
    // the start and 1000 is far outside.
    for (int bad : {2, -1, 1000}) {
        SCOPED_TRACE(bad);
        // Cleared in each round so the count covers this one call.
        Log::Clear();
        water->SetWaterType(bad);
        EXPECT_EQ(Log::Count("water type " + std::to_string(bad)), 1);
        EXPECT_EQ(water->WaterType(), 1);
        EXPECT_EQ(plane->SharedMaterial(), water->waterMaterials[1]);
        EXPECT_EQ(water->WaterColor(), kLava);
    }
}

TEST_F(Environment, GroundColoursPaintEveryGroundPieceAndATypeSwitchReadsItsColoursBack) {
    const glm::vec4 grass{0.4f, 0.8f, 0.3f, 1.0f}, fog{0.8f, 0.9f, 1.0f, 0.5f};
    const glm::vec4 sand{0.9f, 0.8f, 0.5f, 1.0f}, dust{1.0f, 0.9f, 0.7f, 0.3f};
    // Both ground pieces and the field start on this one material, so a write to it instead of to
    // a piece's own copy would show on the field.
    const MaterialPtr shared = Ground(grass, fog);
    UpdateGroundMaterial* ground = nullptr;
    MeshRenderer *a = nullptr, *b = nullptr, *notGround = nullptr;
    {
        BuildScope build;
        a = GroundPiece(shared);
        b = GroundPiece(shared);
        notGround = GameObject::Create("Field")->AddComponent<MeshRenderer>(kNoMesh, shared);
        ground = GameObject::Create("Environment")->AddComponent<UpdateGroundMaterial>();
        ground->groundMaterials = {shared, Ground(sand, dust)};
    }
    Frames(1);
    // The list is filled by the component. Two entries mean the field was not taken in, although
    // it wears the same material.
    ASSERT_EQ(ground->groundMeshes.size(), 2u);
    EXPECT_EQ(ground->GroundColor(), grass);
    EXPECT_EQ(ground->GroundFogColor(), fog);

    ground->SetGroundColor(sand);
    for (MeshRenderer* piece : {a, b}) {
        EXPECT_EQ(piece->Material().GetColor(MaterialProperty::BaseColor), sand);
        EXPECT_EQ(piece->Material().GetColor(MaterialProperty::VerticalFogColor), fog);
    }
    EXPECT_EQ(notGround->SharedMaterial()->GetColor(MaterialProperty::BaseColor), grass);

    // Entry 1 replaces the repainted copies on both pieces. GroundColor() was sand already after
    // SetGroundColor, so the change of the fog from its old value to dust is what proves the
    // colours were read from the new material.
    ground->SetGroundType(1);
    EXPECT_EQ(a->SharedMaterial(), ground->groundMaterials[1]);
    EXPECT_EQ(b->SharedMaterial(), ground->groundMaterials[1]);
    EXPECT_EQ(ground->GroundColor(), sand);
    EXPECT_EQ(ground->GroundFogColor(), dust);
    Log::Clear();
    ground->SetGroundType(7);
    EXPECT_EQ(Log::Count("ground type 7"), 1);
    EXPECT_EQ(ground->GroundType(), 1);
    EXPECT_EQ(a->SharedMaterial(), ground->groundMaterials[1]);
}

TEST_F(Environment, ALevelWithoutGroundIsSkippedWithOneLineAndLaterWritesChangeNothing) {
    UpdateGroundMaterial* ground = nullptr;
    MeshRenderer* field = nullptr;
    {
        BuildScope build;
        field = GameObject::Create("Field")->AddComponent<MeshRenderer>(kNoMesh, Ground(kBlue, kBlue));
        ground = GameObject::Create("Environment")->AddComponent<UpdateGroundMaterial>();
        ground->groundMaterials = {Ground(kLava, kLava)};
    }
    Frames(1);
    EXPECT_EQ(Log::Count("UpdateGroundMaterial: no renderer"), 1);
    ground->SetGroundColor(kLava);
    // Type 0 is a valid index into the one-entry list, so the range check is not what keeps this
    // call from doing anything.
    ground->SetGroundType(0);
    Frames(1);
    // The log is not cleared after the first frame and the search text is shorter than above, so a
    // second line from the component for either write would raise the count to 2.
    EXPECT_EQ(Log::Count("UpdateGroundMaterial"), 1);
    EXPECT_EQ(field->SharedMaterial()->GetColor(MaterialProperty::BaseColor), kBlue);
}

TEST_F(Environment, TheThemeNamedByTheCurrentThemePicksTheMaterialAndAnUnknownOneKeepsTheAuthored) {
    const MaterialPtr authored = Ground(kBlue, kBlue), dusk = Ground(kDeepBlue, kBlue);
    for (const std::string theme : {"Dusk", "Christmas"}) {
        SCOPED_TRACE(theme);
        // Set before the build, because the swap is expected as soon as the scope closes; no frame
        // is run before the check.
        Cells().currentTheme.SetValue(theme);
        MeshRenderer* renderer = nullptr;
        {
            BuildScope build;
            GameObject* object = GameObject::Create("Ground");
            renderer = object->AddComponent<MeshRenderer>(kNoMesh, authored);
            auto* swap = object->AddComponent<SwapMaterialsToTheme>();
            swap->currentTheme = &Cells().currentTheme;
            // The default theme has its own lava material. For "Christmas", which matches no
            // entry, a fallback to the first entry would give lava instead of the authored blue.
            swap->themes = {{&Cells().defaultTheme, Ground(kLava, kLava)}, {&Cells().duskTheme, dusk}};
        }
        EXPECT_EQ(renderer->SharedMaterial(), theme == "Dusk" ? dusk : authored);
    }
}

TEST_F(Environment, ChangingMaterialsPaintsEverySlotUnderTheObjectInactiveOnesIncluded) {
    const MaterialPtr wanted = Ground(kLava, kLava);
    GameObject* root = GameObject::Create("Scenery");
    auto* one = root->AddComponent<MeshRenderer>(kNoMesh, Ground(kBlue, kBlue));
    GameObject* hidden = GameObject::Create("Hidden", &root->transform);
    auto* two = hidden->AddComponent<MeshRenderer>(kNoMesh, Ground(kBlue, kBlue));
    // Three slots on one renderer, so painting only the first slot would be caught.
    two->SetSharedMaterials({Ground(kBlue, kBlue), Ground(kDeepBlue, kBlue), Ground(kBlue, kBlue)});
    hidden->SetActive(false);
    auto* change = root->AddComponent<AutomaticallyChangeMaterials>();
    change->ChangeMaterial();  // without a material: nothing
    EXPECT_NE(one->SharedMaterial(), wanted);
    change->desiredMaterial = wanted;
    change->ChangeMaterial();
    ASSERT_EQ(one->MaterialCount(), 1);
    EXPECT_EQ(one->SharedMaterial(), wanted);
    // The slot count is checked first: a renderer cut down to a single slot would otherwise pass
    // the loop below.
    ASSERT_EQ(two->MaterialCount(), 3);
    for (const MaterialPtr& slot : two->SharedMaterials()) EXPECT_EQ(slot, wanted);
}

TEST_F(Environment, ASectionsVariantIsWhatEverySpawnerUnderItSpawns) {
    // The spawners name their zombie by template path, so the templates must be registered before
    // the scope closes and they spawn.
    RegisterZombieTemplates();
    const std::string variant = ZombieTemplatePath(ZombieWardrobe::Harbour, 3);
    GameObject* section = nullptr;
    {
        BuildScope build;
        section = GameObject::Create("Section");
        section->AddComponent<SetLevelSectionCharacterMat>()->zombieVariation = variant;
        GameObject* container = GameObject::Create("Character Container", &section->transform);
        for (int i = 0; i < 2; ++i) {
            GameObject* area = GameObject::Create("Spawn Area", &section->transform);
            auto* box = area->AddComponent<BoxCollider>();
            box->SetSize({10.0f, 3.0f, 10.0f});
            box->SetTrigger(true);
            auto* spawner = area->AddComponent<SpawnZombies>();
            // The spawners are authored with plain zombies of level 0 and 1. Level 3 on every
            // zombie below can therefore only come from the section's variant.
            spawner->zombie = ZombieTemplatePath(ZombieWardrobe::Plain, i);
            spawner->boxColl = box;
            spawner->populationDensity = 0.1f;
            spawner->zombieContainer = container;
        }
    }
    const auto zombies = section->GetComponentsInChildren<ZombieController>(true);
    // Without this an empty crowd would pass the loop below.
    ASSERT_GT(zombies.size(), 10u);
    for (ZombieController* zombie : zombies) EXPECT_EQ(zombie->zombieLevel, 3);
}

TEST_F(Environment, ANightLevelDimsTheLightAndPutsTheDayBackWhenItGoesUnlessTheNextLevelLitItFirst) {
    RenderEnvironment& environment = Graphics::Get().Environment();
    // Copies, not references: they are compared with later and written back at the end.
    const glm::vec3 daySun = environment.lightColor, dayAmbient = environment.ambientColor;
    const glm::vec3 night{0.3f, 0.28f, 0.48f}, dusk{0.7f, 0.4f, 0.3f};
    // The scope closes when the lambda returns, after both colours are set, so the caller sees the
    // environment already lit.
    auto light = [](const glm::vec3& colour) {
        BuildScope build;
        auto* lighting = GameObject::Create("Environment")->AddComponent<LevelLighting>();
        lighting->sunColor = lighting->ambientColor = colour;
        return lighting;
    };
    LevelLighting* first = light(night);
    EXPECT_EQ(environment.lightColor, night);
    EXPECT_EQ(environment.ambientColor, night);
    Destroy(&first->gameObject());
    Frames(1);
    EXPECT_EQ(environment.lightColor, daySun);
    EXPECT_EQ(environment.ambientColor, dayAmbient);

    LevelLighting* old = light(night);
    light(dusk);  // the next level wakes before the old one is gone
    Destroy(&old->gameObject());
    Frames(1);
    // The old level goes last but must not put the day back over the dusk: it may restore only
    // while its own light is still in force.
    EXPECT_EQ(environment.lightColor, dusk);
    // The dusk lighting is still alive here, so nothing in this test has restored the day. It is
    // put back by hand because the environment is shared through Graphics.
    environment.lightColor = daySun;
    environment.ambientColor = dayAmbient;
}

}  // namespace
}  // namespace korvex::test
