#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Colours that carry a meaning (enough fuel or not, progress, a price you can or cannot pay).
enum class Signal { FuelOk, FuelLow, Progress, Affordable, TooExpensive };

/// The one place signal colours come from. The normal set uses the usual green and red; the
/// colour-vision set moves them to blue and orange, which red/green colour blindness keeps apart.
/// It lives beside the interface components (not in content) because game-layer components such as
/// upgrade buttons tint their prices with it too.
namespace SignalPalette {
/// Linear RGBA, opaque.
glm::vec4 Color(Signal signal, bool colourVision);
}  // namespace SignalPalette

}  // namespace korvex
