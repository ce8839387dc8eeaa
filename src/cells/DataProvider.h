#pragma once
#include <unordered_map>
#include <utility>

#include "cells/CellEquality.h"
#include "cells/CellKey.h"
#include "cells/CellStores.h"
#include "cells/EventProvider.h"
#include "platform/Assert.h"

namespace korvex {

/// The values of every key for one value type T, for the whole run. Writing a value different from
/// the stored one (see CellEquality) stores it, then notifies the key's handlers in
/// EventProvider<T>; an equal write does nothing. The first write to a key always notifies.
template <class T>
class DataProvider {
public:
    using HandlerType = typename EventProvider<T>::HandlerType;

    /// One key's place: its value, once written, and its handler set. Stays where it is until
    /// CellStores::ResetAll, so cells may keep a pointer to it (see SlotCache).
    struct Slot {
        const CellKey* key = nullptr;  // the store's own copy
        HandlerSet<const T&>* handlers = nullptr;
        bool hasValue = false;
        T value{};
    };

    /// The stored value. Reading a key that was never written is a programmer's mistake (a cell
    /// read before it was loaded, an accessor whose key nobody writes): it asserts and gives T{}.
    static T GetValue(CellKeyView key) {
        const Slot* slot = Find(key);
        if (slot == nullptr || !slot->hasValue) {
            KORVEX_ASSERT(false, "no value stored under key " + DescribeKey(key) +
                                     ": load its cell (or write the key) before reading it");
            return T{};
        }
        return slot->value;
    }

    /// True and the stored value, or false and T{} when the key was never written.
    static bool TryGetValue(CellKeyView key, T& value) { return TryGetValue(Find(key), value); }
    static bool TryGetValue(const Slot* slot, T& value) {
        if (slot == nullptr || !slot->hasValue) {
            value = T{};
            return false;
        }
        value = slot->value;
        return true;
    }

    static bool HasValue(CellKeyView key) {
        const Slot* slot = Find(key);
        return slot != nullptr && slot->hasValue;
    }

    /// Stores `value` and notifies, unless the key already holds an equal value. Handlers see the
    /// new value stored; a handler's exception reaches the caller with the value kept.
    static void SetValue(CellKeyView key, T value) { Write(SlotFor(key), std::move(value)); }
    /// SetValue on a known slot.
    static void Write(Slot& slot, T value) {
        if (slot.hasValue && CellEquality<T>::Equal(slot.value, value)) return;
        slot.value = value;
        slot.hasValue = true;
        // `value` is our own copy: a handler re-writing the key cannot change what the rest receive.
        slot.handlers->Invoke(value);
    }

    static void RegisterOnValueChange(CellKeyView key, HandlerType handler) {
        EventProvider<T>::RegisterEvent(key, std::move(handler));
    }
    /// Same as RegisterOnValueChange.
    static void RegisterOnValueChange_NoDebug(CellKeyView key, HandlerType handler) {
        EventProvider<T>::RegisterEvent(key, std::move(handler));
    }
    static void UnregisterOnValueChange(CellKeyView key, const HandlerId& id) {
        EventProvider<T>::UnregisterEvent(key, id);
    }

    /// The key's slot, made (without a value) if the key has none.
    static Slot& SlotFor(CellKeyView key) {
        auto& values = Values();
        auto found = values.find(key);
        if (found == values.end()) {
            found = values.emplace(CellKey(key), Slot{}).first;
            found->second.key = &found->first;
            // The handler set rides along, so a write searches one map, not two.
            found->second.handlers = &EventProvider<T>::HandlersOf(key);
        }
        return found->second;
    }

private:
    using Map = std::unordered_map<CellKey, Slot, CellKeyHash, CellKeyEqual>;

    static const Slot* Find(CellKeyView key) {
        auto& values = Values();
        auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    // Never freed, so cells torn down at exit still find their store.
    static Map& Values() {
        static Map* values = [] {
            CellStores::Register([] { Values().clear(); });
            return new Map;
        }();
        return *values;
    }
};

/// A cell's remembered slot in DataProvider<T>, so a write skips the search. Checked on every use
/// against the current key (a renamed cell moves to another slot) and the stores' generation.
template <class T>
class SlotCache {
public:
    using Slot = typename DataProvider<T>::Slot;

    Slot& Get(CellKeyView key) const {
        if (slot == nullptr || generation != CellStores::Generation() || !(slot->key->View() == key)) {
            slot = &DataProvider<T>::SlotFor(key);
            generation = CellStores::Generation();
        }
        return *slot;
    }

private:
    mutable Slot* slot = nullptr;
    mutable uint64_t generation = 0;
};

}  // namespace korvex
