/*
 * Builds game objects, hands them to the engine and keeps their scene and active state in step
 * with the transform tree. SetActive and OnParentChanged both end in RefreshActivation, which
 * wakes or disables components and then descends into the children. Activation and contact
 * callbacks can change the lists being walked, so those walks run over a Snapshot of weak handles.
 * Destroy only queues its target with the engine.
 */
#include "platform/GameObject.h"

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace korvex {

namespace {

/// Weak handles to a list as it was, so that callbacks may add or remove entries meanwhile. All
/// snapshots of a type share one stack: one taken inside a callback sits on top and is gone before
/// the outer one reads on, so that a walk allocates nothing once the stack has grown.
template <class T>
class Snapshot {
public:
    template <class List, class Project>
    Snapshot(const List& list, Project project) : start(Stack().size()) {
        for (const auto& entry : list) Stack().emplace_back(project(entry));
        end = Stack().size();
    }
    // Cuts the stack back to where this snapshot began, so snapshots must end in reverse order of
    // creation. If an outer one holds slots 0 to 2, a nested one starts at 3 and its end leaves
    // the outer three untouched.
    ~Snapshot() { Stack().erase(Stack().begin() + static_cast<std::ptrdiff_t>(start), Stack().end()); }
    // A copy would cut the shared stack a second time, so ComponentsOf relies on its result being
    // built in place.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    size_t Size() const { return end - start; }
    /// The entry, or nullptr once it is gone.
    T* Get(size_t index) const { return Stack()[start + index].Get(); }

private:
    static std::vector<Ref<T>>& Stack() {
        static std::vector<Ref<T>> stack;
        return stack;
    }
    // Indices rather than iterators, since a nested snapshot can reallocate the stack.
    size_t start;
    size_t end;
};

Snapshot<Component> ComponentsOf(const std::vector<std::unique_ptr<Component>>& components) {
    return Snapshot<Component>(components, [](const std::unique_ptr<Component>& c) { return c.get(); });
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)), transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so make_unique could not call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    Engine& engine = Engine::Get();
    if (parent) {
        // Set before SetParent, so that OnParentChanged finds the scenes equal and has no subtree
        // to move.
        object->scene = parent->gameObject().scene;
        object->transform.SetParent(parent, false);
    } else {
        object->scene = engine.SceneBeingBuilt() ? engine.SceneBeingBuilt() : engine.Scenes().ActiveScene();
    }
    // A new object's own flag is true, so its state is simply that of its parent.
    object->activeInHierarchy = !parent || parent->gameObject().activeInHierarchy;
    engine.Register(object, std::move(owned));
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    KORVEX_ASSERT(!destroyRequested, "AddComponent on '" + Name() + "', which is being destroyed");
    Component* raw = component.get();
    // The owner is set before the engine gets to see the component.
    raw->owner = this;
    components.push_back(std::move(component));
    Engine::Get().Register(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Under an inactive parent only the object's own flag changes: the computed state stays false
    // and RefreshActivation returns at once.
    RefreshActivation();
}

void GameObject::OnParentChanged() {
    Transform* parent = transform.Parent();
    if (parent && parent->gameObject().scene != scene) {
        // A subtree moves to its new parent's scene.
        std::vector<Transform*> stack{&transform};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().scene = parent->gameObject().scene;
            for (Transform* child : t->Children()) stack.push_back(child);
        }
    }
    // Runs after the scene move, so callbacks already see the new scene.
    RefreshActivation();
}

// Recomputes activeInHierarchy for this subtree and runs the enable/disable calls of every
// object whose state flipped, parents before children.
void GameObject::RefreshActivation() {
    Transform* parent = transform.Parent();
    bool parentActive = !parent || parent->gameObject().activeInHierarchy;
    bool nowActive = parentActive && activeSelf;
    // Also ends the descent: a child whose own flag is false stays inactive when its parent wakes,
    // and nothing below it is visited.
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    Engine& engine = Engine::Get();
    // Snapshot: a callback may add components or children.
    const Snapshot<Component> own = ComponentsOf(components);
    for (size_t i = 0; i < own.Size(); ++i) {
        Component* component = own.Get(i);
        // A callback may flip this object back. The nested refresh has then dealt with the
        // components, so the rest of this outdated pass is skipped.
        if (!component || component->destroyRequested || activeInHierarchy != nowActive) continue;
        if (nowActive)
            engine.WakeComponent(component);
        else if (component->callbacksLive) {
            // Off the frame lists before OnDisable runs; with callbacksLive already false, a
            // nested deactivation does not disable it a second time.
            engine.SetLive(component, false);
            component->StopAllSequences();
            component->OnDisable();
        }
    }
    // Each child reads its parent's current state, so if a callback flipped this object back,
    // these calls find nothing to change.
    const Snapshot<GameObject> children(transform.Children(), [](Transform* child) { return &child->gameObject(); });
    for (size_t i = 0; i < children.Size(); ++i)
        if (GameObject* child = children.Get(i)) child->RefreshActivation();
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* object : Engine::Get().Objects())
        if (object->activeInHierarchy && !object->destroyRequested && object->Name() == name) return object;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* object : Engine::Get().Objects())
        if (object->activeInHierarchy && !object->destroyRequested && object->tag == tag) return object;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : Engine::Get().Objects())
        if (object->activeInHierarchy && !object->destroyRequested && object->tag == tag) found.push_back(object);
    return found;
}

// Liveness is tested just before each call, so a component disabled by an earlier one's callback
// is passed over, and one added meanwhile is not in the snapshot.
void GameObject::SendTriggerEnter(Collider& other) {
    const Snapshot<Component> own = ComponentsOf(components);
    for (size_t i = 0; i < own.Size(); ++i)
        if (Component* c = own.Get(i); c && c->callbacksLive) c->OnTriggerEnter(other);
}

void GameObject::SendTriggerExit(Collider& other) {
    const Snapshot<Component> own = ComponentsOf(components);
    for (size_t i = 0; i < own.Size(); ++i)
        if (Component* c = own.Get(i); c && c->callbacksLive) c->OnTriggerExit(other);
}

void GameObject::SendCollisionEnter(const Collision& collision) {
    const Snapshot<Component> own = ComponentsOf(components);
    for (size_t i = 0; i < own.Size(); ++i)
        if (Component* c = own.Get(i); c && c->callbacksLive) c->OnCollisionEnter(collision);
}

void Destroy(GameObject* object) {
    if (!object) return;
    KORVEX_ASSERT(!object->destroyRequested, "Destroy called twice on '" + object->Name() + "'");
    // Keeps a repeated request out of the queue should the assertion let execution continue.
    if (object->destroyRequested) return;
    Engine::Get().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component) return;
    KORVEX_ASSERT(!component->IsBeingDestroyed(),
                  "Destroy called twice on a component of '" + component->gameObject().Name() + "'");
    if (component->IsBeingDestroyed()) return;
    Engine::Get().QueueDestroy(component);
}

}  // namespace korvex
