#pragma once
#include <string_view>
#include <type_traits>
#include <utility>

#include "cells/CellKey.h"
#include "cells/Handler.h"

namespace korvex {

/// Where a handler list finds its key at the moment of each call (a cell's key follows its name
/// and `UseNameAsKey`).
struct KeySource {
    CellKeyView (*get)(const void* context) = nullptr;
    const void* context = nullptr;
    CellKeyView Get() const { return get(context); }
};

/// The add/remove front of a cell's or event's handlers in the store `Provider`, e.g.
///     level.OnValueChange.Add(this, &Upgrade::Refresh);
///     level.OnValueChange.Add(this, "log", [](int v) { ... });
///     level.OnValueChange.Remove(this, &Upgrade::Refresh);
/// Adding does not call the handler. Adding the same owner and operation again is a duplicate and
/// changes nothing; removing what is not registered does nothing. The owner must be alive.
template <class Provider>
class HandlerList {
public:
    using HandlerType = typename Provider::HandlerType;

    explicit HandlerList(KeySource source) : source(source) {}
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    /// Registers `owner->*method`; the method takes the value (by value or const reference) or nothing.
    template <class O, class C, class M>
    requires std::is_base_of_v<Object, O> && std::is_base_of_v<C, O> && std::is_function_v<M>
    void Add(O* owner, M C::*method) const {
        Provider::RegisterEvent(source.Get(), HandlerType::Of(owner, method));
    }
    /// Registers a callable under an operation tag of the owner's choosing.
    template <class F>
    void Add(Object* owner, std::string_view tag, F&& function) const {
        Provider::RegisterEvent(source.Get(), HandlerType::Tagged(owner, tag, std::forward<F>(function)));
    }
    void Add(HandlerType handler) const { Provider::RegisterEvent(source.Get(), std::move(handler)); }

    template <class O, class C, class M>
    requires std::is_base_of_v<Object, O> && std::is_base_of_v<C, O> && std::is_function_v<M>
    void Remove(const O* owner, M C::*method) const {
        Provider::UnregisterEvent(source.Get(), HandlerId::Of(owner, method));
    }
    void Remove(const Object* owner, std::string_view tag) const {
        Provider::UnregisterEvent(source.Get(), HandlerId::Of(owner, tag));
    }
    void Remove(const HandlerType& handler) const { Provider::UnregisterEvent(source.Get(), handler.id); }

    /// Handlers registered under the key right now.
    int Count() const { return Provider::HandlerCount(source.Get()); }

private:
    KeySource source;
};

}  // namespace korvex
