#pragma once

#include <string>
#include <vector>

namespace qm {

// Evenly spaced round values along a plot's axis: the step is 1, 2 or 5 times a power of ten,
// chosen so that at most `most` ticks cover lo..hi. The first tick is at or below lo and the last
// at or above hi, so the axis can be drawn from the first to the last and every point lies on it.
struct AxisTicks {
    std::vector<float> values;
    float step = 1.0f;

    // `wholeSteps`: the steps may not fall below 1 (days, customers, levels are counted).
    static AxisTicks Cover(float lo, float hi, int most, bool wholeSteps = false);

    float First() const { return values.front(); }
    float Last() const { return values.back(); }
    // The tick's value written with as many decimals as the step needs ("250", "2.5", "0.25").
    std::string Label(float value) const;
};

} // namespace qm
