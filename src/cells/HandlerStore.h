#pragma once
#include <unordered_map>

#include "cells/CellKey.h"
#include "cells/CellStores.h"
#include "cells/HandlerSet.h"

namespace korvex {

/// A process-wide map from key to handler set, one per handler signature. Shared by the typed and
/// value-less event stores; reached only through them.
template <class... Args>
class HandlerStore {
public:
    using HandlerType = Handler<Args...>;

    /// The key's set, made empty if the key has none. Stays where it is (map nodes never move)
    /// until CellStores::ResetAll, so a value store may keep a pointer to it.
    static HandlerSet<Args...>& SetFor(CellKeyView key) {
        auto& sets = Sets();
        auto found = sets.find(key);
        if (found == sets.end()) found = sets.emplace(CellKey(key), HandlerSet<Args...>()).first;
        return found->second;
    }
    /// Adds unless the key's set already holds a handler with the same identity.
    static bool Register(CellKeyView key, HandlerType handler) { return SetFor(key).Add(std::move(handler)); }
    /// Removes if present; the key keeps its (possibly empty) set.
    static bool Unregister(CellKeyView key, const HandlerId& id) {
        auto& sets = Sets();
        auto found = sets.find(key);
        return found != sets.end() && found->second.Remove(id);
    }
    /// Nothing happens for a key without handlers.
    static void Invoke(CellKeyView key, Args... args) {
        auto& sets = Sets();
        auto found = sets.find(key);
        if (found == sets.end()) return;
        found->second.Invoke(args...);
    }
    static int Count(CellKeyView key) {
        auto& sets = Sets();
        auto found = sets.find(key);
        return found == sets.end() ? 0 : found->second.Count();
    }

private:
    using Map = std::unordered_map<CellKey, HandlerSet<Args...>, CellKeyHash, CellKeyEqual>;

    // Never freed, so a cell torn down at exit can still unregister safely.
    static Map& Sets() {
        static Map* sets = [] {
            CellStores::Register([] { Sets().clear(); });
            return new Map;
        }();
        return *sets;
    }
};

}  // namespace korvex
