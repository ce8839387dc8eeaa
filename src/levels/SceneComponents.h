#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace korvex {

class Scene;

/// Every component of type T on the objects of `scene`, in object creation order; with
/// `activeOnly`, only those whose object is active in the scene. A whole-scene scan: for start-up
/// censuses, not for per-frame use.
template <class T>
std::vector<T*> FindSceneComponents(const Scene* scene, bool activeOnly) {
    std::vector<T*> found;
    for (GameObject* object : Engine::Get().Objects()) {
        if (object->GetScene() != scene || object->IsBeingDestroyed()) continue;
        if (activeOnly && !object->ActiveInHierarchy()) continue;
        for (T* component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace korvex
