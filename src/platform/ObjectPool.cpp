#include "platform/ObjectPool.h"

namespace korvex {
void ObjectPool::Clear() {}
}  // namespace korvex
