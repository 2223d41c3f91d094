/*
 * Checks nearest-rank percentiles on samples added in descending order: of 20 values, 0.95 picks
 * the 19th smallest, and no samples give zero.
 */
#include "render/FrameTimes.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FrameTimesTest, PercentilesByNearestRank) {
    FrameTimes times;
    EXPECT_EQ(times.Median(), 0.0);
    for (int i = 20; i >= 1; --i) {
        times.Add(static_cast<double>(i));
    }
    EXPECT_EQ(times.Median(), 10.0);
    EXPECT_EQ(times.Percentile(0.95), 19.0);
    EXPECT_EQ(times.Percentile(1.0), 20.0);
    EXPECT_EQ(times.Percentile(0.0), 1.0);
}

} // namespace
} // namespace qm
