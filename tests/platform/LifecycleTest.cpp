#include <gmock/gmock.h>

#include <functional>

#include "EngineFixture.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TemplateRegistry.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public EngineFixture {
protected:
    // Recorders write straight into this list, so calls on different objects appear in the order
    // they happened. A test may clear it midway to look only at what follows.
    std::vector<std::string> journal;
};

// Runs `action` when enabled.
class EnableAction : public Component {
public:
    explicit EnableAction(std::function<void()> action) : action(std::move(action)) {}
    void OnEnable() override { action(); }

private:
    std::function<void()> action;
};

TEST_F(Lifecycle, AComponentOnAnActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    Recorder* recorder = object->AddComponent<Recorder>(journal, "a");
    // Updates are journalled only with this flag set. The other tests leave it off, so the frames
    // they run add no Update entries.
    recorder->recordUpdates = true;
    // No frame has run yet, so both calls were made inside AddComponent.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(Lifecycle, StartRunsAfterEveryAwakeOfOneBuild) {
    {
        // The inner braces bound the build, which stays open until this object is destroyed; the
        // frame therefore has to run outside them.
        BuildScope build;
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Recorder>(journal, "root");
        GameObject* child = GameObject::Create("child", &root->transform);
        child->AddComponent<Recorder>(journal, "child");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the build is open";
    }
    Frames(1);
    // Awake and OnEnable come as a pair for each object, parent first, and both Starts follow. A
    // Start can thus rely on the other objects of its build being awake, while root's Awake runs
    // before child's.
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "root.Start",
                                     "child.Start"));
}

TEST_F(Lifecycle, AnInactiveObjectAwakesOnlyAtItsFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child is never switched off itself; it is inactive only through its parent.
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->AddComponent<Recorder>(journal, "child");
    Frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // SetActive wakes the child during the call, before another frame runs.
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable"));
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    // Switching off and on again adds OnDisable and OnEnable but no second Awake. Start was still
    // pending and runs once, in the next frame.
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable",
                                     "child.Start"));
}

TEST_F(Lifecycle, AnActivationReachesTheComponentsItFoundWhateverTheirCallbacksDoMeanwhile) {
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    other->AddComponent<Recorder>(journal, "other");
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform);
    Recorder* doomed = nullptr;
    parent->AddComponent<EnableAction>([&] {
        other->SetActive(true);                            // an activation inside this one
        parent->AddComponent<Recorder>(journal, "added");  // wakes at once, not again in this walk
        Destroy(doomed);                                   // never wakes
    });
    parent->AddComponent<Recorder>(journal, "parent");
    doomed = parent->AddComponent<Recorder>(journal, "doomed");
    child->AddComponent<Recorder>(journal, "child");
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("other.Awake", "other.OnEnable", "added.Awake", "added.OnEnable", "parent.Awake",
                                     "parent.OnEnable", "child.Awake", "child.OnEnable"));
    Frames(1);
    EXPECT_EQ(parent->Components().size(), 3u) << "the destroyed one is gone at the end of the frame";
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->AddComponent<Recorder>(journal, "child");
    Ref<GameObject> parentRef(parent);
    Ref<Component> childComponent(child->GetComponent<Recorder>());
    // Lets Start run first, so that the cleared journal holds only what the destruction causes.
    Frames(1);
    journal.clear();
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childComponent);
    // Only the parent was passed to Destroy, so these calls show that destruction reaches the
    // children, with OnDisable before OnDestroy.
    EXPECT_THAT(journal, ElementsAre("child.OnDisable", "child.OnDestroy"));
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Lifecycle, DestroyingAnObjectTwiceTripsTheAssert) {
    // Created before the Destroy calls so that the assert tripped by the second one is counted
    // here.
    CapturedAsserts asserts;
    GameObject* object = GameObject::Create("twice");
    Destroy(object);
    Destroy(object);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_THAT(asserts.LastMessage(), ::testing::HasSubstr("twice"));
    Frames(1);
}

TEST_F(Lifecycle, FindByNameAndTagSeesOnlyActiveObjects) {
    GameObject* player = GameObject::Create("Car");
    player->SetTag("Player");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Player");
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Car"), player);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), player);
    // Both objects carry the tag, so a count of 1 shows that the inactive one is skipped.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
}

TEST_F(Lifecycle, ComponentsAreFoundInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->transform);
    GameObject* leaf = GameObject::Create("leaf", &middle->transform);
    Recorder* onRoot = root->AddComponent<Recorder>(journal, "root");
    Recorder* onLeaf = leaf->AddComponent<Recorder>(journal, "leaf");
    // The search starts at the object itself, so leaf finds its own component before root's.
    // Middle has none and goes one level further up.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), onLeaf);
    EXPECT_EQ(middle->GetComponentInParent<Recorder>(), onRoot);
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>(), onLeaf);
    // The two are root's own component and the one on leaf, two levels down.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    leaf->SetActive(false);
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects in the search.
    EXPECT_EQ(middle->GetComponentInChildren<Recorder>(true), onLeaf);
}

TEST_F(Lifecycle, AMissingTemplateLogsItsPathAndYieldsNothing) {
    EXPECT_EQ(Engine::Get().Templates().Instantiate("Levels/Nowhere"), nullptr);
    EXPECT_EQ(Log::Count("Levels/Nowhere"), 1);
}

TEST_F(Lifecycle, ATemplateBuildsAFreshTreeEachTime) {
    // The builder runs once per Instantiate and returns the root of what it made. It creates new
    // objects on each run, which is what keeps the two trees below separate.
    Engine::Get().Templates().Register("Props/Crate", [this](Transform* parent) {
        GameObject* crate = GameObject::Create("Crate", parent);
        GameObject::Create("Lid", &crate->transform)->AddComponent<Recorder>(journal, "lid");
        return crate;
    });
    // The quaternion constructor takes w first by default, so (1, 0, 0, 0) means no rotation.
    GameObject* first = Engine::Get().Templates().Instantiate("Props/Crate", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    GameObject* second = Engine::Get().Templates().Instantiate("Props/Crate");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform.Position(), glm::vec3(1, 2, 3));
    EXPECT_NE(first->transform.Find("Lid"), second->transform.Find("Lid"));
    EXPECT_THAT(journal, ElementsAre("lid.Awake", "lid.OnEnable", "lid.Awake", "lid.OnEnable"));
}

class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The position in this list is the build index: 0 is Loading and 1 is Game. Each builder
        // makes one object whose name tells the tests which scene's content is present.
        Engine::Get().Scenes().SetBuildList({
            {"Loading", [](Scene&) { GameObject::Create("Loading Root"); }},
            {"Game", [](Scene&) { GameObject::Create("Game Root"); }},
        });
    }
};

TEST_F(Scenes, AnAdditiveAsyncLoadReportsProgressAndBuildsOnItsLastFrame) {
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(0);
    auto operation = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Starts below zero so that a first progress of 0 passes the comparison.
    float lastProgress = -1.0f;
    int frames = 0;
    // The cap of ten frames turns a load that never finishes into a failed check below instead of
    // an endless loop.
    while (!operation->IsDone() && frames < 10) {
        EXPECT_GE(operation->Progress(), lastProgress);
        lastProgress = operation->Progress();
        EXPECT_EQ(GameObject::Find("Game Root"), nullptr);
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_NE(GameObject::Find("Game Root"), nullptr);
    EXPECT_NE(GameObject::Find("Loading Root"), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 0) << "an additive load leaves the active scene alone";

    scenes.UnloadSceneAsync(0);
    Frames(2);
    EXPECT_EQ(GameObject::Find("Loading Root"), nullptr);
    // Scene 0 was the active one, so unloading it has to pass that role to the remaining scene.
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
}

TEST_F(Scenes, ASingleLoadReplacesTheLoadedScenes) {
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(1);
    Frames(1);
    // Loads the same index again, so a leftover from the first load would show up as a second
    // "Game Root" in the count below.
    scenes.LoadScene(1);
    Frames(1);
    EXPECT_EQ(GameObject::FindWithTag("Untagged")->Name(), "Game Root");
    int roots = 0;
    for (GameObject* object : Engine::Get().Objects()) roots += object->Name() == "Game Root";
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(scenes.LoadedSceneCount(), 1);
}

TEST_F(Scenes, AnIndexOutsideTheBuildListLogsAndDoesNothing) {
    SceneManager& scenes = Engine::Get().Scenes();
    // The valid indices are 0 and 1, so 7 and -1 test both sides of the range.
    EXPECT_EQ(scenes.LoadScene(7), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync(-1), nullptr);
    EXPECT_TRUE(Log::Contains("scene index 7 is not in the build list"));
    EXPECT_TRUE(Log::Contains("scene index -1 is not in the build list"));
    // Runs a frame to show that the rejected calls left nothing behind that would disturb it.
    Frames(1);
}

}  // namespace
}  // namespace korvex::test
