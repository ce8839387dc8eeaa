/*
 * Recycles template instances so that a take can reuse an inactive object instead of building one.
 * A template path maps to an index into the idle lists, while the member table, keyed by instance
 * id, holds the idle flag and a generation number. Take pops or instantiates an object and
 * activates it last; Release deactivates it, parks it under the persistent root and lists it last.
 * Delayed returns sit in a heap drained by a late-frame hook, which uses the generation to drop
 * outdated ones. Activation callbacks can re-enter the pool, so state is updated in a deliberate
 * order around them.
 */
#include "platform/ObjectPool.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TemplateRegistry.h"
#include "platform/Time.h"

namespace korvex {

namespace {
// The default scene is -1; the holding scene is never in the build list nor loaded.
constexpr size_t kFirstSweep = 64;
// Same tolerance as timed sequences, so a return and a wait of equal length end in the same frame.
constexpr double kDueTolerance = 1e-9;
}  // namespace

ObjectPool::ObjectPool() = default;
ObjectPool::~ObjectPool() = default;

uint32_t ObjectPool::TemplateIndex(const std::string& templatePath) {
    // The next free index equals the number of lists, so map and lists grow together: the third
    // distinct path gets index 2. Indices stay valid until Clear, because lists are only appended.
    auto [it, inserted] = templateIndices.try_emplace(templatePath, static_cast<uint32_t>(idle.size()));
    if (inserted) idle.emplace_back();
    return it->second;
}

// Takes from the back, so the object returned last is reused first. The popped object is still
// marked idle in the member table; Take must change that before any callback runs.
GameObject* ObjectPool::PopIdle(uint32_t templateIndex) {
    std::vector<Idle>& list = idle[templateIndex];
    while (!list.empty()) {
        Idle entry = std::move(list.back());
        list.pop_back();
        GameObject* object = entry.object.Get();
        if (object && !object->IsBeingDestroyed()) return object;
        // Something else destroyed this object while it was idle, so its member record goes with
        // the list entry and the search continues.
        members.erase(entry.instanceId);
    }
    return nullptr;
}

GameObject* ObjectPool::Take(const std::string& templatePath, const glm::vec3& position,
                             const glm::quat& rotation, Transform* parent) {
    GameObject* object = nullptr;
    // A plain lookup, not TemplateIndex: a path that turns out to have no template must not gain
    // an idle list.
    if (auto it = templateIndices.find(templatePath); it != templateIndices.end())
        object = PopIdle(it->second);
    if (object) {
        Member& member = members[object->InstanceId()];
        // Cancels delayed returns requested before this take, which hold an older generation.
        ++member.generation;
        member.idle = false;
        Place(*object, position, rotation, parent);
    } else {
        object = Engine::Get().Templates().Instantiate(templatePath, position, rotation, parent);
        if (!object) return nullptr;
        // A new member starts at generation 1, since 0 stands for "not a member" in a delayed
        // return.
        members[object->InstanceId()] =
            Member{Ref<GameObject>(object), TemplateIndex(templatePath), 1, false};
        // Only this branch adds a member, so reuse never pays for a sweep.
        SweepMembers();
    }
    // Last, so that OnEnable sees the new pose; it may return the object again at once.
    object->SetActive(true);
    CheckInvariants();
    return object;
}

void ObjectPool::Place(GameObject& object, const glm::vec3& position, const glm::quat& rotation,
                       Transform* parent) {
    // The object is inactive here, so re-parenting runs no callbacks.
    Transform& transform = object.transform;
    if (parent) {
        transform.SetParent(parent, false);
    } else {
        // Out of the pool's persistent home into the scene it now belongs to.
        transform.SetParent(nullptr, false);
        Engine& engine = Engine::Get();
        // During an additive load the scene being built can differ from the active one; the object
        // must go with the scene whose builder asked for it.
        Scene* scene = engine.SceneBeingBuilt() ? engine.SceneBeingBuilt() : engine.Scenes().ActiveScene();
        // Works only after the detach above, because the scene manager refuses to move an object
        // that has a parent.
        engine.Scenes().MoveGameObjectToScene(&object, scene);
    }
    // Set after the re-parenting, as a world pose written earlier would shift with the new parent.
    transform.SetPositionAndRotation(position, rotation);
}

void ObjectPool::Return(GameObject* object) {
    if (!object) {
        Log::Write("ObjectPool: Return of a null object ignored");
        return;
    }
    const uint64_t id = object->InstanceId();
    // A doomed object is only forgotten here. If it still has an idle entry, PopIdle discards that
    // when it reaches it.
    if (object->IsBeingDestroyed()) {
        members.erase(id);
        return;
    }
    auto it = members.find(id);
    if (it == members.end()) {
        Log::Write("ObjectPool: '" + object->Name() + "' did not come from the pool; destroying it");
        Destroy(object);
        return;
    }
    if (it->second.idle) return;
    Release(*object, it->second);
    CheckInvariants();
}

void ObjectPool::Release(GameObject& object, Member& member) {
    // Idle first: OnDisable may return the object again, which must then do nothing.
    member.idle = true;
    ++member.generation;
    // The index and id are copied before the callbacks, because a nested call can erase this
    // member, for example when OnDisable destroys the object and then returns it.
    const uint32_t templateIndex = member.templateIndex;
    const uint64_t id = object.InstanceId();
    const Ref<GameObject> ref(&object);
    object.SetActive(false);  // OnDisable may take or return others: `member` may have moved
    GameObject* still = ref.Get();
    // OnDisable may have destroyed the object, and a doomed object must not be listed for reuse.
    if (!still || still->IsBeingDestroyed()) {
        members.erase(id);
        return;
    }
    still->transform.SetParent(&Root().transform, false);
    // Listed only now, so a Take made inside OnDisable cannot be handed the object that is still
    // being returned.
    idle[templateIndex].push_back(Idle{ref, id});
}

void ObjectPool::Return(GameObject* object, float delaySeconds) {
    if (delaySeconds <= 0.0f || !object) {
        Return(object);
        return;
    }
    const uint64_t id = object->InstanceId();
    auto it = members.find(id);
    // Remembers which use of the object this request belongs to. For example, a first take gives
    // generation 1 and the request stores 1; an early return makes it 2 and another take 3, so the
    // request is dropped when due instead of pulling the object from its new user.
    const uint32_t generation = it == members.end() ? 0 : it->second.generation;
    // The running order number breaks ties, so returns due at the same time happen in the order
    // they were requested.
    delayed.push(DelayedReturn{Time::TimeSinceStart() + delaySeconds, delayedOrder++, Ref<GameObject>(object),
                               id, generation});
    // The hook is added with the first delayed return and stays until Clear; a hookId of 0 means
    // none is installed.
    if (hookId == 0) hookId = Engine::Get().AddHook(FramePhase::LateFrame, [this] { ReturnDue(); });
}

void ObjectPool::ReturnDue() {
    const double now = Time::TimeSinceStart();
    while (!delayed.empty() && delayed.top().due <= now + kDueTolerance) {
        // Copied and popped before the return, whose OnDisable may push new delayed returns onto
        // this heap.
        DelayedReturn entry = delayed.top();
        delayed.pop();
        GameObject* object = entry.object.Get();
        if (!object) continue;
        auto it = members.find(entry.instanceId);
        // Returned (and maybe taken again) since this return was asked for.
        if (it != members.end() && it->second.generation != entry.generation) continue;
        Return(object);
    }
}

void ObjectPool::Prewarm(const std::string& templatePath, int count) {
    TemplateRegistry& templates = Engine::Get().Templates();
    // Live idle instances count towards the target: with 2 idle and a count of 5, three are made.
    // Taken instances do not count.
    for (int have = IdleCount(templatePath); have < count; ++have) {
        // Built under the inactive root, so nothing in it wakes before its first Take.
        GameObject* object = templates.Instantiate(templatePath, &Root().transform);
        if (!object) return;
        object->SetActive(false);
        const uint32_t templateIndex = TemplateIndex(templatePath);
        // Recorded as idle from the start, so the first Take treats it like any returned object
        // and raises its generation to 2.
        members[object->InstanceId()] = Member{Ref<GameObject>(object), templateIndex, 1, true};
        idle[templateIndex].push_back(Idle{Ref<GameObject>(object), object->InstanceId()});
    }
    SweepMembers();
    CheckInvariants();
}

int ObjectPool::IdleCount(const std::string& templatePath) const {
    auto it = templateIndices.find(templatePath);
    if (it == templateIndices.end()) return 0;
    const auto& list = idle[it->second];
    // Entries whose object was destroyed stay in the list until PopIdle meets them, so the list
    // size alone could be too high.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Idle& entry) {
        const GameObject* object = entry.object.Get();
        return object && !object->IsBeingDestroyed();
    }));
}

bool ObjectPool::Owns(const GameObject* object) const {
    if (!object) return false;
    auto it = members.find(object->InstanceId());
    // The id alone is not enough: the record must still resolve to this very object.
    return it != members.end() && it->second.object.Get() == object;
}

// Creates the root on first use, and again if something destroyed it. It lives in the persistent
// scene because a Single load destroys the objects of the default and loaded scenes.
GameObject& ObjectPool::Root() {
    if (GameObject* existing = root.Get(); existing && !existing->IsBeingDestroyed()) return *existing;
    SceneManager& scenes = Engine::Get().Scenes();
    GameObject* created = GameObject::Create("Object Pool");
    scenes.MoveGameObjectToScene(created, scenes.PersistentScene());
    created->SetActive(false);
    root = Ref<GameObject>(created);
    return *created;
}

void ObjectPool::SweepMembers() {
    if (members.size() < sweepAt) return;
    std::erase_if(members, [](const auto& entry) { return !entry.second.object.Get(); });
    // The threshold follows the survivors, which keeps the average cost per new member small: 50
    // left gives the next sweep at 100 members, 20 left gives 64.
    sweepAt = std::max(kFirstSweep, members.size() * 2);
}

// Objects currently taken are forgotten but not destroyed. Returning one afterwards finds no
// member, so it is logged and destroyed as foreign.
void ObjectPool::Clear() {
    if (hookId != 0) Engine::Get().RemoveHook(hookId);
    hookId = 0;
    delayed = {};
    members.clear();
    idle.clear();
    templateIndices.clear();
    sweepAt = kFirstSweep;
    if (GameObject* existing = root.Get(); existing && !existing->IsBeingDestroyed()) Destroy(existing);
    root = nullptr;
}

void ObjectPool::CheckInvariants() const {
#ifdef KORVEX_DEBUG_CHECKS
    // Every live idle entry is an idle member of its template, inactive under the root, listed once;
    // every live idle member is listed (callbacks nested inside Release may run this mid-return, so
    // a member marked idle whose object is still active is skipped).
    std::unordered_set<uint64_t> listed;
    const GameObject* rootObject = root.Get();
    for (uint32_t templateIndex = 0; templateIndex < idle.size(); ++templateIndex) {
        for (const Idle& entry : idle[templateIndex]) {
            const GameObject* object = entry.object.Get();
            if (!object || object->IsBeingDestroyed()) continue;
            KORVEX_ASSERT(listed.insert(entry.instanceId).second,
                          "ObjectPool: '" + object->Name() + "' is idle twice");
            auto it = members.find(entry.instanceId);
            KORVEX_ASSERT(it != members.end() && it->second.idle && it->second.templateIndex == templateIndex,
                          "ObjectPool: idle '" + object->Name() + "' is not an idle member of its template");
            KORVEX_ASSERT(!object->ActiveSelf(), "ObjectPool: idle '" + object->Name() + "' is active");
            KORVEX_ASSERT(rootObject && object->transform.Parent() == &rootObject->transform,
                          "ObjectPool: idle '" + object->Name() + "' is not under the pool root");
        }
    }
    for (const auto& [id, member] : members) {
        const GameObject* object = member.object.Get();
        if (!member.idle || !object || object->IsBeingDestroyed() || object->ActiveSelf()) continue;
        // Release re-parents after deactivating, so an inactive object not yet under the root is
        // also still on its way into the list.
        if (!rootObject || object->transform.Parent() != &rootObject->transform) continue;
        KORVEX_ASSERT(listed.contains(id),
                      "ObjectPool: idle '" + object->Name() + "' is missing from its free list");
    }
#endif
}

}  // namespace korvex
