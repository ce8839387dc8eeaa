/*
 * Keeps one entry per counted frame in three parallel lists and works out medians and maxima only
 * when a line is asked for. The lists grow for the tally's whole life.
 */
#include "app/RenderTally.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace korvex {

namespace {

// Median (the upper one for an even count) and maximum; zeros for no values.
template <typename T>
std::pair<T, T> MedianAndMax(std::vector<T> values) {
    if (values.empty()) return {T{}, T{}};
    // Four values 4, 1, 3, 2 give index 2, so the median is 3. The partial sort reorders the
    // vector, which is why it is taken by value: the tally's own lists keep frame order.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    const T median = *middle;
    return {median, *std::max_element(values.begin(), values.end())};
}

template <typename T>
std::string Field(const char* name, const std::vector<T>& values) {
    const auto [median, largest] = MedianAndMax(values);
    return std::string(" ") + name + "=" + std::to_string(median) + "/" + std::to_string(largest);
}

}  // namespace

void RenderTally::Add(const RenderStats& stats, double wallSeconds) {
    drawCalls.push_back(stats.drawCalls);
    triangles.push_back(stats.triangles);
    milliseconds.push_back(wallSeconds * 1000.0);
}

std::string RenderTally::SummaryFields() const {
    return Field("drawCalls", drawCalls) + Field("triangles", triangles);
}

std::string RenderTally::TimingLine() const {
    const auto [median, largest] = MedianAndMax(milliseconds);
    char line[96];
    // Whatever does not fit the buffer is cut off.
    std::snprintf(line, sizeof(line), "frame time median %.1f ms, max %.1f ms over %zu frames", median,
                  largest, milliseconds.size());
    return line;
}

}  // namespace korvex
