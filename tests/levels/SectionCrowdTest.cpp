/*
 * Checks the chain that leads the player to the remaining zombies: the census counts the living in
 * each section, the pointer aims at the nearest crowd when no zombie is on screen, and the HUD
 * rows show the counts. SetUp builds a small level whose sections differ in distance and culling,
 * and the tests change it by killing zombies or moving the vehicle. Census, culling and HUD catch
 * up over time, so a change must be followed by Settle, or by a direct Count when only the census
 * is read.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "StandInVehicle.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/NearestCrowdContent.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/NearestCrowdPointer.h"
#include "levels/SectionCrowdCensus.h"
#include "levels/UpdateSectionCounts.h"
#include "levels/VehicleRoutes.h"
#include "platform/ads/AdService.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

constexpr glm::vec2 kScreen{1000.0f, 800.0f};

/// A camera at the origin looking along +z, a vehicle beside it, and three sections: "Street" in
/// view with three zombies, "Yard" culled off to the right with two, and "Park" behind, cleared.
/// The HUD's crowd pointer and section counts are built as the game builds them.
class HordeLead : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        AdService::Instance().Reset({});
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(kScreen));
        UiSystem::Get().SetScreenSize(kScreen);
        GameObject::Create("Main Camera")->AddComponent<Camera>()->fieldOfView = 60.0f;
        vehicle = std::make_unique<StandInVehicle>();
        // Stays open to the end of SetUp, so the sections, census and HUD wake with their fields
        // set and the whole level in place.
        BuildScope build;
        GameObject::Create("Zombies")->AddComponent<ZombieManager>();  // the census reads its list
        GameObject* registry = GameObject::Create("Level Sections");
        registry->AddComponent<LevelSections>();
        census = registry->AddComponent<SectionCrowdCensus>();
        // The first zombie, 20 m straight ahead, is the nearest to the origin; several tests rely
        // on that position.
        street = Section("Street", {0, 0, 20}, true, {{0, 0, 20}, {2, 0, 22}, {-2, 0, 24}});
        // From the origin the nearer of the two is the one at x 90, which becomes the pointer's
        // target once the street is dead.
        yard = Section("Yard", {100, 0, 20}, false, {{90, 0, 20}, {110, 0, 20}});
        Section("Park", {0, 0, -300}, true, {});
        GameObject* canvas = GameObject::Create("HUD");
        canvas->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        canvas->AddComponent<UiCanvas>();
        hud = BuildNearestCrowdHud(canvas->transform);
    }
    void TearDown() override {
        // Released while the engine it was made in is still up.
        vehicle.reset();
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // The screen sizes are put back so that a later test in the same process does not start
        // with 1000 by 800.
        Graphics::Get().SetHeadlessScreenSize({1280, 720});
        UiSystem::Get().SetScreenSize(UiSystem::kDefaultScreenSize);
    }

    /// A section whose container stays on (`awake`) or is culled at its first check.
    std::vector<ZombieController*> Section(const std::string& name, const glm::vec3& at, bool awake,
                                           const std::vector<glm::vec3>& zombies) {
        GameObject* root = GameObject::Create(name);
        root->transform.SetPosition(at);
        GameObject* container = GameObject::Create("Character Container", &root->transform);
        // The fields below are set after the component is added, which relies on the BuildScope
        // held by SetUp.
        auto* section = root->AddComponent<LevelSection>();
        section->characterContainer = container;
        section->displayName = name;
        // A reach of 0 leaves the section out of range at its first check, while 1000 covers even
        // the park, 300 m behind.
        const float reach = awake ? 1000.0f : 0.0f;
        section->xDistanceToProcess = section->yDistanceToProcess = reach;
        std::vector<ZombieController*> made;
        for (const glm::vec3& position : zombies) {
            GameObject* zombie = GameObject::Create("Zombie", &container->transform);
            zombie->transform.SetPosition(position);
            made.push_back(zombie->AddComponent<ZombieController>());
        }
        return made;
    }
    /// Long enough for a census count and a culling check whatever their phases.
    void Settle() { Seconds(0.4); }
    static void KillAll(const std::vector<ZombieController*>& zombies) {
        // Sets only the flag; the objects stay in their containers, so the counts must go by the
        // flag and not by the number of children.
        for (ZombieController* zombie : zombies) zombie->dead = true;
    }
    std::vector<int> Remaining() const {
        std::vector<int> counts;
        for (const auto& crowd : census->crowds) counts.push_back(crowd.remaining);
        return counts;
    }
    // True only when the arrow flag and both images are on, so a false result means that at least
    // one of them is off.
    bool PointerShown() const {
        const NearestCrowdPointer& p = *hud.pointer;
        return p.arrowEnabled && p.arrowImage->Enabled() && p.crowdImage->Enabled();
    }

    std::unique_ptr<StandInVehicle> vehicle;
    SectionCrowdCensus* census = nullptr;
    std::vector<ZombieController*> street, yard;
    NearestCrowdHud hud;
};

TEST_F(HordeLead, TheCensusCountsEverySectionCulledOrNotAndOnlyTheLiving) {
    Settle();
    ASSERT_EQ(census->crowds.size(), 3u);
    // Crowds follow the order in which SetUp made the sections: Street, Yard, Park. A cleared
    // section keeps its entry with a count of 0.
    EXPECT_THAT(Remaining(), testing::ElementsAre(3, 2, 0));
    EXPECT_TRUE(census->crowds[0].awake);
    EXPECT_FALSE(census->crowds[1].awake) << "the yard is culled";
    EXPECT_EQ(census->awakeZombies.size(), 3u) << "only the street's zombies can be on screen";
    EXPECT_EQ(census->Remaining(), 5);

    // Takes one zombie away by each route, a dead flag in the awake section and a destroyed object
    // in the culled one. The awake list drops from 3 to 2 through the first alone, as the yard's
    // zombies were never in it.
    street[0]->dead = true;
    Destroy(&yard[0]->gameObject());
    Settle();
    EXPECT_THAT(Remaining(), testing::ElementsAre(2, 1, 0));
    EXPECT_EQ(census->awakeZombies.size(), 2u);
}

TEST_F(HordeLead, TheNearestCrowdIsTheSectionHoldingTheNearestLiveZombie) {
    struct Case {
        glm::vec3 vehicle;
        const char* section;
        glm::vec3 nearest;
    };
    Settle();
    // From x 95 the yard's zombies are 5 m and 15 m away, so x 90 wins; from x 130 they are about
    // 20 m and 40 m away, so x 110 does. From (-1, 30) the street zombie at (-2, 24) is about 6.1
    // m away and the one at (2, 22) about 8.5 m.
    for (Case c : {Case{{0, 0, 0}, "Street", {0, 0, 20}}, Case{{95, 0, 20}, "Yard", {90, 0, 20}},
                   Case{{130, 5, 20}, "Yard", {110, 0, 20}}, Case{{-1, 0, 30}, "Street", {-2, 0, 24}}}) {
        vehicle->MoveTo(c.vehicle);
        // Counts at once from the given point instead of waiting for the next timed count.
        census->Count(c.vehicle);
        const SectionCrowdCensus::SectionCrowd* crowd = census->NearestCrowd();
        ASSERT_NE(crowd, nullptr);
        EXPECT_EQ(crowd->section->DisplayName(), c.section) << c.vehicle.x << ", " << c.vehicle.z;
        EXPECT_EQ(crowd->nearest, c.nearest) << c.vehicle.x << ", " << c.vehicle.z;
    }
    KillAll(street);
    KillAll(yard);
    // The dead flags show in the result only after a new count.
    census->Count({0, 0, 0});
    EXPECT_EQ(census->NearestCrowd(), nullptr) << "a clear level has no crowd to lead to";
}

TEST_F(HordeLead, AZombieCountsAsOnScreenOnlyInsideTheScreenAndInFrontOfTheCamera) {
    const Camera& camera = *Camera::Main();
    EXPECT_TRUE(NearestCrowdPointer::AnyOnScreen(camera, {{0, 0, 10}}));
    // One visible position is enough, even when it follows one that is out of view.
    EXPECT_TRUE(NearestCrowdPointer::AnyOnScreen(camera, {{100, 0, 10}, {0, 0, 10}}));
    // 100 m aside at a depth of 10 m is about 84 degrees off the view axis, far outside a 60
    // degree field of view.
    EXPECT_FALSE(NearestCrowdPointer::AnyOnScreen(camera, {{100, 0, 10}})) << "off to the side";
    // This point lies on the view axis, so its projection alone could land mid-screen; the depth
    // has to be checked too.
    EXPECT_FALSE(NearestCrowdPointer::AnyOnScreen(camera, {{0, 0, -10}})) << "behind the camera";
    EXPECT_FALSE(NearestCrowdPointer::AnyOnScreen(camera, {}));
}

TEST_F(HordeLead, ThePointerHidesWhileAZombieIsOnScreenAndLeadsToTheCulledCrowdOnceNoneIs) {
    Settle();
    EXPECT_FALSE(PointerShown()) << "the street's zombies are in view";
    // Hiding does not clear the target: it still names the nearest zombie while the pointer is
    // off.
    ASSERT_TRUE(hud.pointer->Target().has_value());
    EXPECT_EQ(*hud.pointer->Target(), glm::vec3(0, 0, 20));

    KillAll(street);
    Settle();
    ASSERT_TRUE(PointerShown());
    EXPECT_EQ(*hud.pointer->Target(), glm::vec3(90, 0, 20)) << "the culled yard's nearest zombie";
    // The target is far to the right of the view, so the pointer is held 100 units in from the
    // right edge, at x 900.
    EXPECT_NEAR(hud.pointer->pointerRectTransform->ScreenPosition().x, kScreen.x - 100.0f, 0.5f);
    EXPECT_NEAR(hud.pointer->arrow->transform().LocalEulerAngles().z, 0.0f, 0.5f) << "pointing right";
}

TEST_F(HordeLead, AWallBetweenTheVehicleAndTheCrowdTurnsThePointerToTheRoutesCornerAroundIt) {
    {
        // A wall across the way to the yard, from well south of the vehicle to 40 m north of it.
        BuildScope build;
        auto* routes = GameObject::Create("Routes")->AddComponent<VehicleRoutes>();
        routes->geometry.AddGround(-150.0f, -150.0f, 150.0f, 150.0f);
        // The second vector is the half size, so the wall spans x 44.5 to 45.5 and z -120 to 40.
        // That leaves the north end as the short way round from the origin.
        routes->geometry.AddBox(NavBox{{45.0f, 1.0f, -40.0f}, {0.5f, 1.0f, 80.0f}});
        routes->settings.cellSize = 0.5f;
        routes->settings.agentRadius = 1.2f;
        routes->settings.tileSizeCells = 64;
    }
    hud.pointer->cornerReach = 6.0f;
    // Looking straight down from high over the vehicle, +x to the right and +z up on the screen.
    Camera::Main()->transform().SetPosition({0, 60, 0});
    Camera::Main()->transform().SetEulerAngles({90, 0, 0});
    // With the street alive its zombies could be in view and would keep the pointer hidden.
    KillAll(street);
    Settle();
    ASSERT_TRUE(PointerShown());
    EXPECT_EQ(*hud.pointer->Target(), glm::vec3(90, 0, 20)) << "still the yard's nearest zombie";
    const glm::vec3 lead = *hud.pointer->LeadPoint();
    // Straight at the zombie is 12.5 degrees left of +x; round the wall's north end, 40 m up at
    // x = 45, is about 42 degrees.
    const float leadDegrees = glm::degrees(std::atan2(lead.z, lead.x));
    // The route clears the wall's end at z 40 by the agent radius of 1.2, hence 41.2. The expected
    // angle is about 43 degrees, and the 3 degree tolerance keeps it well apart from the direct
    // 12.5.
    EXPECT_NEAR(leadDegrees, glm::degrees(std::atan2(41.2f, 44.0f)), 3.0f);
    // With this camera, ground directions and screen directions agree, so the arrow's angle can be
    // compared with the ground angle directly.
    EXPECT_NEAR(hud.pointer->arrow->transform().LocalEulerAngles().z, leadDegrees, 3.0f) << "the arrow points there";
    // The corner is only about 60 m away and the zombie about 92 m, so the lead point must lie
    // beyond the corner in the same direction.
    EXPECT_GE(glm::length(glm::vec2(lead.x, lead.z)), glm::length(glm::vec2(90.0f, 20.0f)) - 0.01f)
        << "as far off as the crowd, so the pointer stays at the edge";

    // Past the wall's end the way is clear, and the pointer leads straight at the crowd.
    vehicle->MoveTo({60, 0, 50});
    Settle();
    const glm::vec3 after = *hud.pointer->LeadPoint();
    // From (60, 50) to (90, 20) the line stays east of the wall, which ends at x 45.5. A dot
    // product above 0.999 means the two directions differ by less than about 2.6 degrees.
    const glm::vec2 toCrowd = glm::normalize(glm::vec2(90 - 60, 20 - 50));
    const glm::vec2 toLead = glm::normalize(glm::vec2(after.x - 60, after.z - 50));
    EXPECT_GT(glm::dot(toCrowd, toLead), 0.999f);
}

TEST_F(HordeLead, ThePointerHidesAndHasNoTargetOnceTheLevelIsClear) {
    // Killing the street first brings the pointer up, so its hiding later can only come from the
    // yard being cleared, not from a zombie in view.
    KillAll(street);
    Settle();
    ASSERT_TRUE(PointerShown());
    KillAll(yard);
    Settle();
    EXPECT_FALSE(PointerShown());
    EXPECT_FALSE(hud.pointer->Target().has_value());
}

TEST_F(HordeLead, EachSectionsRowShowsTheZombiesLeftWithTheNearestPickedOut) {
    Settle();
    const UpdateSectionCounts& counts = *hud.sectionCounts;
    // One row more than there are sections, so the loop over unused rows below has at least one to
    // check.
    ASSERT_GE(counts.rows.size(), 4u);
    EXPECT_EQ(counts.countTexts[0]->Text(), "Street 3");
    EXPECT_EQ(counts.countTexts[1]->Text(), "Yard 2");
    EXPECT_EQ(counts.countTexts[2]->Text(), "Park 0");
    // The colour goes by state: the nearest crowd, another living crowd, or none left. A cleared
    // section keeps its row and shows 0.
    EXPECT_EQ(counts.countTexts[0]->Color(), counts.nearestColor);
    EXPECT_EQ(counts.countTexts[1]->Color(), counts.crowdColor);
    EXPECT_EQ(counts.countTexts[2]->Color(), counts.clearedColor);
    for (size_t i = 3; i < counts.rows.size(); ++i) EXPECT_FALSE(counts.rows[i]->ActiveSelf()) << "row " << i;

    KillAll(street);
    Settle();
    EXPECT_EQ(counts.countTexts[0]->Text(), "Street 0");
    // Cleared wins over nearest: the street is still the closest section, but it has no living
    // zombie to lead to.
    EXPECT_EQ(counts.countTexts[0]->Color(), counts.clearedColor);
    EXPECT_EQ(counts.countTexts[1]->Color(), counts.nearestColor) << "the yard is now the nearest crowd";
}

// Needs no fixture, as the text is built from the two arguments alone.
TEST(SectionCountsText, ShowsTheNameAndTheCount) {
    EXPECT_EQ(UpdateSectionCounts::RowText("Maple Street", 12), "Maple Street 12");
    EXPECT_EQ(UpdateSectionCounts::RowText("Farm", 0), "Farm 0");
}

}  // namespace
}  // namespace korvex::test
