#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvex {

class GameObject;
class Scene;
class Transform;

/// Builds the objects of a scene. The content layer supplies one per build index.
using SceneBuilder = std::function<void(Scene& scene)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous load or unload: read by the caller every frame.
class AsyncOperation {
public:
    /// 0..1; reaches 1 when done.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }

private:
    friend class SceneManager;
    float progress = 0.0f;
    bool done = false;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int framesLeft = 0;
};

/// The build list and the loaded scenes. A bad build index logs one line and does nothing.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneEntry> entries);
    int BuildCount() const { return static_cast<int>(buildList.size()); }

    /// Loads at once. Single mode destroys every other loaded scene's objects first.
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; the scene is built on the last one. nullptr for a bad index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys the scene's objects at the end of the frame and forgets it. nullptr if not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active; }
    void SetActiveScene(Scene* scene);
    /// The loaded scene with this build index, or nullptr.
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    int LoadedSceneCount() const { return static_cast<int>(loaded.size()); }
    /// The loaded scene at `position` in load order, or nullptr outside 0..LoadedSceneCount()-1.
    Scene* SceneAt(int position) const;
    /// A scene no load or unload touches: engine services keep objects here across scene changes.
    Scene* PersistentScene() const { return persistent.get(); }
    /// Moves a root object and its subtree into `scene` (the scene that will destroy it on unload).
    /// An object with a parent follows its parent's scene and is left alone, with one log line.
    void MoveGameObjectToScene(GameObject* root, Scene* scene);

    /// Called by the engine once a frame.
    void AdvanceLoads();
    void Clear();

    /// Frames an asynchronous load takes before it builds.
    static constexpr int kAsyncLoadFrames = 3;

private:
    bool ValidIndex(int buildIndex, const char* operation) const;
    void Unload(Scene* scene);
    Scene* Build(int buildIndex, LoadSceneMode mode);
    static void SetSceneOfSubtree(Transform& top, Scene* scene);

    std::vector<SceneEntry> buildList;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    Scene* active = nullptr;
    std::unique_ptr<Scene> defaultScene;  // holds objects made before any load
    std::unique_ptr<Scene> persistent;
};

}  // namespace korvex
