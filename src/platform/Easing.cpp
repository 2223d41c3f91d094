#include "platform/Easing.hpp"

#include <cmath>

namespace qm {
namespace {

constexpr float kPi = 3.14159265f;
// The usual overshoot of the back curves (about 10 %), and the in-out variant's larger one
// so that each half overshoots as much as the single curves do.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float InBack(float t) {
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}

float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
}

float InOutCubic(float t) {
    if (t < 0.5f) {
        return 4.0f * t * t * t;
    }
    const float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u / 2.0f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InOutCubic:
        return InOutCubic(t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its target value, whatever
    // rounding the curve's formula would leave there.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, t);
}

} // namespace qm
