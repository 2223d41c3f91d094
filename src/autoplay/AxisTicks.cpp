#include "autoplay/AxisTicks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qm {

namespace {

// The smallest of 1, 2, 5 times a power of ten that is at least `raw`.
double RoundStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw * (1.0 - 1e-9)) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

} // namespace

AxisTicks AxisTicks::Cover(float lo, float hi, int most, bool wholeSteps) {
    most = std::clamp(most, 2, 50);
    double low = std::isfinite(lo) ? lo : 0.0;
    double high = std::isfinite(hi) ? hi : low;
    if (high < low) {
        std::swap(low, high);
    }
    if (high - low < 1e-6) {
        high = low + 1.0; // a flat line still gets an axis around it
    }
    // Widening the step until the rounded ends fit within `most` ticks.
    double step = RoundStep((high - low) / static_cast<double>(most - 1));
    if (wholeSteps) {
        step = std::max(step, 1.0);
    }
    double first = std::floor(low / step + 1e-9) * step;
    double last = std::ceil(high / step - 1e-9) * step;
    while (std::lround((last - first) / step) + 1 > most) {
        step = RoundStep(step * 1.0001);
        first = std::floor(low / step + 1e-9) * step;
        last = std::ceil(high / step - 1e-9) * step;
    }
    AxisTicks ticks;
    ticks.step = static_cast<float>(step);
    const long count = std::lround((last - first) / step) + 1;
    for (long k = 0; k < count; ++k) {
        const double value = first + static_cast<double>(k) * step;
        ticks.values.push_back(static_cast<float>(std::abs(value) < step * 1e-6 ? 0.0 : value));
    }
    return ticks;
}

std::string AxisTicks::Label(float value) const {
    // Steps are 1, 2 or 5 times a power of ten, so a step below 1 needs one place per tenth.
    int decimals = 0;
    for (double unit = 1.0; decimals < 6 && static_cast<double>(step) < unit * (1.0 - 1e-6); unit /= 10.0) {
        ++decimals;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

} // namespace qm
