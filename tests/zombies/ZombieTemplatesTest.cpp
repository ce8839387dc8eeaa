#include <gtest/gtest.h>

#include "content/zombies/ZombieLooks.h"
#include "content/zombies/ZombieTemplates.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Engine.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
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
    static const MeshData& WalkMesh(const ZombieController* zombie) {
        return *Graphics::Get().Meshes().Get(zombie->bakedAnimator->CurrentClip()->mesh);
    }
};

TEST_F(ZombieTemplatesTest, EachLevelHasATemplateThatBuildsADormantTaggedZombie) {
    ASSERT_EQ(Engine::Get().Templates().PathsUnder("Zombies/").size(), static_cast<size_t>(ZombieTuning::kZombieLevels));
    for (int level = 0; level < ZombieTuning::kZombieLevels; ++level) {
        GameObject* root = Engine::Get().Templates().Instantiate(ZombieTemplatePath(level));
        ASSERT_NE(root, nullptr) << ZombieTemplatePath(level);
        auto* zombie = root->GetComponent<ZombieController>();
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(root->Tag(), "Zombie");
        EXPECT_EQ(root->Name(), std::to_string(level));
        EXPECT_EQ(zombie->zombieLevel, level);
        EXPECT_EQ(zombie->coll, root->GetComponent<Collider>());
        EXPECT_TRUE(zombie->coll->IsTrigger());
        EXPECT_FALSE(zombie->coll->Enabled());
        EXPECT_FALSE(zombie->agent->Enabled());
        EXPECT_FALSE(zombie->wanderingAI->Enabled());
        EXPECT_EQ(zombie->renderer, zombie->bakedAnimator);
        EXPECT_TRUE(zombie->renderer->SharedMaterial()->HasProperty("_BaseColor"));
        EXPECT_EQ(zombie->bakedAnimator->CurrentClip()->name, "Zombie walk");
    }
}

TEST_F(ZombieTemplatesTest, HigherLevelsAreBiggerAndColouredDifferently) {
    float lastHeight = 0.0f;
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
        zombie->bakedAnimator->Crossfade(clip);
        const MeshData& mesh = WalkMesh(zombie);
        bool forward = false;
        bool backward = false;
        for (const MeshVertex& vertex : mesh.vertices) {
            forward = forward || vertex.swingAngle > 0.0f;
            backward = backward || vertex.swingAngle < 0.0f;
        }
        EXPECT_TRUE(forward && backward) << clip << ": limbs swing in opposite directions";
    }
}

TEST_F(ZombieTemplatesTest, ALevelPastTheAuthoredLooksUsesTheLast) {
    EXPECT_EQ(&ZombieLookFor(ZombieTuning::kZombieLevels + 3), &ZombieLookFor(ZombieTuning::kZombieLevels - 1));
    EXPECT_EQ(&ZombieLookFor(-2), &ZombieLookFor(0));
}

}  // namespace
}  // namespace korvex::test
