/*
 * Gives each object a run-unique id and a shared life block whose target the destructor clears.
 */
#include "platform/Object.h"

namespace korvex {
namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object(std::string name)
    : name(std::move(name)), instanceId(g_nextInstanceId++), life(std::make_shared<ObjectLife>()) {
    life->target = this;
}

Object::~Object() { life->target = nullptr; }

}  // namespace korvex
