/*
 * Runs the component lifecycle and the frame. A new component is woken at once, or when the
 * outermost build closes, and then queued for Start, which is drained before each fixed step and
 * before Update. RunFrame advances the clock, then passes control through hooks, scene loads,
 * fixed steps, component callbacks, sequences and tweens in a set order. Destruction is either
 * queued until late in the frame or done at once by DestroyNow. The queues hold Ref handles and
 * are swapped out before being walked, so callbacks can queue or destroy more meanwhile.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Sequence.h"
#include "platform/TemplateRegistry.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace korvex {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine()
    : scenes(std::make_unique<SceneManager>()),
      sequences(std::make_unique<SequenceScheduler>()),
      templates(std::make_unique<TemplateRegistry>()),
      tweens(std::make_unique<TweenManager>()),
      pool(std::make_unique<ObjectPool>()) {}

// Defined here because the unique_ptr members need the complete service types, which the header
// only forward-declares.
Engine::~Engine() = default;

void Engine::Reset() {
    Engine& engine = Get();
    engine.tweens->KillAll();
    engine.pool->Clear();
    // Roots first; DestroyNow takes the subtree with it.
    while (!engine.objects.empty()) {
        // Read afresh on each pass, since one DestroyNow removes a whole subtree and its callbacks
        // may change the list.
        GameObject* root = engine.objects.back();
        while (root->transform.Parent()) root = &root->transform.Parent()->gameObject();
        engine.DestroyNow(root);
    }
    engine.sequences->Clear();
    // Killed a second time because callbacks run by the destruction above can have started new
    // tweens.
    engine.tweens->KillAll();
    engine.components.clear();
    engine.removedComponents = 0;
    engine.componentTypes.clear();
    for (CallList& calls : engine.callLists) calls = CallList{};
    engine.startQueue.clear();
    engine.destroyQueue.clear();
    engine.componentDestroyQueue.clear();
    engine.buildQueue.clear();
    engine.buildDepth = 0;
    engine.sceneBeingBuilt = nullptr;
    // nextHookId keeps counting, so an id kept from before the reset cannot remove a hook added
    // after it.
    engine.hooks.clear();
    engine.scenes->Clear();
    engine.templates->Clear();
    engine.clock = Clock{};
    for (const auto& hook : engine.resetHooks) hook();
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId++;
    hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::AddResetHook(std::function<void()> hook) { resetHooks.push_back(std::move(hook)); }

void Engine::SetPhaseSkipped(FramePhase phase, bool skipped) {
    // Each phase has its own bit: PhysicsStep has the value 1, so its mask is 1 << 1 = 2.
    const uint32_t bit = 1u << static_cast<unsigned>(phase);
    skippedPhases = skipped ? skippedPhases | bit : skippedPhases & ~bit;
}

void Engine::RunHooks(FramePhase phase) {
    if (skippedPhases & (1u << static_cast<unsigned>(phase))) return;
    // By index: a hook may add another.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            // Runs a copy, because a hook that adds another can reallocate the vector and destroy
            // the function while it executes.
            auto fn = hooks[i].fn;
            fn();
        }
}

Engine::TypeSet Engine::CreatedComponentTypes() const {
    TypeSet types;
    for (const auto& [type, skipped] : componentTypes) types.insert(type);
    return types;
}

void Engine::QuitApplication() {
    // Counted up front, so components created by a quit callback are not visited; slots of removed
    // ones are null until compaction.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* component = components[i]; component && component->callbacksLive) component->OnApplicationQuit();
}

void Engine::RunFixedSteps() {
    const float step = Time::FixedDeltaTime();
    clock.fixedAccumulator += clock.deltaTime;
    // The tolerance lets a sum that rounding left just under one step still count. With a step of
    // 0.02 and 0.05 accumulated, two steps run and 0.01 stays for the next frame.
    while (clock.fixedAccumulator >= step - 1e-6f) {
        clock.fixedAccumulator -= step;
        clock.inFixedStep = true;
        RunPendingStarts();
        RunCalls(FrameCall::FixedUpdate, &Component::FixedUpdate);
        RunHooks(FramePhase::PhysicsStep);
        clock.inFixedStep = false;
    }
}

void Engine::RunFrame(float deltaSeconds) {
    float real = std::clamp(deltaSeconds, 0.0f, Time::kMaxFrameTime);
    clock.unscaledDeltaTime = real;
    // Only scaled time feeds the fixed-step accumulator, so a timeScale of 0 halts the fixed steps
    // while Update still runs, with a delta of 0.
    clock.deltaTime = real * clock.timeScale;
    clock.unscaledTime += real;
    clock.time += clock.deltaTime;
    clock.inFrame = true;

    RunHooks(FramePhase::Input);
    scenes->AdvanceLoads();
    RunFixedSteps();
    RunHooks(FramePhase::PreUpdate);
    // Drained again for components woken by the last fixed step or a PreUpdate hook, so that their
    // Start comes before this frame's Update.
    RunPendingStarts();
    RunCalls(FrameCall::Update, &Component::Update);
    sequences->ResumeDue();
    tweens->Advance(clock.deltaTime, clock.unscaledDeltaTime);
    RunCalls(FrameCall::LateUpdate, &Component::LateUpdate);
    RunHooks(FramePhase::LateFrame);
    sequences->ResumeEndOfFrame();
    FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
    RunHooks(FramePhase::Render);
    clock.inFrame = false;
    ++clock.frameCount;
}

void Engine::BeginBuild() { ++buildDepth; }

void Engine::EndBuild() {
    KORVEX_ASSERT(buildDepth > 0, "EndBuild without BeginBuild");
    if (--buildDepth > 0) return;
    std::vector<Ref<Component>> waking;
    // Emptied before anything wakes, so a build opened inside an Awake fills a fresh queue instead
    // of growing the one being walked.
    waking.swap(buildQueue);
    for (const Ref<Component>& ref : waking)
        if (Component* component = ref.Get()) WakeComponent(component);
    Recycle(waking, buildQueue);
}

// A queue handed back empty keeps its storage: the pool instantiates one template at a time, and
// each build would otherwise grow a new queue from nothing.
void Engine::Recycle(std::vector<Ref<Component>>& drained, std::vector<Ref<Component>>& queue) {
    // Entries queued meanwhile must stay put: the swap would move them into the caller's local
    // vector, where they would be lost.
    if (!queue.empty()) return;
    drained.clear();
    queue.swap(drained);
}

void Engine::Register(GameObject* object, std::unique_ptr<GameObject> owned) {
    object->registryIndex = objects.size();
    objects.push_back(object);
    ownedObjects.push_back(std::move(owned));
}

void Engine::Register(Component* component) {
    component->registrySlot = components.size();
    component->creationOrder = nextCreationOrder++;
    components.push_back(component);
    // typeid sees the most derived class only once construction has finished, so registration must
    // come after it. try_emplace keeps the bits already recorded for a known class.
    component->skippedCalls = componentTypes.try_emplace(typeid(*component), uint8_t{0}).first->second;
    if (buildDepth > 0)
        buildQueue.emplace_back(component);
    else
        WakeComponent(component);
}

void Engine::Unregister(Component* component) {
    // The slot is nulled, not erased, so every other registrySlot stays valid until
    // CompactComponents; the comparison makes a repeated call do nothing.
    size_t slot = component->registrySlot;
    if (slot < components.size() && components[slot] == component) {
        components[slot] = nullptr;
        ++removedComponents;
    }
}

// Awake (once) and OnEnable for a component whose object is active in the scene.
void Engine::WakeComponent(Component* component) {
    GameObject& object = component->gameObject();
    if (component->destroyRequested || !object.ActiveInHierarchy()) return;
    if (!component->awoken) {
        component->awoken = true;
        component->Awake();
        // Awake can destroy the component or deactivate its object, so both conditions are tested
        // again before OnEnable.
        if (component->destroyRequested || !object.ActiveInHierarchy()) return;
    }
    if (component->enabled && !component->callbacksLive) {
        SetLive(component, true);
        component->OnEnable();
        if (!component->started) QueueStart(component);
    }
}

void Engine::QueueStart(Component* component) {
    if (component->startQueued) return;
    component->startQueued = true;
    startQueue.emplace_back(component);
}

void Engine::RunPendingStarts() {
    // Loops because a Start can create components whose own Start then belongs to the same drain.
    while (!startQueue.empty()) {
        std::vector<Ref<Component>> starting;
        starting.swap(startQueue);
        for (const Ref<Component>& ref : starting) {
            Component* component = ref.Get();
            if (!component) continue;
            // Cleared even when the component is passed over below: one disabled since it was
            // queued can then be queued again at its next wake.
            component->startQueued = false;
            if (component->started || !component->callbacksLive) continue;
            // Set before the call, so a Start that disables and re-enables its own component does
            // not queue another.
            component->started = true;
            component->Start();
        }
        Recycle(starting, startQueue);
    }
}

// Lists parents before their children: a root R with children A and B, in that order, gives R, B,
// A.
void Engine::MarkDoomed(Transform& top, std::vector<Ref<GameObject>>* listed) {
    GameObject& object = top.gameObject();
    object.destroyRequested = true;
    if (listed) listed->emplace_back(&object);
    // Last child first: the order destruction has always called its callbacks in.
    const std::vector<Transform*>& children = top.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) MarkDoomed(**child, listed);
}

void Engine::QueueDestroy(GameObject* object) {
    MarkDoomed(object->transform, nullptr);
    destroyQueue.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    component->destroyRequested = true;
    componentDestroyQueue.emplace_back(component);
}

void Engine::FlushDestroyed() {
    // Destruction can queue more (OnDestroy destroying others): loop until quiet.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> doomedComponents;
        doomedComponents.swap(componentDestroyQueue);
        for (const Ref<Component>& ref : doomedComponents) {
            Component* component = ref.Get();
            if (!component) continue;
            GameObject& owner = component->gameObject();
            if (component->callbacksLive) {
                SetLive(component, false);
                component->StopAllSequences();
                component->OnDisable();
            }
            if (component->awoken) component->OnDestroy();
            // Stopped once more, since OnDisable or OnDestroy may have started a sequence after
            // the first stop.
            component->StopAllSequences();
            Unregister(component);
            // Comes last because it drops the owner's hold on the component, which Unregister
            // still had to read.
            std::erase_if(owner.components, [component](const auto& c) { return c.get() == component; });
        }
        std::vector<Ref<GameObject>> doomed;
        doomed.swap(destroyQueue);
        for (const Ref<GameObject>& ref : doomed)
            if (GameObject* object = ref.Get()) DestroyNow(object);
    }
    CompactComponents();
}

void Engine::DestroyNow(GameObject* object) {
    // Mark first so that callbacks see the whole subtree as going.
    std::vector<Ref<GameObject>> refs;
    MarkDoomed(object->transform, &refs);
    for (const Ref<GameObject>& ref : refs) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (auto& component : o->components) {
            Component* c = component.get();
            c->destroyRequested = true;
            if (c->callbacksLive) {
                SetLive(c, false);
                c->StopAllSequences();
                c->OnDisable();
            }
        }
    }
    // A separate pass, so every OnDisable in the subtree has run before the first OnDestroy.
    for (const Ref<GameObject>& ref : refs) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (auto& component : o->components) {
            Component* c = component.get();
            if (c->awoken) c->OnDestroy();
            c->StopAllSequences();
            Unregister(c);
        }
    }
    // Children before parents; each leaves its parent's child list without activation callbacks,
    // since the whole subtree is already switched off.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        o->transform.DetachFromParent();
        // The last object fills the freed slot and takes over its index: with 5 objects and index
        // 1, the one at 4 moves to 1. Both arrays must change together to stay parallel.
        size_t index = o->registryIndex;
        std::unique_ptr<GameObject> owned = std::move(ownedObjects[index]);
        objects[index] = objects.back();
        ownedObjects[index] = std::move(ownedObjects.back());
        objects[index]->registryIndex = index;
        objects.pop_back();
        ownedObjects.pop_back();
        // Components go while their object still exists, so their destructors can reach it through
        // the owner pointer.
        owned->components.clear();
        owned.reset();
    }
}

void Engine::CompactComponents() {
    if (removedComponents == 0) return;
    // Erasing keeps creation order but shifts slots, hence the renumbering: [A, null, C] becomes
    // [A, C] and C's slot drops from 2 to 1.
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->registrySlot = i;
    removedComponents = 0;
}

}  // namespace korvex
