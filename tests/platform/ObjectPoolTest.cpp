/*
 * Checks that the object pool builds objects from templates, takes them back deactivated and hands
 * them out again. The fixture registers a template whose root records its lifecycle calls, so the
 * journal tells reuse from a new build: reuse adds OnEnable but no Awake. Frames are run where a
 * delayed return, a deferred destruction or a scene load has to take effect. The tests also cover
 * prewarming, objects destroyed by outside code and a return made from within a return.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TemplateRegistry.h"
#include "platform/Time.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kPuff = "Effects/Puff";

class Pooling : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Get().Templates().Register(kPuff, [this](Transform* parent) {
            GameObject* puff = GameObject::Create("Puff", parent);
            puff->AddComponent<Recorder>(journal, "puff");
            GameObject::Create("Smoke", &puff->transform);
            return puff;
        });
    }
    ObjectPool& Pool() { return Engine::Get().Pool(); }
    GameObject* TakePuff(const glm::vec3& position = glm::vec3(0.0f)) { return Pool().Take(kPuff, position); }

    std::vector<std::string> journal;
};

TEST_F(Pooling, AReturnedObjectIsReusedAndEnabledAgainWithoutASecondAwake) {
    GameObject* first = TakePuff({1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->transform.Position(), glm::vec3(1, 2, 3));
    Pool().Return(first);
    EXPECT_FALSE(first->ActiveInHierarchy()) << "returning deactivates at once";
    EXPECT_EQ(Pool().IdleCount(kPuff), 1);
    GameObject* second = TakePuff({4, 5, 6});
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(second->transform.Position(), glm::vec3(4, 5, 6));
    EXPECT_THAT(journal, ElementsAre("puff.Awake", "puff.OnEnable", "puff.OnDisable", "puff.OnEnable"));
}

TEST_F(Pooling, ATakenObjectGoesUnderItsParentAtTheWorldPose) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform.SetPosition({10, 0, 0});
    GameObject* puff = Pool().Take(kPuff, {11, 0, 0}, glm::quat(1, 0, 0, 0), &holder->transform);
    Pool().Return(puff);
    // This Take reuses the returned object, so its old pose must be replaced: world x 12 under a
    // holder at x 10 gives local x 2.
    puff = Pool().Take(kPuff, {12, 0, 0}, glm::quat(1, 0, 0, 0), &holder->transform);
    EXPECT_EQ(puff->transform.Parent(), &holder->transform);
    EXPECT_NEAR(puff->transform.LocalPosition().x, 2.0f, 1e-5f);
}

TEST_F(Pooling, ADelayedReturnHappensAfterTheDelayInGameTime) {
    GameObject* puff = TakePuff();
    Time::SetTimeScale(0.5f);
    Pool().Return(puff, 0.5f);
    // At half speed, 0.5 s of game time spans 60 frames of 1/60 s. After 59 frames only about
    // 0.492 s has passed, so the object is still out.
    Frames(59);
    EXPECT_TRUE(puff->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(puff->ActiveSelf());
    EXPECT_EQ(Pool().IdleCount(kPuff), 1);
}

TEST_F(Pooling, AStaleDelayedReturnDoesNothingToAnObjectTakenAgain) {
    GameObject* puff = TakePuff();
    Pool().Return(puff, 0.5f);
    Frames(10);
    // Overtakes the delayed return, which is still pending after ten frames.
    Pool().Return(puff);
    GameObject* again = TakePuff();
    ASSERT_EQ(again, puff);
    // Runs well past the 0.5 s deadline of the first return.
    Seconds(1.0);
    EXPECT_TRUE(again->ActiveSelf()) << "the first return was for the previous use";
}

TEST_F(Pooling, ReturningTwiceKeepsOneIdleCopy) {
    GameObject* puff = TakePuff();
    Pool().Return(puff);
    Pool().Return(puff);
    EXPECT_EQ(Pool().IdleCount(kPuff), 1);
    EXPECT_EQ(TakePuff(), puff);
    // The only idle copy is out again, so this Take has to build another. A duplicate idle entry
    // would hand the same object to two users.
    EXPECT_NE(TakePuff(), puff);
}

TEST_F(Pooling, AMissingTemplateLogsOneLineAndGivesNothing) {
    EXPECT_EQ(Pool().Take("Effects/Nowhere", {0, 0, 0}), nullptr);
    EXPECT_EQ(Log::Count("Effects/Nowhere"), 1);
    Pool().Prewarm("Effects/Nowhere", 5);
    // Asking for five copies adds one line, not five.
    EXPECT_EQ(Log::Count("Effects/Nowhere"), 2);
}

TEST_F(Pooling, AnObjectFromElsewhereIsLoggedAndDestroyed) {
    Ref<GameObject> stranger = GameObject::Create("stranger");
    Pool().Return(stranger.Get());
    EXPECT_EQ(Log::Count("'stranger' did not come from the pool"), 1);
    Frames(1);
    EXPECT_FALSE(stranger);
}

TEST_F(Pooling, PrewarmedObjectsWakeOnlyWhenFirstTaken) {
    Pool().Prewarm(kPuff, 3);
    EXPECT_EQ(Pool().IdleCount(kPuff), 3);
    // Prewarmed copies are built without waking, so the cost and effects of Awake come with the
    // first Take.
    EXPECT_TRUE(journal.empty());
    Pool().Prewarm(kPuff, 2);
    EXPECT_EQ(Pool().IdleCount(kPuff), 3) << "prewarming tops up, never shrinks";
    TakePuff();
    EXPECT_THAT(journal, ElementsAre("puff.Awake", "puff.OnEnable"));
    EXPECT_EQ(Pool().IdleCount(kPuff), 2);
}

TEST_F(Pooling, ObjectsDestroyedByOthersAreForgottenSilently) {
    GameObject* taken = TakePuff();
    GameObject* idle = TakePuff();
    Pool().Return(idle);
    Destroy(idle);
    Destroy(taken);
    Frames(1);
    // Drops earlier lines so that the final check covers only the count and the Take that follow
    // the destruction.
    Log::Clear();
    EXPECT_EQ(Pool().IdleCount(kPuff), 0);
    GameObject* fresh = TakePuff();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Pooling, IdleObjectsSurviveASceneLoadAndTakenOnesGoWithTheirScene) {
    Engine::Get().Scenes().SetBuildList({{"Level", [](Scene&) {}}});
    Engine::Get().Scenes().LoadScene(0);
    Ref<GameObject> kept = TakePuff();
    Ref<GameObject> out = TakePuff();
    // Returned before the load, so it is idle and outlives the scene, while `out` is still in use.
    Pool().Return(kept.Get());
    Engine::Get().Scenes().LoadScene(0);
    Frames(1);
    EXPECT_FALSE(out) << "a taken object belongs to the scene it was taken into";
    ASSERT_TRUE(kept);
    EXPECT_EQ(TakePuff(), kept.Get());
    // Taking the object moves it into the active scene, so the next load destroys it as the first
    // one did `out`.
    EXPECT_EQ(kept->GetScene(), Engine::Get().Scenes().ActiveScene());
    Engine::Get().Scenes().LoadScene(0);
    Frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(Pooling, AnObjectReturnedFromItsOwnOnDisableIsKeptOnce) {
    class SelfReturner : public Component {
    public:
        // Deactivation by the pool calls this, so Return is entered again for the same object
        // before the outer call has finished. The object must still be stored once.
        void OnDisable() override { Engine::Get().Pool().Return(&gameObject()); }
    };
    Engine::Get().Templates().Register("Effects/Loop", [](Transform* parent) {
        GameObject* object = GameObject::Create("Loop", parent);
        object->AddComponent<SelfReturner>();
        return object;
    });
    GameObject* loop = Pool().Take("Effects/Loop", {0, 0, 0});
    Pool().Return(loop);
    EXPECT_EQ(Pool().IdleCount("Effects/Loop"), 1);
    EXPECT_TRUE(Pool().Owns(loop));
}

}  // namespace
}  // namespace korvex::test
