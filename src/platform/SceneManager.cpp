/*
 * Owns the scene records and carries out loads and unloads, either at once or counted down by
 * AdvanceLoads. Both kinds of load end in Build, which clears old scenes in Single mode, adds the
 * record and runs the content layer's builder with the engine told which scene is being built.
 * Unload dooms a scene's objects, hands them to the default scene and drops the record. The
 * default and persistent scenes stay outside the loaded list, so index lookups do not find them.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace korvex {

SceneManager::SceneManager()
    : defaultScene(std::make_unique<Scene>(-1, "Untitled")), persistent(std::make_unique<Scene>(-2, "Persistent")) {
    // Both count as loaded from the start; SetActiveScene would otherwise refuse them.
    defaultScene->loaded = true;
    persistent->loaded = true;
    active = defaultScene.get();
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { buildList = std::move(entries); }

bool SceneManager::ValidIndex(int buildIndex, const char* operation) const {
    if (buildIndex >= 0 && buildIndex < BuildCount()) return true;
    Log::Write(std::string(operation) + ": scene index " + std::to_string(buildIndex) +
               " is not in the build list (" + std::to_string(BuildCount()) + " scenes)");
    return false;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!ValidIndex(buildIndex, "LoadScene")) return nullptr;
    return Build(buildIndex, mode);
}

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Unload erases from the loaded list, so the loop runs over a copy of the pointers.
        std::vector<Scene*> old;
        for (const auto& scene : loaded) old.push_back(scene.get());
        for (Scene* scene : old) Unload(scene);
        for (GameObject* root : defaultScene->RootObjects()) Destroy(root);
    }
    loaded.push_back(std::make_unique<Scene>(buildIndex, buildList[static_cast<size_t>(buildIndex)].name));
    // The list holds owning pointers, so this one stays valid when a builder loads another scene
    // and the list grows.
    Scene* scene = loaded.back().get();
    // Set before the builder runs, so code it calls already sees the new active scene. An additive
    // load takes over only from the default scene.
    if (mode == LoadSceneMode::Single || active == defaultScene.get()) active = scene;
    Engine& engine = Engine::Get();
    // Saved for nesting: a builder that loads another scene gets its own scene back afterwards.
    Scene* outer = engine.SceneBeingBuilt();
    engine.SetSceneBeingBuilt(scene);
    {
        BuildScope build;
        buildList[static_cast<size_t>(buildIndex)].build(*scene);
    }
    engine.SetSceneBeingBuilt(outer);
    // Until here SetActiveScene ignores the scene, although GetSceneByBuildIndex already finds it.
    scene->loaded = true;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!ValidIndex(buildIndex, "LoadSceneAsync")) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    operation->mode = mode;
    operation->framesLeft = kAsyncLoadFrames;
    pending.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) {
        Log::Write("UnloadSceneAsync: scene index " + std::to_string(buildIndex) + " is not loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    operation->unload = true;
    operation->framesLeft = 1;
    pending.push_back(operation);
    return operation;
}

void SceneManager::AdvanceLoads() {
    // Operations finishing this frame may start others: work on a copy.
    std::vector<std::shared_ptr<AsyncOperation>> current = pending;
    for (const auto& operation : current) {
        if (--operation->framesLeft > 0) {
            // With three frames, progress reads 0.3, then 0.6, and jumps to 1 on the call that
            // builds the scene.
            operation->progress = 0.9f * (1.0f - static_cast<float>(operation->framesLeft) / kAsyncLoadFrames);
            continue;
        }
        if (operation->unload) {
            // Looked up again because the scene may have gone since the request; the operation
            // then still completes.
            if (Scene* scene = GetSceneByBuildIndex(operation->buildIndex)) Unload(scene);
        } else {
            Build(operation->buildIndex, operation->mode);
        }
        operation->progress = 1.0f;
        operation->done = true;
        // Removed by value, so operations added while this one ran stay queued for the next call.
        std::erase(pending, operation);
    }
}

// Frees the scene record, so the pointer is dead once this returns.
void SceneManager::Unload(Scene* scene) {
    for (GameObject* root : scene->RootObjects()) Destroy(root);
    // Objects keep a pointer to their scene until they are destroyed at the end of the frame;
    // the scene record moves to the default scene's care by re-homing them now.
    for (GameObject* object : Engine::Get().Objects())
        if (object->GetScene() == scene) object->scene = defaultScene.get();
    if (active == scene) active = nullptr;
    std::erase_if(loaded, [scene](const auto& s) { return s.get() == scene; });
    // The oldest remaining scene takes over, or the default scene when none is left, so there is
    // always an active scene.
    if (!active) active = loaded.empty() ? defaultScene.get() : loaded.front().get();
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) {
    if (!root || !scene) return;
    if (root->transform.Parent()) {
        Log::Write("MoveGameObjectToScene: '" + root->Name() + "' has a parent; only root objects move");
        return;
    }
    SetSceneOfSubtree(root->transform, scene);
}

// Recursive rather than with a stack of its own: the pool moves an object this way at every take.
void SceneManager::SetSceneOfSubtree(Transform& top, Scene* scene) {
    top.gameObject().scene = scene;
    for (Transform* child : top.Children()) SetSceneOfSubtree(*child, scene);
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->IsLoaded()) active = scene;
}

Scene* SceneManager::SceneAt(int position) const {
    if (position < 0 || position >= LoadedSceneCount()) return nullptr;
    return loaded[static_cast<size_t>(position)].get();
}

// If an index is loaded twice, the earlier load is found, and so it is also the one unloaded
// first.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : loaded)
        if (scene->BuildIndex() == buildIndex) return scene.get();
    return nullptr;
}

// Drops records and queued operations without destroying objects. The build list and the two
// built-in scenes remain.
void SceneManager::Clear() {
    loaded.clear();
    pending.clear();
    active = defaultScene.get();
}

}  // namespace korvex
