#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cells/Handler.h"
#include "cells/NotificationScratch.h"
#include "platform/Assert.h"

namespace korvex {

/// The handlers of one key: a set by identity (owner + operation) that keeps registration order.
/// A position freed by a removal is taken by the next registration.
///
/// Notifying works on a snapshot: handlers added or removed while it runs take effect from the next
/// notification. A handler removed meanwhile stays alive until the outermost notification of this
/// set ends, so the snapshot never points at a freed handler.
template <class... Args>
class HandlerSet {
public:
    using HandlerType = Handler<Args...>;

    HandlerSet() = default;
    HandlerSet(HandlerSet&&) = default;
    HandlerSet& operator=(HandlerSet&&) = default;

    /// False (and nothing changes) when a handler with the same identity is already in the set.
    /// The owner must be alive.
    bool Add(HandlerType handler) {
        if (!handler.owner) {
            KORVEX_ASSERT(false, "a cell handler was registered for an owner that is missing or destroyed");
            return false;
        }
        if (Find(handler.id) != nullptr) return false;
        auto entry = std::make_unique<Entry>(Entry{std::move(handler), false});
        for (auto& slot : slots) {
            if (!slot) {
                slot = std::move(entry);
                ++count;
                return true;
            }
        }
        slots.push_back(std::move(entry));
        ++count;
        return true;
    }

    /// False when no handler with this identity is in the set.
    bool Remove(const HandlerId& id) {
        for (auto& slot : slots) {
            if (slot && slot->handler.id == id) {
                slot->removed = true;
                if (notifying > 0) retired.push_back(std::move(slot));
                slot.reset();
                --count;
                return true;
            }
        }
        return false;
    }

    bool Contains(const HandlerId& id) const { return Find(id) != nullptr; }
    int Count() const { return count; }

    /// Calls every handler of a snapshot of the set, in order. A handler's exception stops the
    /// rest and goes on to the caller.
    void Invoke(Args... args) {
        if (count == 0) return;
        if (NotificationScratch::Depth() >= NotificationScratch::kMaxDepth) {
            KORVEX_ASSERT(false,
                          "cell notifications nested too deep: a handler keeps re-writing what notified it");
            return;
        }
        NotificationScratch::Lease lease;
        std::vector<const void*>& snapshot = lease.Buffer();
        for (const auto& slot : slots)
            if (slot) snapshot.push_back(slot.get());

        NotifyingScope scope(*this);
        for (const void* item : snapshot) {
            const Entry& entry = *static_cast<const Entry*>(item);
            if (!entry.handler.owner) {
                // Unregistered during this notification and then destroyed: nothing is owed to it.
                if (entry.removed) continue;
                const std::string& tag = entry.handler.id.operation.TagText();
                KORVEX_ASSERT(false, "a cell handler's owner was destroyed without unregistering it" +
                                         (tag.empty() ? std::string() : " (operation '" + tag + "')") +
                                         ": unregister in OnDisable or OnDestroy");
                continue;
            }
            entry.handler.call(args...);
        }
    }

private:
    struct Entry {
        HandlerType handler;
        bool removed;
    };

    // Counts nested notifications of this set; frees the retired handlers once the outermost ends,
    // also when a handler throws.
    class NotifyingScope {
    public:
        explicit NotifyingScope(HandlerSet& set) : set(set) { ++set.notifying; }
        ~NotifyingScope() {
            if (--set.notifying == 0) set.retired.clear();
        }
        NotifyingScope(const NotifyingScope&) = delete;
        NotifyingScope& operator=(const NotifyingScope&) = delete;

    private:
        HandlerSet& set;
    };

    const Entry* Find(const HandlerId& id) const {
        for (const auto& slot : slots)
            if (slot && slot->handler.id == id) return slot.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<Entry>> slots;  // nullptr marks a free position
    std::vector<std::unique_ptr<Entry>> retired;
    int count = 0;
    int notifying = 0;
};

}  // namespace korvex
