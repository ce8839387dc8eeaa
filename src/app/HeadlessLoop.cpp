#include "app/HeadlessLoop.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace korvex {

std::string HeadlessLoop::Run(int frames) {
    Engine& engine = Engine::Get();
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameTime);
    return Summary();
}

std::string HeadlessLoop::Summary() {
    return "summary frames=" + std::to_string(Time::FrameCount()) +
           " objects=" + std::to_string(Engine::Get().ObjectCount());
}

}  // namespace korvex
