#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace korvex {

class Scene;

/// A named node of the scene: a transform, a tag, a layer, an active flag and components.
/// Owned by the engine; create with `Create`, remove with `Destroy` (deferred to the end of the frame).
class GameObject : public Object {
public:
    /// Creates an object under `parent` (in the parent's scene), or at the root of the scene being
    /// built, else of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform transform;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    Scene* GetScene() const { return scene; }

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf; }
    /// True when this object and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsBeingDestroyed() const { return destroyRequested; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyRequested) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyRequested)
                found.push_back(match);
        return found;
    }
    /// First match on this object or below, depth first; inactive objects are searched only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform.Children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// First object active in the scene with this name, or nullptr.
    static GameObject* Find(const std::string& name);
    /// First active object with this tag, or nullptr.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    /// Contact dispatch, used by the physics layer: calls every live component of this object.
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);
    void SendCollisionEnter(const Collision& collision);

    /// Called by Transform when the parent changes.
    void OnParentChanged();

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(GameObject* object);
    friend void Destroy(Component* component);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : transform.Children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    std::string tag = "Untagged";
    int layer = 0;
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    size_t registryIndex = 0;
    std::vector<std::unique_ptr<Component>> components;
};

/// Destroys the object and its children at the end of the frame. Destroying twice is a mistake.
void Destroy(GameObject* object);
/// Removes one component at the end of the frame.
void Destroy(Component* component);

}  // namespace korvex
