/*
 * Turns a few authored keys into a smooth height curve. Construction takes the keys and the
 * multiplier from the layout or falls back to built-in ones, then sorts the keys and drops
 * repeated times; the interpolation relies on both. A static call looks up the scene's instance,
 * and Evaluate scales what CurveAt finds between two neighbouring keys.
 */
#include "game/feedback/AnimationUtility.hpp"

#include "game/core/StoreLayout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

namespace {
constexpr const char* kTuning = "AnimationUtility";
constexpr float kDefaultMultiplier = 0.25f;

std::vector<AnimationUtility::Key> DefaultArc() {
    return {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
}

std::vector<AnimationUtility::Key> ArcFrom(const StoreLayout* layout) {
    const std::vector<float> pairs =
        layout != nullptr ? layout->TuningList(kTuning, "curve") : std::vector<float>{};
    std::vector<AnimationUtility::Key> keys;
    // The list alternates time and value; an unpaired last number is dropped, so five numbers give
    // two keys.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        keys.push_back({pairs[i], pairs[i + 1]});
    }
    return keys.empty() ? DefaultArc() : keys;
}

float MultiplierFrom(const StoreLayout* layout) {
    return layout != nullptr ? layout->Tuning(kTuning, "curveMultiplier", kDefaultMultiplier)
                             : kDefaultMultiplier;
}
} // namespace

AnimationUtility::AnimationUtility(const StoreLayout* layout)
    : AnimationUtility(ArcFrom(layout), MultiplierFrom(layout)) {}

AnimationUtility::AnimationUtility(std::vector<Key> curve, float curveMultiplier)
    : animationCurve_(std::move(curve)), curveMultiplier_(curveMultiplier) {
    // Stable, so the first authored of several keys at one time stays in front and survives the
    // unique below. Distinct times also keep Slope and CurveAt from dividing by zero.
    std::stable_sort(animationCurve_.begin(), animationCurve_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    // Two keys at one time would make a step the curve cannot pass through smoothly.
    animationCurve_.erase(std::unique(animationCurve_.begin(), animationCurve_.end(),
                                      [](const Key& a, const Key& b) { return a.time == b.time; }),
                          animationCurve_.end());
}

float AnimationUtility::EvaluateAnimationCurve(float x) {
    const AnimationUtility* utility = Instance();
    return utility != nullptr ? utility->Evaluate(x) : 0.0f;
}

float AnimationUtility::Evaluate(float x) const {
    return CurveAt(x) * curveMultiplier_;
}

float AnimationUtility::Slope(std::size_t i) const {
    // Through each inner key the curve runs parallel to its neighbours' chord, so a key between
    // two lower ones is a rounded top rather than a corner.
    const std::size_t before = i == 0 ? 0 : i - 1;
    // An end key stands in for its own missing neighbour. The default arc thus has slopes 2, 0 and
    // -2. At least two keys are needed.
    const std::size_t after = std::min(i + 1, animationCurve_.size() - 1);
    const Key& a = animationCurve_[before];
    const Key& b = animationCurve_[after];
    return (b.value - a.value) / (b.time - a.time);
}

float AnimationUtility::CurveAt(float x) const {
    if (animationCurve_.empty()) {
        return 0.0f;
    }
    // NaN and infinities of either sign also give the first key's value.
    if (animationCurve_.size() == 1 || !std::isfinite(x) || x <= animationCurve_.front().time) {
        return animationCurve_.front().value;
    }
    if (x >= animationCurve_.back().time) {
        return animationCurve_.back().value;
    }
    // Here x lies strictly between the first and last times, so both i and i + 1 are valid
    // indices.
    const auto next = std::upper_bound(animationCurve_.begin(), animationCurve_.end(), x,
                                       [](float t, const Key& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - animationCurve_.begin()) - 1;
    const Key& a = animationCurve_[i];
    const Key& b = animationCurve_[i + 1];
    const float span = b.time - a.time;
    const float u = (x - a.time) / span;
    // Cubic Hermite between the two keys.
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Slopes are per unit of x but u runs from 0 to 1, hence the factor span. The default arc at x
    // = 0.25 has u = 0.5 and gives 0.125 + 0.5 = 0.625, which Evaluate scales to about 0.156.
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * span * Slope(i) +
           (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * span * Slope(i + 1);
}

} // namespace qm
