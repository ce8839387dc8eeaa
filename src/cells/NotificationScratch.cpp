#include "cells/NotificationScratch.h"

#include <deque>

#include "platform/Assert.h"

namespace korvex {
namespace {

struct ScratchPool {
    // A deque keeps each level's buffer in place while deeper levels are added.
    std::deque<std::vector<const void*>> buffers;
    int depth = 0;
};

// Never freed: handlers may still run while other statics are being torn down at exit.
ScratchPool& Pool() {
    static ScratchPool* pool = new ScratchPool;
    return *pool;
}

}  // namespace

NotificationScratch::Lease::Lease() {
    ScratchPool& pool = Pool();
    if (static_cast<size_t>(pool.depth) == pool.buffers.size()) pool.buffers.emplace_back();
    buffer = &pool.buffers[static_cast<size_t>(pool.depth++)];
    buffer->clear();
}

NotificationScratch::Lease::~Lease() { --Pool().depth; }

int NotificationScratch::Depth() { return Pool().depth; }

void NotificationScratch::Trim() {
    ScratchPool& pool = Pool();
    KORVEX_ASSERT(pool.depth == 0, "notification buffers trimmed while a notification runs");
    if (pool.depth == 0) pool.buffers.clear();
}

}  // namespace korvex
