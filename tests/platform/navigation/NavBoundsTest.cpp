/*
 * Builds a mesh from one floor and one set of settings per case and checks that the report and the
 * world agree on whether it worked. Ordinary sizes must succeed; zero, negative, non-finite or
 * enormous values must be refused. Each case gets a world of its own, so a mesh left by another
 * build cannot hide a refusal.
 */
#include "platform/navigation/NavigationWorld.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qm {
namespace {

struct BoundsCase {
    const char* name;
    // Edits default settings in place, so a case states only the value it changes.
    std::function<void(NavSettings&)> settings;
    NavBox floor;
    bool built;
};

class NavBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// Settings or floors past what a mesh can be made of are refused, quickly and without a crash;
// the store's own build goes on as ever.
TEST_P(NavBoundsTest, OutOfBoundsBuildsAreRefusedAndOrdinaryOnesGoOn) {
    const BoundsCase& c = GetParam();
    NavSettings settings;
    c.settings(settings);
    NavGeometry geometry;
    geometry.AddFloor(c.floor);
    NavigationWorld world;
    const NavBuildReport report = world.Build(geometry, settings);
    EXPECT_EQ(report.ok, c.built);
    EXPECT_EQ(world.HasMesh(), c.built);
}

const NavBox kStore = NavBox::Slab(glm::vec3(0.0f), 27.0f, 14.0f);
// Changes nothing, which leaves the default settings for cases that are about the floor.
const auto kAsShipped = [](NavSettings&) {};

// Not-a-number has a case of its own because ordered comparisons with it are false, so a test like
// cellSize <= 0 would not catch it. The floor at 2147483648 lies one past the largest signed
// 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavBoundsTest,
    ::testing::Values(
        BoundsCase{"the_store", kAsShipped, kStore, true},
        BoundsCase{"the_largest_content_allows", kAsShipped, NavBox::Slab(glm::vec3(0.0f), 128.0f, 128.0f),
                   true},
        BoundsCase{"cell_size_zero", [](NavSettings& s) { s.cellSize = 0.0f; }, kStore, false},
        BoundsCase{"cell_size_negative", [](NavSettings& s) { s.cellSize = -0.15f; }, kStore, false},
        BoundsCase{"cell_size_not_a_number",
                   [](NavSettings& s) { s.cellSize = std::numeric_limits<float>::quiet_NaN(); }, kStore,
                   false},
        BoundsCase{"cell_size_a_millimetre", [](NavSettings& s) { s.cellSize = 0.001f; }, kStore, false},
        BoundsCase{"agent_radius_zero", [](NavSettings& s) { s.agentRadius = 0.0f; }, kStore, false},
        BoundsCase{"agent_height_huge", [](NavSettings& s) { s.agentHeight = 1e9f; }, kStore, false},
        BoundsCase{"floor_99999_m_wide", kAsShipped, NavBox::Slab(glm::vec3(0.0f), 99999.0f, 10.0f), false},
        BoundsCase{"floor_at_2_to_31", kAsShipped,
                   NavBox::Slab(glm::vec3(2147483648.0f, 0.0f, 0.0f), 10.0f, 10.0f), false},
        BoundsCase{"one_tile_floor_99999_m_wide", [](NavSettings& s) { s.tileSize = 0; },
                   NavBox::Slab(glm::vec3(0.0f), 99999.0f, 10.0f), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
