#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace korvex {

class Object;

/// Shared between an object and every handle to it; `target` is cleared when the object is destroyed.
struct ObjectLife {
    Object* target = nullptr;
};

/// Base of everything the engine names and hands out weak handles to: game objects, components,
/// data cells and events. Not copyable: identity matters.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Unique for the whole run, never reused.
    uint64_t InstanceId() const { return instanceId; }
    /// The control block that weak handles share.
    const std::shared_ptr<ObjectLife>& Life() const { return life; }

private:
    std::string name;
    uint64_t instanceId;
    std::shared_ptr<ObjectLife> life;
};

/// A weak handle: reads empty once its target has been destroyed (at the end of the frame in
/// which `Destroy` was called). Cheap to copy; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? target->Life() : nullptr), pointer(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : life(other.LifeBlock()), pointer(other.Get()) {}

    /// The target, or nullptr once it is gone.
    T* Get() const { return life && life->target ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    const std::shared_ptr<ObjectLife>& LifeBlock() const { return life; }

private:
    std::shared_ptr<ObjectLife> life;
    T* pointer = nullptr;
};

}  // namespace korvex
