#pragma once
#include "platform/render/RenderFrame.h"

namespace korvex {

/// Turns a frame's draw commands into GPU work, one draw call per command.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Execute(const RenderFrame& frame) = 0;
};

}  // namespace korvex
