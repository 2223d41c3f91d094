#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

struct StoreLayout;

// The shared arc of items flying into place (into a box, a slot, the counter or the hand):
// their height above the straight path at progress x of the flight. The curve is a smooth line
// through authored keys, held flat beyond the first and the last, times a multiplier.
class AnimationUtility : public Component, public SceneInstance<AnimationUtility> {
public:
    struct Key {
        float time;
        float value;
    };

    // The store's arc (tuning "AnimationUtility": curve pairs and curveMultiplier); without a
    // layout, or where the store sets none, a single hump of a quarter metre.
    explicit AnimationUtility(const StoreLayout* layout);
    AnimationUtility(std::vector<Key> curve, float curveMultiplier);

    // The arc of the scene's utility at x; 0 (a straight flight) when the scene has none.
    static float EvaluateAnimationCurve(float x);
    float Evaluate(float x) const;

    const std::vector<Key>& Curve() const { return animationCurve_; }
    float CurveMultiplier() const { return curveMultiplier_; }

private:
    float CurveAt(float x) const;
    float Slope(std::size_t i) const;

    std::vector<Key> animationCurve_;
    float curveMultiplier_;
};

} // namespace qm
