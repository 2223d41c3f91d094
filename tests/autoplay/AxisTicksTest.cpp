/*
 * Checks that AxisTicks::Cover encloses a range with evenly spaced ticks, stays within the allowed
 * count and labels them as expected, one table row per case.
 */
#include "autoplay/AxisTicks.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace qm {
namespace {

struct TicksCase {
    std::string name;
    float lo;
    float hi;
    // The highest number of ticks allowed, both ends included.
    int most;
    bool whole;
    std::vector<std::string> labels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TicksCase.
void PrintTo(const TicksCase& c, std::ostream* os) {
    *os << c.name;
}

class AxisTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(AxisTicksTest, CoverTheRangeWithRoundEvenSteps) {
    const TicksCase& c = GetParam();
    const AxisTicks ticks = AxisTicks::Cover(c.lo, c.hi, c.most, c.whole);
    std::vector<std::string> labels;
    for (const float v : ticks.values) {
        labels.push_back(ticks.Label(v));
    }
    EXPECT_EQ(labels, c.labels);
    // Stops here when there are no ticks, before First and Last are asked for.
    ASSERT_FALSE(ticks.values.empty());
    EXPECT_LE(ticks.First(), c.lo);
    EXPECT_GE(ticks.Last(), c.hi);
    EXPECT_LE(static_cast<int>(ticks.values.size()), c.most);
}

// For 0 to 19 with at most 8 ticks, steps of 2 would need 11, so steps of 5 give five. Halves over
// 0 to 3 would fit within 12, but `whole` holds the step at 1.
INSTANTIATE_TEST_SUITE_P(
    Plot, AxisTicksTest,
    ::testing::Values(
        TicksCase{"MoneyFromZero", 0.0f, 766.05f, 6, false, {"0", "200", "400", "600", "800"}},
        TicksCase{"NegativeBalance", -130.0f, 390.0f, 6, false, {"-200", "0", "200", "400"}},
        TicksCase{"SmallFractions", 0.0f, 1.0f, 6, false, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        TicksCase{"TwentyDays", 0.0f, 19.0f, 8, true, {"0", "5", "10", "15", "20"}},
        TicksCase{"ThreeDays", 0.0f, 2.0f, 8, true, {"0", "1", "2"}},
        TicksCase{"CountsNeverStepByHalves", 0.0f, 3.0f, 12, true, {"0", "1", "2", "3"}},
        TicksCase{"OneDayAloneGetsAnAxis", 4.0f, 4.0f, 8, true, {"4", "5"}},
        TicksCase{"AwkwardSpanStaysWithinTheCount", 3.0f, 101.0f, 5, false, {"0", "50", "100", "150"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace qm
