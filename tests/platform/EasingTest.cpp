/*
 * Checks Evaluate from four sides: exact end points, samples worked out by hand, symmetry between
 * curves, and range and direction over a fine sweep. Each check is a plain call with a curve and a
 * progress t, so nothing carries over from one test to the next. The first two tests attach the
 * curve's enum number to a failure, because a single assertion there serves many curves.
 */
#include "platform/Easing.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace qm {
namespace {

// Nothing derives this list from the enum, so a new curve gets the end-point check only once it is
// added here too.
constexpr std::array kAllEases = {Ease::Linear,   Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                                  Ease::InBack,   Ease::OutBack,   Ease::InOutBack, Ease::InCubic,
                                  Ease::OutCubic, Ease::InOutCubic};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // EXPECT_EQ on floats has no tolerance, so a curve that reaches 0.9999999 at t = 1 fails.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Progress outside the range is pinned to the ends rather than extrapolated.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(EasingTest, CurvesMatchReferenceValues) {
    // Back curves: c1 = 1.70158, c3 = c1 + 1; in-out uses c2 = c1 * 1.525.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},     // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.70710678f},    // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.14644661f}, // (1 - cos(pi/4)) / 2
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f}, // c3/8 - c1/4
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, // (0.25 * ((c2 + 1) / 2 - c2)) / 2
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(static_cast<int>(s.ease));
        EXPECT_NEAR(Evaluate(s.ease, s.t), s.expected, 1e-6f) << "t = " << s.t;
    }
}

TEST(EasingTest, OutCurvesMirrorInCurvesAndInOutCurvesArePointSymmetric) {
    const std::pair<Ease, Ease> mirrored[] = {
        {Ease::InSine, Ease::OutSine}, {Ease::InBack, Ease::OutBack}, {Ease::InCubic, Ease::OutCubic}};
    const Ease symmetric[] = {Ease::InOutSine, Ease::InOutBack, Ease::InOutCubic};
    // Runs from 0.05 to about 0.95, which leaves out the pinned ends. The rounding error that
    // builds up in t is harmless, since both sides of each comparison use the same t.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
        for (auto [in, out] : mirrored) {
            // For the cubic pair at t = 0.5 this reads 0.875 = 1 - 0.125.
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << "t = " << t;
        }
        for (Ease ease : symmetric) {
            EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1.0f - t), 1.0f, 1e-5f) << "t = " << t;
        }
    }
}

TEST(EasingTest, OnlyBackCurvesLeaveTheUnitRangeAndOthersNeverTurnBack) {
    const Ease plain[] = {Ease::Linear,  Ease::InSine,   Ease::OutSine,   Ease::InOutSine,
                          Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};
    for (Ease ease : plain) {
        float previous = 0.0f;
        // Equal neighbours pass, so a curve may be flat but must not fall.
        for (int i = 1; i <= 100; ++i) {
            const float v = Evaluate(ease, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, previous) << static_cast<int>(ease) << " at " << i;
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
    // The standard overshoot is about 10 % for each back curve.
    float inMin = 0.0f;
    float outMax = 0.0f;
    float inOutMin = 0.0f;
    // InBack is lowest at t = 2 * c1 / (3 * c3), about 0.42, where it is close to -0.1. Steps of
    // 0.001 come near enough to each extreme for the tolerance below.
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        inMin = std::min(inMin, Evaluate(Ease::InBack, t));
        outMax = std::max(outMax, Evaluate(Ease::OutBack, t));
        inOutMin = std::min(inOutMin, Evaluate(Ease::InOutBack, t));
    }
    EXPECT_NEAR(inMin, -0.1f, 1e-3f);
    EXPECT_NEAR(outMax, 1.1f, 1e-3f);
    EXPECT_NEAR(inOutMin, -0.1f, 1e-3f);
}

} // namespace
} // namespace qm
