#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace korvex {

/// The draw calls and triangles of every frame a window run drew, for its summary line, and the
/// wall time each frame took (not in the summary: it differs run to run).
class RenderTally {
public:
    /// Counts one finished frame that took `wallSeconds` from its start to its presentation.
    void Add(const RenderStats& stats, double wallSeconds);
    /// " drawCalls=M/X triangles=M/X": median and maximum over the counted frames (0/0 with none).
    std::string SummaryFields() const;
    /// "frame time median M ms, max X ms over N frames".
    std::string TimingLine() const;

private:
    std::vector<uint32_t> drawCalls;
    std::vector<uint64_t> triangles;
    std::vector<double> milliseconds;
};

}  // namespace korvex
