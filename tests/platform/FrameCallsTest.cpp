// The engine visits each frame callback through a list of the live components that override it,
// kept in creation order as components are switched on and off, put to sleep and destroyed.
#include <gmock/gmock.h>

#include <functional>

#include "EngineFixture.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

// Recorders write lines such as "a.Update" into one shared journal, and the tests compare a
// frame's Update lines with the order they expect.
class FrameCalls : public EngineFixture {
protected:
    // Gives every Recorder an object of its own. The order of these calls is the creation order
    // the tests rely on.
    Recorder* Updating(const std::string& name) {
        Recorder* recorder = GameObject::Create(name)->AddComponent<Recorder>(journal, name);
        recorder->recordUpdates = true;
        return recorder;
    }
    /// The journal's Update lines of the next frame.
    std::vector<std::string> UpdatesOfAFrame() {
        // Drops the lines of earlier frames and of any switching done since, so only the coming
        // frame is counted. The frame's other lines stay in the journal for the caller.
        journal.clear();
        Frames(1);
        std::vector<std::string> updates;
        for (const std::string& line : journal)
            if (line.ends_with(".Update")) updates.push_back(line);
        return updates;
    }
    std::vector<std::string> journal;
};

// Runs `action` in its Update.
class UpdateAction : public Component {
public:
    // The tests pass lambdas that capture their locals by reference, so those locals must be set
    // before a frame runs and still exist while it does.
    explicit UpdateAction(std::function<void()> action) : action(std::move(action)) {}
    void Update() override { action(); }

private:
    std::function<void()> action;
};

// Takes no frame callback at all.
class Quiet : public Component {};

// Takes only LateUpdate, and counts it.
class LateOnly : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

TEST_F(FrameCalls, UpdatesGoInCreationOrderWhateverOrderComponentsWereSwitchedBackOnIn) {
    Recorder* a = Updating("a");
    Recorder* b = Updating("b");
    Updating("c");
    Frames(1);
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("c.Update"));
    // Switched back on in the opposite order, b before a. A list that merely appended whatever was
    // enabled would now give c, b, a.
    b->gameObject().SetActive(true);
    a->SetEnabled(true);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("a.Update", "b.Update", "c.Update"));
}

TEST_F(FrameCalls, AComponentSwitchedOnDuringThePassIsCalledThenOnlyWhenItComesLater) {
    Recorder* early = Updating("early");
    Recorder* late = nullptr;
    // Created between `early` and `late`, so its Update comes after the first one's turn and
    // before the second one's. `late` is still null here, but it is assigned before any frame runs
    // the action.
    GameObject::Create("switch")->AddComponent<UpdateAction>([&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
    });
    late = Updating("late");
    Updating("last");
    Frames(1);
    early->SetEnabled(false);
    late->SetEnabled(false);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("late.Update", "last.Update"))
        << "the earlier one waits for the next frame; the later one and those after it are not skipped";
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("early.Update", "late.Update", "last.Update"));
}

TEST_F(FrameCalls, AComponentSwitchedOffDuringThePassIsNotCalledAfterwards) {
    Recorder* late = nullptr;
    GameObject::Create("switch")->AddComponent<UpdateAction>([&] { late->gameObject().SetActive(false); });
    late = Updating("late");
    Updating("last");
    Frames(1);
    // The first frame has already switched `late` off. It goes back on here so that the next pass
    // begins with it live and loses it midway.
    late->gameObject().SetActive(true);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("last.Update"));
}

TEST_F(FrameCalls, AnAsleepComponentStaysEnabledButGetsNoFrameCallsUntilWoken) {
    Updating("a");
    Recorder* b = Updating("b");
    auto* late = b->gameObject().AddComponent<LateOnly>();
    Updating("c");
    Frames(1);
    b->SetAsleep(true);
    late->SetAsleep(true);
    // LateUpdate has already run in the first frame, so the checks compare with this count and not
    // with zero.
    const int lateBefore = late->lateUpdates;
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("a.Update", "c.Update"));
    EXPECT_EQ(late->lateUpdates, lateBefore);
    EXPECT_TRUE(b->IsActiveAndEnabled());
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("b.OnDisable")));
    b->SetAsleep(false);
    late->SetAsleep(false);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("a.Update", "b.Update", "c.Update"));
    // Exactly one more: a single frame has run since it was woken, and the frame slept through is
    // not made up for.
    EXPECT_EQ(late->lateUpdates, lateBefore + 1);
    // Asleep and switched off and on again: still asleep.
    b->SetAsleep(true);
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("a.Update", "c.Update"));
}

TEST_F(FrameCalls, OnlyComponentsThatTakeACallbackStayOnItsList) {
    for (int i = 0; i < 3; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
    auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
    Recorder* updating = Updating("updating");
    Frames(2);  // with a fixed step
    Engine& engine = Engine::Get();
    // Of the five components added so far, only the Recorder stays listed for Update and only the
    // LateOnly for LateUpdate.
    EXPECT_EQ(engine.ListedFor(FrameCall::Update), 1u);
    EXPECT_EQ(engine.ListedFor(FrameCall::LateUpdate), 1u);
    EXPECT_EQ(engine.ListedFor(FrameCall::FixedUpdate), 0u);
    GameObject::Create("another quiet")->AddComponent<Quiet>();
    EXPECT_EQ(engine.ListedFor(FrameCall::Update), 1u) << "a class found quiet once is not listed again";
    // One goes by way of its object and the other as a component alone. The lists are read after
    // one more frame.
    Destroy(&updating->gameObject());
    Destroy(late);
    Frames(1);
    EXPECT_EQ(engine.ListedFor(FrameCall::Update), 0u);
    EXPECT_EQ(engine.ListedFor(FrameCall::LateUpdate), 0u);
}

}  // namespace
}  // namespace korvex::test
