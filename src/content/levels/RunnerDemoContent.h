#pragma once

namespace korvex {

class Scene;

/// The runner demo: the driver figure runs a spline path up the first world's main road and
/// steers sideways by dragging, seen by its own camera. The console's "Levels/StartRunner" places it.
namespace RunnerDemo {
inline constexpr const char* kTemplate = "Demos/Runner";
}

/// Registers the demo's template (again after an Engine::Reset).
void RegisterRunnerDemoTemplate();
/// Places the demo in `scene` (the play scene) and starts the run; a second call while it runs does
/// nothing.
void StartRunnerDemo(Scene& scene);

}  // namespace korvex
