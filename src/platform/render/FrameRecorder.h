#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <glm/glm.hpp>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvex {

/// Writes frames as numbered PNG files ("frame_00001.png", ...) in a folder. The frame loop only
/// reads the back buffer back; flipping and PNG encoding run on worker threads. At most
/// `kPendingPerWorker` frames per worker wait, and a frame that finds the queue full waits for a
/// worker, so a long recording never holds more than a few frames in memory.
class FrameRecorder {
public:
    static constexpr int kPendingPerWorker = 2;
    static constexpr int kMaxWorkers = 8;

    /// `workers` is clamped to 1..kMaxWorkers; the folder must exist.
    FrameRecorder(std::filesystem::path folder, int workers);
    /// Finishes writing what is queued.
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// Reads the current GL back buffer of `size` (after drawing, before swapping) as the next frame.
    void CaptureBackBuffer(const glm::ivec2& size);
    /// Queues bottom-up RGBA rows of `size` as the next frame.
    void Submit(const glm::ivec2& size, std::vector<uint8_t> bottomUpRows);
    /// Waits until every queued frame is written; returns how many were written without error.
    int Finish();

    int FramesQueued() const { return queued; }
    /// Why the first frame that failed was not written (a full disk, ...); empty while all were.
    std::string FirstError();
    /// The file name of frame `number` (1-based).
    static std::string FrameName(int number);

private:
    struct Frame {
        int number = 0;
        glm::ivec2 size{0};
        std::vector<uint8_t> rows;
    };

    void Work();

    std::filesystem::path folder;
    size_t maxPending;
    int queued = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Frame> pending;
    int busy = 0;
    int written = 0;
    std::string firstError;
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace korvex
