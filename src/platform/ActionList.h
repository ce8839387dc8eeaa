#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace korvex {

/// A list of calls authored in the scene: each names a target object and an operation, optionally
/// with a fixed argument. Raising performs them in list order; a call whose target has been
/// destroyed is skipped. `Args` are the values a typed list passes (none for a plain list).
template <class... Args>
class ActionList {
public:
    /// A call to `operation` on `target`, passing the raised values.
    template <class T>
    ActionList& Add(T* target, void (T::*operation)(Args...)) {
        calls.push_back({Ref<Object>(target), [target, operation](Args... values) { (target->*operation)(values...); }});
        return *this;
    }
    /// A call to `operation` on `target` with a fixed argument; the raised values are ignored.
    template <class T, class Param, class Fixed>
    ActionList& Add(T* target, void (T::*operation)(Param), Fixed fixed) {
        calls.push_back({Ref<Object>(target), [target, operation, fixed](Args...) { (target->*operation)(fixed); }});
        return *this;
    }
    /// A call to an argument-less `operation` on `target`, ignoring the raised values.
    template <class T>
        requires(sizeof...(Args) > 0)
    ActionList& Add(T* target, void (T::*operation)()) {
        calls.push_back({Ref<Object>(target), [target, operation](Args...) { (target->*operation)(); }});
        return *this;
    }
    /// Any other binding the content layer needs; `target` decides whether the call still runs.
    ActionList& Add(Object* target, std::function<void(Args...)> call) {
        calls.push_back({Ref<Object>(target), std::move(call)});
        return *this;
    }

    void Raise(Args... values) const {
        // A call may change the list (or destroy its owner): run over a copy.
        std::vector<Call> snapshot = calls;
        for (const Call& call : snapshot)
            if (call.target) call.invoke(values...);
    }
    bool Empty() const { return calls.empty(); }
    size_t Size() const { return calls.size(); }
    void Clear() { calls.clear(); }

private:
    struct Call {
        Ref<Object> target;
        std::function<void(Args...)> invoke;
    };
    std::vector<Call> calls;
};

}  // namespace korvex
