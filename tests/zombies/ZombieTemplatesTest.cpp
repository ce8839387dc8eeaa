#include <gtest/gtest.h>

#include "content/zombies/ZombieLooks.h"
#include "content/zombies/ZombieTemplates.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Engine.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class ZombieTemplatesTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        RegisterZombieTemplates();
    }
    // Follows whichever clip the animator is on, so it gives the walk mesh only until a Crossfade.
    // The handle is dereferenced unchecked and must name a mesh the library holds.
    static const MeshData& WalkMesh(const ZombieController* zombie) {
        return *Graphics::Get().Meshes().Get(zombie->bakedAnimator->CurrentClip()->mesh);
    }
};

TEST_F(ZombieTemplatesTest, EachWardrobeAndLevelHasATemplateThatBuildsADormantTaggedZombie) {
    constexpr int kWardrobes = static_cast<int>(ZombieWardrobe::Count);
    // An exact count also catches stray or doubled registrations under the prefix, which the loop
    // below would not notice.
    ASSERT_EQ(Engine::Get().Templates().PathsUnder("Zombies/").size(),
              static_cast<size_t>(kWardrobes * ZombieTuning::kZombieLevels));
    for (int set = 0; set < kWardrobes; ++set)
        for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
            const auto wardrobe = static_cast<ZombieWardrobe>(set);
            SCOPED_TRACE(ZombieTemplatePath(wardrobe, level));
            GameObject* root = Engine::Get().Templates().Instantiate(ZombieTemplatePath(wardrobe, level));
            // A missing template ends the whole test here, before the null root is used; the trace
            // above names the path that failed.
            ASSERT_NE(root, nullptr);
            auto* zombie = root->GetComponent<ZombieController>();
            ASSERT_NE(zombie, nullptr);
            EXPECT_EQ(root->Tag(), "Zombie");
            EXPECT_EQ(root->Name(), std::to_string(level));
            EXPECT_EQ(zombie->zombieLevel, level);
            EXPECT_EQ(zombie->coll, root->GetComponent<Collider>());
            EXPECT_TRUE(zombie->coll->IsTrigger());
            // Dormant means that the collider, agent and wandering are all present but switched
            // off, so a new instance neither moves nor triggers until something enables them.
            EXPECT_FALSE(zombie->coll->Enabled());
            EXPECT_FALSE(zombie->agent->Enabled());
            EXPECT_FALSE(zombie->wanderingAI->Enabled());
            // Both pointers name one component: the animator is itself the renderer, so a material
            // set through either shows on the same body.
            EXPECT_EQ(zombie->renderer, zombie->bakedAnimator);
            EXPECT_TRUE(zombie->renderer->SharedMaterial()->HasProperty("_BaseColor"));
            EXPECT_EQ(zombie->bakedAnimator->CurrentClip()->name, "Zombie walk");
        }
    // The path that takes only a level is shorthand for the Plain wardrobe.
    EXPECT_EQ(ZombieTemplatePath(ZombieWardrobe::Plain, 2), ZombieTemplatePath(2));
}

TEST_F(ZombieTemplatesTest, EveryBodyHasAFarStandInOfFewerTrianglesWithTheSameReachAndSwing) {
    const MeshLibrary& meshes = Graphics::Get().Meshes();
    for (int set = 0; set < static_cast<int>(ZombieWardrobe::Count); ++set)
        for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
            const auto wardrobe = static_cast<ZombieWardrobe>(set);
            SCOPED_TRACE(ZombieTemplatePath(wardrobe, level));
            GameObject* root = Engine::Get().Templates().Instantiate(ZombieTemplatePath(wardrobe, level));
            for (const BakedClip& clip : *root->GetComponent<BakedMeshAnimator>()->clips) {
                const MeshLibrary::FarDetail& far = meshes.FarDetailOf(clip.mesh);
                ASSERT_NE(far.mesh, kNoMesh) << clip.name;
                // The library stores the distance squared, so the expected value is squared too.
                EXPECT_FLOAT_EQ(far.distanceSquared, ZombieTuning::kFarDetailDistance * ZombieTuning::kFarDetailDistance);
                const MeshData& near = *meshes.Get(clip.mesh);
                const MeshData& stand = *meshes.Get(far.mesh);
                // Whole-number form of "under two thirds": for a near mesh of 300 triangles, 199
                // passes (597 < 600) and 200 fails (600 < 600).
                EXPECT_LT(stand.TriangleCount() * 3, near.TriangleCount() * 2);
                EXPECT_NEAR(stand.boundsMax.y, near.boundsMax.y, 0.05f);
                float nearSwing = 0.0f, farSwing = 0.0f;
                // The largest absolute angle stands for the whole swing, whichever way a limb
                // goes. The two maxima must match exactly, so simplifying a body may drop vertices
                // but not shrink its widest swing.
                for (const MeshVertex& v : near.vertices) nearSwing = std::max(nearSwing, std::abs(v.swingAngle));
                for (const MeshVertex& v : stand.vertices) farSwing = std::max(farSwing, std::abs(v.swingAngle));
                EXPECT_EQ(farSwing, nearSwing);
            }
        }
}

TEST_F(ZombieTemplatesTest, AWardrobeChangesTheClothesButKeepsTheLevelsBodyAndReach) {
    // Starts at 1 because wardrobe 0 is Plain, the baseline here, and its shirt cannot differ from
    // itself.
    for (int set = 1; set < static_cast<int>(ZombieWardrobe::Count); ++set)
        for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
            const auto wardrobe = static_cast<ZombieWardrobe>(set);
            SCOPED_TRACE(ZombieTemplatePath(wardrobe, level));
            const ZombieLook& plain = ZombieLookFor(level);
            const ZombieLook& dressed = ZombieLookFor(wardrobe, level);
            EXPECT_EQ(dressed.size, plain.size);
            EXPECT_EQ(dressed.skin, plain.skin);
            EXPECT_EQ(dressed.helmet, plain.helmet);
            EXPECT_NE(dressed.shirt, plain.shirt);
            auto* regular = Engine::Get().Templates().Instantiate(ZombieTemplatePath(level));
            auto* other = Engine::Get().Templates().Instantiate(ZombieTemplatePath(wardrobe, level));
            const auto* a = regular->GetComponent<ZombieController>();
            const auto* b = other->GetComponent<ZombieController>();
            // The cast is unchecked, so it relies on both templates using a SphereCollider as
            // their collider.
            EXPECT_EQ(static_cast<const SphereCollider*>(a->coll)->Radius(),
                      static_cast<const SphereCollider*>(b->coll)->Radius());
            EXPECT_EQ(a->agent->radius, b->agent->radius);
            // Equal size does not mean a shared mesh: each wardrobe needs its own baked walk to
            // show its clothes.
            EXPECT_NE(a->bakedAnimator->CurrentClip()->mesh, b->bakedAnimator->CurrentClip()->mesh);
        }
}

TEST_F(ZombieTemplatesTest, HigherLevelsAreBiggerAndColouredDifferently) {
    float lastHeight = 0.0f;
    // No real colour has negative channels, so level 0 passes the first comparison. Later levels
    // are compared only with the one just below, so skins two levels apart may match.
    glm::vec4 lastSkin{-1.0f};
    for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
        ZombieController* zombie = Zombie(level);
        const MeshData& walk = WalkMesh(zombie);
        EXPECT_GT(walk.boundsMax.y, lastHeight);
        EXPECT_NE(zombie->OriginalColor(), lastSkin);
        lastHeight = walk.boundsMax.y;
        lastSkin = zombie->OriginalColor();
    }
}

TEST_F(ZombieTemplatesTest, TheWalkAndAttackClipsSwingTheLimbs) {
    ZombieController* zombie = Zombie(1);
    for (const char* clip : {"Zombie walk", "Zombie Attack"}) {
        // The mesh is read with no time stepped in between, so the current clip has to change as
        // soon as Crossfade is called.
        zombie->bakedAnimator->Crossfade(clip);
        const MeshData& mesh = WalkMesh(zombie);
        bool forward = false;
        bool backward = false;
        for (const MeshVertex& vertex : mesh.vertices) {
            // Vertices with a zero angle count for neither side; one vertex of each sign is
            // enough.
            forward = forward || vertex.swingAngle > 0.0f;
            backward = backward || vertex.swingAngle < 0.0f;
        }
        EXPECT_TRUE(forward && backward) << clip << ": limbs swing in opposite directions";
    }
}

TEST_F(ZombieTemplatesTest, ALevelPastTheAuthoredLooksUsesTheLast) {
    // Comparing addresses shows that an out-of-range level is clamped to the same table entry, not
    // to an equal copy: three past the end gives the last look, and -2 gives level 0.
    EXPECT_EQ(&ZombieLookFor(ZombieTuning::kZombieLevels + 3), &ZombieLookFor(ZombieTuning::kZombieLevels - 1));
    EXPECT_EQ(&ZombieLookFor(-2), &ZombieLookFor(0));
    // The level is clamped inside the chosen wardrobe, so level 9 of Farm stays in Farm and does
    // not fall back to Plain.
    EXPECT_EQ(&ZombieLookFor(ZombieWardrobe::Farm, 9), &ZombieLookFor(ZombieWardrobe::Farm, ZombieTuning::kZombieLevels - 1));
    EXPECT_EQ(&ZombieLookFor(static_cast<ZombieWardrobe>(17), 1), &ZombieLookFor(1)) << "an unknown wardrobe is Plain";
    EXPECT_EQ(&ZombieLookFor(static_cast<ZombieWardrobe>(-1), 1), &ZombieLookFor(1));
}

}  // namespace
}  // namespace korvex::test
