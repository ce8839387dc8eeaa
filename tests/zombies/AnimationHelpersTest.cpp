/*
 * Tests the helpers that drive a figure's look: a group that passes commands on to several
 * animators, an extension with three fixed commands, and a component that paints body and outline
 * colours. The group gathers its animators either soon after creation or after a delay, and
 * commands reach only what has been gathered. Helpers that lack their animator or mesh must carry
 * on and log this once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "vehicle/Animator.h"
#include "zombies/AnimatorStateExtension.h"
#include "zombies/MultipleStateAnimators.h"
#include "zombies/Stickman_Color_Change.h"

namespace korvex::test {
namespace {

class AnimationHelpersTest : public EngineFixture {
protected:
    // A group of three machines: on the root, on a child and on a grandchild.
    MultipleStateAnimators* Group(bool wait) {
        // Delays waking until the group is complete, so waitToGetAnimators is already set when the
        // group decides how to gather.
        BuildScope build;
        GameObject* root = GameObject::Create("Group");
        // The list runs from root to child to grandchild, and a later test relies on that order
        // when it destroys index 1.
        machines.push_back(root->AddComponent<Animator>());
        GameObject* child = GameObject::Create("Child", &root->transform);
        machines.push_back(child->AddComponent<Animator>());
        GameObject* grandchild = GameObject::Create("Grandchild", &child->transform);
        // Away from zero, so that the command resetting local positions has something to change.
        grandchild->transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
        machines.push_back(grandchild->AddComponent<Animator>());
        auto* group = root->AddComponent<MultipleStateAnimators>();
        group->waitToGetAnimators = wait;
        return group;
    }

    std::vector<Animator*> machines;
};

TEST_F(AnimationHelpersTest, EveryFanOutCommandReachesEveryMachineBelowTheGroup) {
    // One command with the check that it arrived. The cases share one group and run in order, so
    // each "false" or "reset" undoes what the case before it set; moved to the front, it would
    // pass without doing anything.
    struct Case {
        const char* command;
        std::function<void(MultipleStateAnimators&)> run;
        std::function<bool(const Animator&)> applied;
    };
    const std::vector<Case> cases = {
        {"SetBoolTrue", [](auto& g) { g.SetBoolTrue("Walking"); }, [](const Animator& a) { return a.GetBool("Walking"); }},
        {"SetBoolFalse", [](auto& g) { g.SetBoolFalse("Walking"); }, [](const Animator& a) { return !a.GetBool("Walking"); }},
        {"SetTrigger", [](auto& g) { g.SetTrigger("Attack"); }, [](const Animator& a) { return a.GetBool("Attack"); }},
        {"ResetTrigger", [](auto& g) { g.ResetTrigger("Attack"); }, [](const Animator& a) { return !a.GetBool("Attack"); }},
        {"SetInteger", [](auto& g) { g.SetInteger("Level", 4); }, [](const Animator& a) { return a.GetInteger("Level") == 4; }},
        {"SetIsRootEnabled", [](auto& g) { g.SetIsRootEnabled(true); }, [](const Animator& a) { return a.applyRootMotion; }},
        {"SetFloat by id", [](auto& g) { g.SetFloat(Animator::ParameterId("Velocity"), 2.5f); },
         [](const Animator& a) { return a.GetFloat("Velocity") == 2.5f; }},
        {"LocalPosAndRotToZero", [](auto& g) { g.SetAnimatorGameObjectLocalPosAndRotToZero(); },
         [](const Animator& a) { return a.transform().LocalPosition() == glm::vec3(0.0f); }},
    };
    MultipleStateAnimators* group = Group(false);
    for (Animator* machine : machines) machine->SetFloat("Velocity", 0.0f);  // the id finds a known parameter
    Frames(1);
    ASSERT_EQ(group->animators.size(), 3u);
    for (const Case& c : cases) {
        c.run(*group);
        // Goes through the test's own list and not the group's, so a machine that the group failed
        // to gather shows up as a failure.
        for (size_t i = 0; i < machines.size(); ++i) EXPECT_TRUE(c.applied(*machines[i])) << c.command << ", machine " << i;
    }
}

TEST_F(AnimationHelpersTest, AWaitingGroupDoesNothingUntilItGathersAndThenReachesMachinesAddedDuringTheWait) {
    MultipleStateAnimators* group = Group(true);
    Frames(1);
    // A command given during the wait is dropped, not kept for later.
    group->SetBoolTrue("Early");
    for (Animator* machine : machines) EXPECT_FALSE(machine->GetBool("Early")) << "nothing is gathered yet";
    Animator* late = nullptr;
    {
        BuildScope build;
        // Left out of machines, which is why it gets a check of its own below.
        late = GameObject::Create("Late", &group->transform())->AddComponent<Animator>();
    }
    // A little longer than the delay, so the gathering has surely run.
    Seconds(MultipleStateAnimators::kGatherDelaySeconds + 0.05);
    ASSERT_EQ(group->animators.size(), 4u);
    group->SetTrigger("Run");
    for (Animator* machine : machines) EXPECT_TRUE(machine->GetBool("Run"));
    EXPECT_TRUE(late->GetBool("Run")) << "a machine added before the wait ended is reached";

    // Gathering again empties the list at once and refills it after the delay, so no command can
    // reach an outdated pointer in between.
    group->GetAnimators();
    EXPECT_TRUE(group->animators.empty());
    // Takes the grandchild along, so 4 - 2 = 2 machines remain: the root's and the late one. From
    // here on machines[1] and machines[2] must not be used.
    Destroy(&machines[1]->gameObject());
    Seconds(MultipleStateAnimators::kGatherDelaySeconds + 0.05);
    EXPECT_EQ(group->animators.size(), 2u) << "the destroyed child and its grandchild are gone";
    group->SetBoolTrue("After");  // must not touch the destroyed machines
    EXPECT_TRUE(machines[0]->GetBool("After"));
}

TEST_F(AnimationHelpersTest, TheExtensionsThreeCommandsAndAMissingMachineLoggedOnce) {
    BuildScope build;
    GameObject* body = GameObject::Create("Body");
    auto* machine = body->AddComponent<Animator>();
    auto* extension = body->AddComponent<AnimatorStateExtension>();
    extension->animator_ = machine;
    // Starting at -3 tells setting from adding: adding ten would give 7.
    machine->SetFloat("Speed", -3.0f);
    extension->SetFloatToTen("Speed");
    EXPECT_EQ(machine->GetFloat("Speed"), 10.0f) << "exactly 10 whatever it was";
    extension->SetBoolTrue("Open");
    EXPECT_TRUE(machine->GetBool("Open"));
    extension->SetBoolFalse("Open");
    EXPECT_FALSE(machine->GetBool("Open"));

    // No animator is assigned here. All three commands must return quietly, and together they log
    // one line.
    auto* bare = GameObject::Create("Bare")->AddComponent<AnimatorStateExtension>();
    bare->SetBoolTrue("Open");
    bare->SetBoolFalse("Open");
    bare->SetFloatToTen("Speed");
    EXPECT_EQ(Log::Count("AnimatorStateExtension on \"Bare\" has no animator"), 1);
}

TEST_F(AnimationHelpersTest, ColoursAreReadAtCreationAndSettingEitherPaintsBoth) {
    const glm::vec4 skin{0.2f, 0.6f, 0.3f, 1.0f};
    const glm::vec4 outline{0.9f, 0.1f, 0.1f, 1.0f};
    SkinnedMeshRenderer* body = nullptr;
    Stickman_Color_Change* look = nullptr;
    // Coloured before the figure is built, because the component reads its starting colours from
    // the body's material when it wakes.
    MaterialPtr shared = Material::Make(ShaderKind::Lit, "Figure");
    shared->SetColor(MaterialProperty::BaseColor, skin);
    shared->SetColor(MaterialProperty::OutlineColor, outline);
    {
        BuildScope build;
        GameObject* figure = GameObject::Create("Figure");
        body = figure->AddComponent<SkinnedMeshRenderer>();
        body->SetSharedMaterial(shared);
        look = figure->AddComponent<Stickman_Color_Change>();
        // Has to be assigned before the scope closes; without the mesh there would be no colours
        // to read.
        look->skinnedMesh = body;
    }
    EXPECT_EQ(look->PlayerColor(), skin);
    EXPECT_EQ(look->PlayerOutlineColor(), outline);

    // The two colours are what the body must show after run, not what is passed in.
    struct Case {
        const char* set;
        std::function<void()> run;
        glm::vec4 color;
        glm::vec4 outlineColor;
    };
    const glm::vec4 blue{0.1f, 0.2f, 0.9f, 1.0f};
    const glm::vec4 yellow{1.0f, 0.9f, 0.1f, 1.0f};
    // The cases build on each other: the second sets only the outline and still expects the blue
    // left by the first.
    const std::vector<Case> cases = {
        {"PlayerColor", [&] { look->SetPlayerColor(blue); }, blue, outline},
        {"PlayerOutlineColor", [&] { look->SetPlayerOutlineColor(yellow); }, blue, yellow},
    };
    for (const Case& c : cases) {
        // With both colours wiped, a setter that painted only its own would leave the other at
        // zero and fail.
        body->Material().SetColor(glm::vec4(0.0f));  // painted over by hand: the set paints both again
        body->Material().SetColor(MaterialProperty::OutlineColor, glm::vec4(0.0f));
        c.run();
        EXPECT_EQ(body->Material().Color(), c.color) << c.set;
        EXPECT_EQ(body->Material().GetColor(MaterialProperty::OutlineColor), c.outlineColor) << c.set;
    }
    // Painting goes to the body's own copy of the material; changing the shared one would recolour
    // every figure that uses it.
    EXPECT_EQ(shared->Color(), skin) << "the shared material stays as authored";
}

TEST_F(AnimationHelpersTest, AFigureWithoutABodyStoresTheColoursAndLogsOnce) {
    Stickman_Color_Change* look = nullptr;
    {
        BuildScope build;
        // The mesh is left unset, so the setters can only store the colours, and two calls must
        // still log a single line.
        look = GameObject::Create("Ghost")->AddComponent<Stickman_Color_Change>();
    }
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    look->SetPlayerColor(red);
    look->SetPlayerOutlineColor(red);
    EXPECT_EQ(look->PlayerColor(), red);
    EXPECT_EQ(look->PlayerOutlineColor(), red);
    EXPECT_EQ(Log::Count("Stickman_Color_Change on \"Ghost\" has no skinned mesh"), 1);
}

}  // namespace
}  // namespace korvex::test
