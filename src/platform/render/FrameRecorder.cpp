/*
 * Passes captured frames from the calling thread to worker threads through a bounded queue. One
 * mutex guards the queue and the results, and one condition variable announces new work, free
 * room, finished frames and shutdown.
 */
#include "platform/render/FrameRecorder.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/Screenshot.h"

namespace korvex {

FrameRecorder::FrameRecorder(std::filesystem::path folderPath, int workerCount)
    : folder(std::move(folderPath)) {
    const int count = std::clamp(workerCount, 1, kMaxWorkers);
    // Asking for 20 workers gives 8 and room for 16 waiting frames; asking for 0 gives 1 and 2.
    maxPending = static_cast<size_t>(count * kPendingPerWorker);
    for (int i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
}

FrameRecorder::~FrameRecorder() {
    Finish();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers) worker.join();
}

std::string FrameRecorder::FrameName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", number);
    return name;
}

void FrameRecorder::CaptureBackBuffer(const glm::ivec2& size) { Submit(size, Screenshot::ReadBackBufferRows(size)); }

void FrameRecorder::Submit(const glm::ivec2& size, std::vector<uint8_t> bottomUpRows) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return pending.size() < maxPending; });
    pending.push_back(Frame{++queued, size, std::move(bottomUpRows)});
    lock.unlock();
    changed.notify_all();
}

int FrameRecorder::Finish() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough: a frame already taken by a worker counts in busy, which rises
    // under the same lock that removes it from the queue.
    changed.wait(lock, [this] { return pending.empty() && busy == 0; });
    return written;
}

std::string FrameRecorder::FirstError() {
    std::lock_guard lock(mutex);
    return firstError;
}

void FrameRecorder::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !pending.empty(); });
        // Stopping ends a worker only once the queue is empty, so queued frames are still written.
        if (pending.empty()) return;
        Frame frame = std::move(pending.front());
        pending.pop_front();
        ++busy;
        lock.unlock();
        changed.notify_all();  // a submitter waiting for room may go on
        // Runs unlocked so workers encode in parallel; files may finish out of order, but the
        // number was fixed in Submit.
        const Image image = Screenshot::FromBottomUpRows(frame.size, frame.rows);
        std::string error;
        const bool ok = Screenshot::WritePng((folder / FrameName(frame.number)).string(), image, &error);
        lock.lock();
        --busy;
        if (ok) ++written;
        if (!ok && firstError.empty()) firstError = error;
        changed.notify_all();
    }
}

}  // namespace korvex
