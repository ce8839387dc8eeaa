/*
 * Stores every parameter as a named float, whatever type the caller uses. Reads go through Find
 * and leave the list unchanged, while writes by name go through FindOrAdd and create what is
 * missing. Triggers are bools that ConsumeTrigger clears on reading.
 */
#include "vehicle/Animator.h"

#include <cstdint>

namespace korvex {

Animator::Parameter* Animator::Find(std::string_view name) {
    for (Parameter& parameter : parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& parameter : parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

Animator::Parameter& Animator::FindOrAdd(std::string_view name) {
    if (Parameter* found = Find(name)) return *found;
    // Adding may move the list's storage, so a reference returned earlier must not be kept across
    // this call.
    parameters.push_back({std::string(name), 0.0f});
    return parameters.back();
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* found = Find(name);
    return found ? found->value : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) { FindOrAdd(name).value = value; }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::SetBool(std::string_view name, bool value) { FindOrAdd(name).value = value ? 1.0f : 0.0f; }

// The cast drops the fraction, so a parameter written as 2.9 reads as 2.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly only up to 16,777,216; larger ones may read back
    // changed.
    FindOrAdd(name).value = static_cast<float>(value);
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

bool Animator::ConsumeTrigger(std::string_view name) {
    if (!GetBool(name)) return false;
    SetBool(name, false);
    return true;
}

int Animator::ParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // The cast to an unsigned byte gives the same id whether the platform's char is signed or not.
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetFloat(int id, float value) {
    // Hashes each stored name again on every call, and does not add a parameter as the overload by
    // name does.
    for (Parameter& parameter : parameters)
        if (ParameterId(parameter.name) == id) parameter.value = value;
}

}  // namespace korvex
