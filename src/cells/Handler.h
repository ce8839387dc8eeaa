#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "cells/OperationId.h"
#include "platform/Object.h"

namespace korvex {

/// Identity of a registered handler: the owner's InstanceId and the operation.
struct HandlerId {
    uint64_t ownerId = 0;
    OperationId operation;
    bool operator==(const HandlerId& other) const = default;

    template <class O, class C, class M>
    requires std::is_base_of_v<Object, O> && std::is_base_of_v<C, O>
    static HandlerId Of(const O* owner, M C::*method) {
        return HandlerId{owner ? owner->InstanceId() : 0, OperationId::Of(method)};
    }
    static HandlerId Of(const Object* owner, std::string_view tag) {
        return HandlerId{owner ? owner->InstanceId() : 0, OperationId::Tag(tag)};
    }
};

/// A callable with its identity. The owner is held weakly: a notification never calls a handler
/// whose owner has died.
template <class... Args>
struct Handler {
    using Callback = std::function<void(Args...)>;

    // Owner and callable first: they are what a notification touches.
    Ref<Object> owner;
    Callback call;
    HandlerId id;

    /// Calls `method` on `owner`, with the notified value or, if the method takes nothing, without.
    template <class O, class C, class M>
    requires std::is_base_of_v<Object, O> && std::is_base_of_v<C, O>
    static Handler Of(O* owner, M C::*method) {
        C* target = owner;
        Callback call = [target, method](Args... args) {
            if constexpr (std::is_invocable_v<M C::*, C*, Args...>) {
                std::invoke(method, target, std::forward<Args>(args)...);
            } else {
                static_assert(std::is_invocable_v<M C::*, C*>,
                              "a handler operation takes the notified value or nothing");
                std::invoke(method, target);
            }
        };
        return Handler{Ref<Object>(owner), std::move(call), HandlerId::Of(owner, method)};
    }

    /// A lambda (or any callable) that `owner` registers under `tag`; the tag tells this
    /// operation apart from the owner's others.
    template <class F>
    static Handler Tagged(Object* owner, std::string_view tag, F&& function) {
        Callback call;
        if constexpr (std::is_invocable_v<F&, Args...>) {
            call = std::forward<F>(function);
        } else {
            static_assert(std::is_invocable_v<F&>, "a handler takes the notified value or nothing");
            call = [function = std::forward<F>(function)](Args...) mutable { function(); };
        }
        return Handler{Ref<Object>(owner), std::move(call), HandlerId::Of(owner, tag)};
    }
};

}  // namespace korvex
