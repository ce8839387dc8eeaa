#include "platform/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace korvex {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<void()> finish;
};

void BrowserFrame(void* argument) {
    auto* loop = static_cast<BrowserLoop*>(argument);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
}

}  // namespace

void MainLoop::Run(std::function<bool()> frame, std::function<void()> finish) {
    // Lives as long as the page: the loop's callbacks reach it after this call has been left.
    auto* loop = new BrowserLoop{std::move(frame), std::move(finish)};
    // 0 frames per second: at the browser's own pace. The last argument keeps the caller's stack.
    emscripten_set_main_loop_arg(&BrowserFrame, loop, 0, 1);
}

#else

void MainLoop::Run(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {
    }
    finish();
}

#endif

}  // namespace korvex
