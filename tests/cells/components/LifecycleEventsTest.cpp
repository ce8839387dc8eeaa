/*
 * Exercises components that raise a list of actions at points in an object's life, and a trigger
 * that raises one after a delay. Tests wire the list to a counter in the scene and check how often
 * it was called. The life-cycle components are set up inside a build scope, so that the list is
 * filled before their first raise.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/ActionList.h"
#include "cells/components/EventTriggerWithDelay.h"
#include "cells/components/LifecycleEvents.h"

namespace korvex::test {
namespace {

/// A scene object whose operations the action lists call.
class Counter : public Component {
public:
    void Bump() { ++bumps; }
    void Set(int value) { values.push_back(value); }
    int bumps = 0;
    std::vector<int> values;
};

class HelperComponents : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        counter = GameObject::Create("counter")->AddComponent<Counter>();
    }
    Counter* counter = nullptr;
};

TEST_F(HelperComponents, EventOnEnableRaisesTwiceAtTheStartOfAnActiveObjectAndOnceMorePerReactivation) {
    GameObject* object;
    {
        // The action is added after the component, yet both initial raises are counted: they
        // happen when this scope closes. The count must therefore be checked outside the braces.
        BuildScope build;
        object = GameObject::Create("enabler");
        object->AddComponent<EventOnEnable>()->action.Add(counter, &Counter::Bump);
    }
    EXPECT_EQ(counter->bumps, 2);
    object->SetActive(false);
    EXPECT_EQ(counter->bumps, 2);
    object->SetActive(true);
    EXPECT_EQ(counter->bumps, 3);
}

TEST_F(HelperComponents, EventOnDisableRaisesOnceAtCreationBeforeAnythingIsDisabled) {
    GameObject* object;
    {
        BuildScope build;
        object = GameObject::Create("disabler");
        object->AddComponent<EventOnDisable>()->action.Add(counter, &Counter::Bump);
    }
    // Nothing has been disabled yet, so whatever is wired to this list must cope with a call at
    // creation.
    EXPECT_EQ(counter->bumps, 1);
    object->SetActive(false);
    EXPECT_EQ(counter->bumps, 2);
}

TEST_F(HelperComponents, EventOnAwakeRaisesOnlyOnceEvenWhenItsObjectIsToggled) {
    GameObject* object;
    {
        BuildScope build;
        object = GameObject::Create("awake");
        object->AddComponent<EventOnAwake>()->action.Add(counter, &Counter::Bump);
    }
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(counter->bumps, 1);
}

TEST_F(HelperComponents, AnActionListRunsInOrderWithFixedArgumentsAndSkipsDestroyedTargets) {
    Counter* other = GameObject::Create("other")->AddComponent<Counter>();
    ActionList<int> list;
    // The entries differ in their argument: the first forwards the raised value, the second always
    // passes 7, and the third takes none. Raising 3 therefore records 3, 7.
    list.Add(counter, &Counter::Set).Add(counter, &Counter::Set, 7).Add(other, &Counter::Bump);
    list.Raise(3);
    EXPECT_THAT(counter->values, ::testing::ElementsAre(3, 7));
    EXPECT_EQ(other->bumps, 1);
    Destroy(&other->gameObject());
    // Lets a frame pass after the destroy request. The next raise skips the dead target and still
    // runs the other two entries.
    Frames(1);
    list.Raise(4);
    EXPECT_THAT(counter->values, ::testing::ElementsAre(3, 7, 4, 7));
}

TEST_F(HelperComponents, OverlappingDelayedTriggersEachCompleteAfterTheirDelay) {
    auto* trigger = GameObject::Create("delay")->AddComponent<EventTriggerWithDelay>();
    trigger->time = 0.5f;
    trigger->action.Add(counter, &Counter::Bump);
    trigger->TriggerEvent();
    // The first raise is due at 0.5 s and the second, triggered at 0.25 s, at 0.75 s. The checks
    // fall at 0.51 s and 0.76 s, just past each due time, so the second trigger neither restarts
    // nor replaces the first.
    Seconds(0.25);
    trigger->TriggerEvent();
    Seconds(0.26);
    EXPECT_EQ(counter->bumps, 1);
    Seconds(0.25);
    EXPECT_EQ(counter->bumps, 2);
}

TEST_F(HelperComponents, DeactivatingADelayedTriggerDropsItsPendingRaises) {
    auto* trigger = GameObject::Create("delay")->AddComponent<EventTriggerWithDelay>();
    trigger->time = 0.2f;
    trigger->action.Add(counter, &Counter::Bump);
    trigger->TriggerEvent();
    // Reactivating at once does not bring the pending raise back, and the 0.5 s wait is well
    // beyond the 0.2 s delay.
    trigger->gameObject().SetActive(false);
    trigger->gameObject().SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(counter->bumps, 0);
}

}  // namespace
}  // namespace korvex::test
