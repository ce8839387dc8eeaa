/*
 * Finds a scene's roots by scanning the engine's whole object list, so the result is a snapshot in
 * that list's order.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace korvex {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* object : Engine::Get().Objects())
        if (object->GetScene() == this && !object->transform.Parent() && !object->IsBeingDestroyed())
            roots.push_back(object);
    return roots;
}

}  // namespace korvex
