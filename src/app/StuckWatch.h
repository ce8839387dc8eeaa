#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace korvex {

/// Notices a car held by something (a wall, a wreck, a fence) and backs it off: when the car has not
/// left a small circle around where it last made progress for a while, it gives a stick that drives
/// back the way the car came, swung to a random side so the car turns off whatever holds it. Shared
/// by the built-in drivers; the draw comes from the seeded random source.
class StuckWatch {
public:
    // Tuning
    float stuckSeconds = 1.0f;         // seconds without progress before it backs off
    float unstickSeconds = 1.0f;       // seconds it backs off for
    float stuckRadius = 1.0f;          // metres the car must leave its anchor by to count as moving
    float unstickSwingRadians = 1.0f;  // widest turn off straight back when backing off

    /// Call once per driving frame with the car's place and facing; `parked` means standing still is
    /// meant. Returns the stick to hold while backing off, else nothing.
    std::optional<glm::vec2> Update(const glm::vec3& car, const glm::vec3& facing, bool parked);
    /// Counts the car as having made progress where it stands now.
    void Reset(const glm::vec3& car);

private:
    glm::vec3 anchor{0.0f};  // where the car stood when it last made progress
    float stillFor = 0.0f;
    float unstickLeft = 0.0f;
    glm::vec2 unstickDirection{1.0f, 0.0f};
};

}  // namespace korvex
