#pragma once

namespace korvex {

/// Reuses instances of templates (filled in by the pool).
class ObjectPool {
public:
    void Clear();
};

}  // namespace korvex
