#pragma once
#include <glm/glm.hpp>

namespace korvex {

class UiPainter;

/// Small pictures drawn from simple shapes, so the interface needs no image files.
/// Car, Motorbike and FlyingCar are side views facing +x.
enum class UiIcon {
    None, Coin, Cash, FuelCan, Skull, Lock, Arrow, Star, Home, Play, Check, Cross, Plus, Gear,
    Car, Motorbike, FlyingCar
};

/// Draws `icon` in the square of half-width `halfSize` (local units) around `center`: the body in
/// `color`, holes and marks in `detailColor`. Arrow points along +x, so turning the element aims it.
void DrawIcon(UiPainter& painter, UiIcon icon, const glm::vec2& center, float halfSize,
              const glm::vec4& color, const glm::vec4& detailColor);

}  // namespace korvex
