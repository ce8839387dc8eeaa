#pragma once
#include "cells/HandlerStore.h"

namespace korvex {

/// The handler sets of every key for handlers taking a T; `EventProvider<void>` holds the
/// value-less handlers of events. All operations are static: one store per T for the whole run.
template <class T = void>
class EventProvider {
public:
    using HandlerType = Handler<const T&>;

    /// Adds `handler` unless the key's set already holds one with the same owner and operation.
    static void RegisterEvent(CellKeyView key, HandlerType handler) {
        Store::Register(key, std::move(handler));
    }
    /// Same as RegisterEvent (kept for callers written against the quiet form).
    static void RegisterEvent_NoDebug(CellKeyView key, HandlerType handler) {
        Store::Register(key, std::move(handler));
    }
    /// Removes the handler with this identity, if registered; anything else does nothing.
    static void UnregisterEvent(CellKeyView key, const HandlerId& id) { Store::Unregister(key, id); }
    /// Calls a snapshot of the key's handlers with `value`, in registration order.
    static void Invoke(CellKeyView key, const T& value) { Store::Invoke(key, value); }
    /// Handlers registered under the key.
    static int HandlerCount(CellKeyView key) { return Store::Count(key); }
    /// The key's handler set (made empty if missing), for DataProvider<T> to notify without a
    /// second search; valid until CellStores::ResetAll.
    static HandlerSet<const T&>& HandlersOf(CellKeyView key) { return Store::SetFor(key); }

private:
    using Store = HandlerStore<const T&>;
};

template <>
class EventProvider<void> {
public:
    using HandlerType = Handler<>;

    static void RegisterEvent(CellKeyView key, HandlerType handler) {
        Store::Register(key, std::move(handler));
    }
    static void RegisterEvent_NoDebug(CellKeyView key, HandlerType handler) {
        Store::Register(key, std::move(handler));
    }
    static void UnregisterEvent(CellKeyView key, const HandlerId& id) { Store::Unregister(key, id); }
    static void Invoke(CellKeyView key) { Store::Invoke(key); }
    static int HandlerCount(CellKeyView key) { return Store::Count(key); }

private:
    using Store = HandlerStore<>;
};

}  // namespace korvex
