#include "game/feedback/AnimationUtility.hpp"

#include "platform/Scene.hpp"
#include "support/TestCatalog.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct ArcCase {
    float x;
    float height;
};

class AnimationUtilityTest : public ::testing::TestWithParam<ArcCase> {};

// The store's arc: a hump through (0, 0), (0.5, 1), (1, 0) a quarter metre high. Between keys
// it runs as a smooth hump, rounder than the straight lines through the keys.
TEST_P(AnimationUtilityTest, TheStoreArcIsASmoothHumpHeldFlatOutsideTheFlight) {
    Scene scene;
    scene.CreateObject("AnimationUtility").AddComponent<AnimationUtility>(&test::RealLayout());
    EXPECT_NEAR(AnimationUtility::EvaluateAnimationCurve(GetParam().x), GetParam().height, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(AnimationUtility, AnimationUtilityTest,
                         ::testing::Values(ArcCase{0.0f, 0.0f}, ArcCase{0.25f, 0.15625f},
                                           ArcCase{0.5f, 0.25f}, ArcCase{0.75f, 0.15625f},
                                           ArcCase{1.0f, 0.0f}, ArcCase{-0.5f, 0.0f}, ArcCase{1.5f, 0.0f}));

TEST(AnimationUtilityScene, WithoutAUtilityTheFlightIsStraight) {
    Scene scene;
    EXPECT_EQ(AnimationUtility::EvaluateAnimationCurve(0.5f), 0.0f);
}

TEST(AnimationUtilityScene, KeysAreTakenInTimeOrderAndScaledByTheMultiplier) {
    const AnimationUtility arc({{1.0f, 2.0f}, {0.0f, 0.0f}}, 0.5f);
    EXPECT_NEAR(arc.Evaluate(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(arc.Evaluate(0.5f), 0.5f, 1e-6f) << "two keys make a straight ramp";
    EXPECT_NEAR(arc.Evaluate(3.0f), 1.0f, 1e-6f);
}

} // namespace
} // namespace qm
