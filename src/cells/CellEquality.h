#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvex {

/// When a write counts as "the same value" and notifies nobody. Exact for bool and integers;
/// floating point equal numbers, with two NaNs equal (so re-writing NaN is quiet) and 0 equal to -0;
/// vectors and rotations component by component under the float rule; text character by character.
template <class T>
struct CellEquality {
    static bool Equal(const T& a, const T& b) { return a == b; }
};

namespace detail {
template <class F>
bool FloatEqual(F a, F b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
}  // namespace detail

template <>
struct CellEquality<float> {
    static bool Equal(float a, float b) { return detail::FloatEqual(a, b); }
};

template <>
struct CellEquality<double> {
    static bool Equal(double a, double b) { return detail::FloatEqual(a, b); }
};

template <glm::length_t N>
struct CellEquality<glm::vec<N, float, glm::defaultp>> {
    static bool Equal(const glm::vec<N, float, glm::defaultp>& a,
                      const glm::vec<N, float, glm::defaultp>& b) {
        for (glm::length_t i = 0; i < N; ++i)
            if (!detail::FloatEqual(a[i], b[i])) return false;
        return true;
    }
};

template <>
struct CellEquality<glm::quat> {
    static bool Equal(const glm::quat& a, const glm::quat& b) {
        return detail::FloatEqual(a.x, b.x) && detail::FloatEqual(a.y, b.y) && detail::FloatEqual(a.z, b.z) &&
               detail::FloatEqual(a.w, b.w);
    }
};

}  // namespace korvex
