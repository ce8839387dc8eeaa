#pragma once
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvex {

namespace detail {
// One address per member-pointer type, so pointers of different types never compare equal.
template <class MemberPointer>
inline constexpr char operationKind = 0;
inline constexpr char tagKind = 0;
}  // namespace detail

/// Which operation of its owner a handler calls: a member function, or a tag the caller names
/// (for lambdas). Together with the owner it is the handler's identity, so registering the same
/// operation again, even through a fresh handler value, is a duplicate.
class OperationId {
public:
    template <class C, class M>
    requires std::is_member_function_pointer_v<M C::*>
    static OperationId Of(M C::*method) {
        using Pointer = M C::*;
        static_assert(sizeof(Pointer) <= sizeof(bits), "member function pointer wider than expected");
        OperationId id;
        id.kind = &detail::operationKind<Pointer>;
        std::memcpy(id.bits.data(), &method, sizeof(Pointer));
        return id;
    }
    static OperationId Tag(std::string_view tag) {
        OperationId id;
        id.kind = &detail::tagKind;
        id.tag = tag;
        return id;
    }

    bool operator==(const OperationId& other) const = default;
    /// The tag for a tagged operation, else empty.
    const std::string& TagText() const { return tag; }

private:
    OperationId() = default;

    const void* kind = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bits{};
    std::string tag;
};

}  // namespace korvex
