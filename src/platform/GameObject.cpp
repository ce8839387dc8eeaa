/*
 * Creates game objects, attaches components and keeps each object's effective active state in step
 * with its own switch and its parent's. The engine owns the objects, while each object owns its
 * components. A change of switch or parent goes through RefreshActivation, which runs the enable
 * and disable calls down the tree. Lookups scan the engine's list, and contact events are passed
 * on to live components. Destroy only files a request with the engine.
 */
#include "platform/GameObject.h"

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace korvex {

GameObject::GameObject(std::string name) : Object(std::move(name)), transform(*this) {}

GameObject::~GameObject() = default;

// Callers walk this copy because callbacks may change `components`; a Ref to something destroyed
// meanwhile yields null and is skipped.
std::vector<Ref<Component>> GameObject::SnapshotComponents() const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components.size());
    for (const auto& component : components) snapshot.emplace_back(component.get());
    return snapshot;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    Engine& engine = Engine::Get();
    if (parent) {
        // The scene is set before parenting, so the object already matches its parent's scene when
        // it joins the tree.
        object->scene = parent->gameObject().scene;
        object->transform.SetParent(parent, false);
    } else {
        object->scene = engine.SceneBeingBuilt() ? engine.SceneBeingBuilt() : engine.Scenes().ActiveScene();
    }
    // Written directly, without RefreshActivation, because there are no components yet to notify.
    object->activeInHierarchy = !parent || parent->gameObject().activeInHierarchy;
    // Ownership passes to the engine here; the returned pointer is only borrowed.
    engine.Register(object, std::move(owned));
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    KORVEX_ASSERT(!destroyRequested, "AddComponent on '" + Name() + "', which is being destroyed");
    Component* raw = component.get();
    // Owner and list entry must be in place before Register, which may run Awake and OnEnable
    // before it returns.
    raw->owner = this;
    components.push_back(std::move(component));
    Engine::Get().Register(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Under an inactive parent this changes nothing yet; the stored switch counts once the parent
    // becomes active.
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
    RefreshActivation();
}

// Recomputes activeInHierarchy for this subtree and runs the enable/disable calls of every
// object whose state flipped, parents before children.
void GameObject::RefreshActivation() {
    Transform* parent = transform.Parent();
    bool parentActive = !parent || parent->gameObject().activeInHierarchy;
    bool nowActive = parentActive && activeSelf;
    // Children depend on this object's effective state, so if that is unchanged the whole subtree
    // can be skipped.
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    Engine& engine = Engine::Get();
    // Snapshot: a callback may add components or children.
    std::vector<Ref<Component>> own = SnapshotComponents();
    for (const Ref<Component>& ref : own) {
        Component* component = ref.Get();
        // If a callback flips this object back, the nested call has already dealt with the
        // components, so the rest of this pass must not undo it.
        if (!component || component->destroyRequested || activeInHierarchy != nowActive) continue;
        if (nowActive)
            engine.WakeComponent(component);
        else if (component->callbacksLive) {
            component->callbacksLive = false;
            // Deactivating the object ends its components' sequences, whereas SetEnabled(false)
            // leaves them running.
            component->StopAllSequences();
            component->OnDisable();
        }
    }
    std::vector<Ref<GameObject>> children;
    // Listed only after the component callbacks, so children added by them are included. Each
    // child then combines its own switch with the current parent state: one switched off itself
    // stays inactive when the parent is activated.
    for (Transform* child : transform.Children()) children.emplace_back(&child->gameObject());
    for (const Ref<GameObject>& child : children)
        if (GameObject* c = child.Get()) c->RefreshActivation();
}

// Checks every object in turn and returns the first match, or null. Like the tag lookups, it
// passes over inactive objects and those already marked for destruction, even though the latter
// exist until the flush.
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

// Liveness is tested just before each call, so a component disabled by an earlier handler in the
// same event is left out. The other two senders work the same way.
void GameObject::SendTriggerEnter(Collider& other) {
    std::vector<Ref<Component>> own = SnapshotComponents();
    for (const Ref<Component>& ref : own)
        if (Component* c = ref.Get(); c && c->callbacksLive) c->OnTriggerEnter(other);
}

void GameObject::SendTriggerExit(Collider& other) {
    std::vector<Ref<Component>> own = SnapshotComponents();
    for (const Ref<Component>& ref : own)
        if (Component* c = ref.Get(); c && c->callbacksLive) c->OnTriggerExit(other);
}

void GameObject::SendCollisionEnter(const Collision& collision) {
    std::vector<Ref<Component>> own = SnapshotComponents();
    for (const Ref<Component>& ref : own)
        if (Component* c = ref.Get(); c && c->callbacksLive) c->OnCollisionEnter(collision);
}

void Destroy(GameObject* object) {
    if (!object) return;
    KORVEX_ASSERT(!object->destroyRequested, "Destroy called twice on '" + object->Name() + "'");
    // Still needed after the assertion, because an installed handler may return. Destroying a
    // child after its parent also ends up here, since the parent's request flagged the whole
    // subtree.
    if (object->destroyRequested) return;
    Engine::Get().QueueDestroy(object);
}

// Removes a single component and leaves its object alive; it is flagged now and freed at the next
// flush.
void Destroy(Component* component) {
    if (!component) return;
    KORVEX_ASSERT(!component->IsBeingDestroyed(),
                  "Destroy called twice on a component of '" + component->gameObject().Name() + "'");
    if (component->IsBeingDestroyed()) return;
    Engine::Get().QueueDestroy(component);
}

}  // namespace korvex
