/*
 * Checks the report on required references that components leave unset. A component names its
 * required fields in RequiredReferences, and FindMissingInLiveObjects turns each unmet requirement
 * into a line with the object path, class and field. Wired has one field of each kind, so the
 * tests start from a fully wired or an untouched one and compare the resulting lines. The last
 * test covers the engine's record of the component classes created.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ActionList.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// One field of each kind a component can require.
class Wired : public Component {
public:
    GameObject* pointer = nullptr;
    Ref<GameObject> handle;
    std::shared_ptr<int> shared;
    std::function<void()> callback;
    std::vector<GameObject*> list;
    ActionList<> calls;
    std::string templatePath;

    // The order of these calls is the order of the report lines that the tests compare. The names
    // are plain strings, so a renamed field has to be changed here too.
    void RequiredReferences(ReferenceCheck& check) const override {
        check.Require("pointer", pointer);
        check.Require("handle", handle);
        check.Require("shared", shared);
        check.Require("callback", callback);
        check.RequireEach("list", list);
        check.RequireCalls("calls", calls);
        check.RequireTemplate("templatePath", templatePath);
    }
};

// Declares no requirements, so it must add nothing to the report.
class Unchecked : public Component {};

class ReferenceCheckTest : public EngineFixture {
protected:
    /// A `Wired` with every requirement met, on "Root/Child".
    Wired* FullyWired() {
        GameObject* root = GameObject::Create("Root");
        GameObject* child = GameObject::Create("Child", &root->transform);
        auto* wired = child->AddComponent<Wired>();
        wired->pointer = root;
        wired->handle = root;
        wired->shared = std::make_shared<int>(1);
        wired->callback = [] {};
        wired->list = {root};
        // An empty function is enough, since the check is about whether a call is present and not
        // what it does.
        wired->calls.Add(root, [] {});
        // The path has to be registered as well as set, because a path without a template is
        // reported too.
        Engine::Get().Templates().Register(
            "Things/Thing", [](Transform* parent) { return GameObject::Create("Thing", parent); });
        wired->templatePath = "Things/Thing";
        return wired;
    }
};

TEST_F(ReferenceCheckTest, AFullyWiredComponentReportsNothing) {
    FullyWired();
    GameObject::Create("Plain")->AddComponent<Unchecked>();
    EXPECT_THAT(ReferenceCheck::FindMissingInLiveObjects(), IsEmpty());
}

TEST_F(ReferenceCheckTest, EachUnsetFieldIsNamedWithTheObjectPathAndTheClass) {
    GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &GameObject::Find("Root")->transform);
    child->AddComponent<Wired>();
    EXPECT_THAT(ReferenceCheck::FindMissingInLiveObjects(),
                ElementsAre("Root/Child: Wired.pointer is not set", "Root/Child: Wired.handle is not set",
                            "Root/Child: Wired.shared is not set", "Root/Child: Wired.callback is not set",
                            "Root/Child: Wired.list is empty", "Root/Child: Wired.calls has no calls",
                            "Root/Child: Wired.templatePath is not set"));
}

TEST_F(ReferenceCheckTest, ADestroyedTargetAnEmptyEntryAndAnUnknownTemplateAreReported) {
    Wired* wired = FullyWired();
    GameObject* gone = GameObject::Create("Gone");
    wired->handle = gone;
    // The list still holds root, so the report names an empty entry instead of an empty list.
    wired->list.push_back(nullptr);
    wired->templatePath = "Things/Nothing";
    Destroy(gone);
    // The handle empties when the frame ends, and the lost target is then reported in the same
    // words as one never set.
    Frames(1);
    EXPECT_THAT(
        ReferenceCheck::FindMissingInLiveObjects(),
        ElementsAre("Root/Child: Wired.handle is not set", "Root/Child: Wired.list has an empty entry",
                    "Root/Child: Wired.templatePath names the unregistered template \"Things/Nothing\""));
}

TEST_F(ReferenceCheckTest, InactiveObjectsAreCheckedAndDestroyedOnesAreNot) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // Only this one field is set, so the remaining ones still produce lines for the inactive
    // object.
    hidden->AddComponent<Wired>()->pointer = hidden;
    GameObject* leaving = GameObject::Create("Leaving");
    leaving->AddComponent<Wired>();
    Destroy(leaving);  // still listed until the frame ends
    const std::vector<std::string> lines = ReferenceCheck::FindMissingInLiveObjects();
    // Without this check the loop below would pass on an empty report.
    ASSERT_FALSE(lines.empty());
    // Finding the prefix at position 0 means the line starts with it, so no line can come from
    // "Leaving".
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("Hidden: Wired.", 0), 0u) << line;
}

TEST_F(ReferenceCheckTest, TheEngineRecordsEveryComponentClassCreatedUntilReset) {
    GameObject* object = GameObject::Create("Holder");
    object->AddComponent<Wired>();
    Destroy(object);
    Frames(1);
    const auto& created = Engine::Get().CreatedComponentTypes();
    EXPECT_TRUE(created.count(typeid(Wired))) << "a destroyed component still counts as created";
    EXPECT_FALSE(created.count(typeid(Unchecked)));
    // The name comes without the namespaces around the class, as it does in the report lines.
    EXPECT_EQ(ClassName(typeid(Wired)), "Wired");
    Engine::Reset();
    // Asks the engine again instead of using `created`, which was obtained before the reset.
    EXPECT_TRUE(Engine::Get().CreatedComponentTypes().empty());
}

}  // namespace
}  // namespace korvex::test
