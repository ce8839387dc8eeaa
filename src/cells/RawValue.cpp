/*
 * Prints and compares untyped cell values by visiting the variant and passing what it holds to
 * that type's own TextOf or CellEquality.
 */
#include "cells/RawValue.h"

#include "cells/CellText.h"

namespace korvex {

std::string TextOf(const RawValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                return {};
            } else {
                return TextOf(held);
            }
        },
        value);
}

bool CellEquality<RawValue>::Equal(const RawValue& a, const RawValue& b) {
    // Must come first: the std::get below throws if b holds another alternative. It also makes int
    // 1 and float 1.0f unequal.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return true;
            } else {
                return CellEquality<Held>::Equal(held, std::get<Held>(b));
            }
        },
        a);
}

}  // namespace korvex
