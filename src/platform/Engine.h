#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class Component;
class GameObject;
class Scene;
class SceneManager;
class SequenceScheduler;
class TemplateRegistry;
class TweenManager;
class Transform;
class ObjectPool;

/// Where a platform system plugs into the frame, in frame order.
enum class FramePhase {
    Input,        // before anything else
    PhysicsStep,  // once per fixed step, after the components' FixedUpdate
    PreUpdate,    // after the fixed steps, before Start and Update
    LateFrame,    // after LateUpdate
    EndOfFrame,   // after end-of-frame sequences and deferred destruction
    Render,       // last
};

/// The frame callbacks the engine visits through lists of the components that take them.
enum class FrameCall : uint8_t { FixedUpdate, Update, LateUpdate, Count };

/// The engine: owns every game object and the services, and runs frames. One per process;
/// `Reset` puts it back to a fresh state between tests.
class Engine {
public:
    static Engine& Get();
    /// Destroys every object at once and clears every service (scenes, sequences, tweens, pool,
    /// templates, hooks' own state through their reset hooks, time).
    static void Reset();

    /// Runs one frame of `deltaSeconds` real time (clamped to Time::kMaxFrameTime).
    void RunFrame(float deltaSeconds);
    /// The application is closing normally: every active component gets OnApplicationQuit, in
    /// creation order. A run that is killed never gets here.
    void QuitApplication();

    using HookId = uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);
    /// Called by `Reset`, in registration order; reset hooks themselves survive resets.
    void AddResetHook(std::function<void()> hook);
    /// Leaves out a phase's hooks until switched back, e.g. Render in a headless run, where no one
    /// looks; survives resets.
    void SetPhaseSkipped(FramePhase phase, bool skipped);

    SceneManager& Scenes() { return *scenes; }
    SequenceScheduler& Sequences() { return *sequences; }
    TemplateRegistry& Templates() { return *templates; }
    TweenManager& Tweens() { return *tweens; }
    ObjectPool& Pool() { return *pool; }

    /// While a build is open, new components wait; closing the outermost build wakes them all
    /// (Awake and OnEnable in creation order), so Start follows every Awake of one load.
    void BeginBuild();
    void EndBuild();
    /// The scene new root objects go into while a scene is being built, else nullptr.
    Scene* SceneBeingBuilt() const { return sceneBeingBuilt; }
    void SetSceneBeingBuilt(Scene* scene) { sceneBeingBuilt = scene; }

    /// Live objects, in creation order of their registry slots (destroyed ones removed at frame end).
    const std::vector<GameObject*>& Objects() const { return objects; }
    size_t ObjectCount() const { return objects.size(); }
    /// Hashes a class by the address of its name, which is one per class in the game's one binary:
    /// nearly every component registered is of a class seen before, and hashing the name itself cost.
    struct TypeByNameAddress {
        size_t operator()(std::type_index type) const { return std::hash<const void*>{}(type.name()); }
    };
    using TypeSet = std::unordered_set<std::type_index, TypeByNameAddress>;
    /// Every component class created since the last reset, so a test can tell which the game builds.
    TypeSet CreatedComponentTypes() const;

    // Clock state read through Time.
    struct Clock {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        float fixedAccumulator = 0.0f;
        bool inFixedStep = false;
        bool inFrame = false;
        uint64_t frameCount = 0;
    };
    Clock& GetClock() { return clock; }

    // Used by GameObject and Component.
    void Register(GameObject* object, std::unique_ptr<GameObject> owned);
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void WakeComponent(Component* component);
    /// Switches the component's callbacks on or off, joining or leaving the frame-callback lists.
    void SetLive(Component* component, bool live);
    /// Puts the component on the lists it belongs on now (live, awake, overriding) and off the others.
    void RefreshListing(Component* component);
    /// The component's class does not override `call`: it and every later one of its class leave that list.
    void SkipCall(Component* component, FrameCall call);
    /// Components on the list of `call` now, in creation order (for tests and benchmarks).
    size_t ListedFor(FrameCall call) const;
    /// Runs Start for queued components that are live and not yet started.
    void RunPendingStarts();
    /// Destroys now what `Destroy` queued (normally at the end of the frame).
    void FlushDestroyed();
    /// Destroys an object and its subtree at once, with OnDisable and OnDestroy.
    void DestroyNow(GameObject* object);

private:
    Engine();
    ~Engine();
    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    /// Calls `call` on each started component of the list, in creation order; components that join
    /// the list meanwhile are visited when they come later than the one being called.
    void RunCalls(FrameCall list, void (Component::*call)());
    void Join(FrameCall list, Component* component);
    void Leave(FrameCall list, Component* component);
    void CompactComponents();
    /// Marks the subtree as being destroyed, listing it in `listed` (when given) in destruction order.
    static void MarkDoomed(Transform& top, std::vector<Ref<GameObject>>* listed);
    /// Gives `queue` the storage of `drained` (emptied) when nothing was queued meanwhile.
    static void Recycle(std::vector<Ref<Component>>& drained, std::vector<Ref<Component>>& queue);

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };

    Clock clock;
    std::vector<Hook> hooks;
    HookId nextHookId = 1;
    std::vector<std::function<void()>> resetHooks;
    uint32_t skippedPhases = 0;  // bit per FramePhase

    std::vector<GameObject*> objects;
    std::vector<std::unique_ptr<GameObject>> ownedObjects;  // parallel to `objects`
    std::vector<Component*> components;                     // creation order; nullptr once removed
    size_t removedComponents = 0;
    uint64_t nextCreationOrder = 1;
    /// Per class created since the reset: the frame callbacks (bits of FrameCall) it does not override.
    std::unordered_map<std::type_index, uint8_t, TypeByNameAddress> componentTypes;
    struct Listed {
        uint64_t order;  // the component's creationOrder; kept when the entry is emptied
        Component* component;
    };
    /// One per FrameCall: the live, awake components that take it, sorted by creation order.
    struct CallList {
        std::vector<Listed> entries;
        size_t emptied = 0;      // entries whose component left; swept when no pass is running
        uint64_t joins = 0;      // raised by every join, so that a running pass finds its place again
        bool running = false;
    };
    CallList callLists[static_cast<size_t>(FrameCall::Count)];
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<Ref<Component>> buildQueue;
    int buildDepth = 0;
    Scene* sceneBeingBuilt = nullptr;

    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<SequenceScheduler> sequences;
    std::unique_ptr<TemplateRegistry> templates;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<ObjectPool> pool;
};

/// Opens a build for its lifetime (see Engine::BeginBuild).
class BuildScope {
public:
    BuildScope() { Engine::Get().BeginBuild(); }
    ~BuildScope() { Engine::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace korvex
