/*
 * Checks the built store by casting rays at its colliders: downwards to tell tagged store floor
 * from the street, and eastwards to see which dividing wall stands nearest. Each test builds a
 * scene of its own, so a section opened in one leaves the other untouched.
 */
#include "game/store/StoreGeometry.hpp"

#include "game/core/Layers.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Returns the first hit within 10 units below the point, or an empty optional. The scene must
// already have a physics world.
std::optional<RaycastHit> Down(Scene& scene, glm::vec3 from) {
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    return world->Raycast(Ray{from, {0, -1, 0}}, 10.0f);
}

TEST(StoreGeometryTest, TheSpawnStandsOnFloorTaggedForFurnitureAndTheStreetIsNot) {
    test::TestScene game;
    game.RunFor(0.1f);
    const StoreLayout& layout = StoreGeometry::Instance()->Layout();
    auto floor = Down(game.GetScene(), layout.points.playerSpawn + glm::vec3(0, 1, 0));
    ASSERT_TRUE(floor.has_value());
    EXPECT_TRUE(floor->object->CompareTag(Tags::Floor));
    EXPECT_NEAR(floor->point.y, 0.0f, 1e-3f);
    auto street = Down(game.GetScene(), layout.points.doorOutside + glm::vec3(0, 1, 2));
    ASSERT_TRUE(street.has_value());
    EXPECT_FALSE(street->object->CompareTag(Tags::Floor));
}

TEST(StoreGeometryTest, OpeningASectionTakesAwayOnlyItsDividingWall) {
    test::TestScene game;
    game.RunFor(0.1f);
    PhysicsWorld& world = *PhysicsWorld::Find(game.GetScene());
    const Ray east{{10.0f, 1.5f, 4.5f}, {1, 0, 0}};
    auto before = world.Raycast(east, 20.0f);
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(before->point.x, 12.0f - 0.1f, 0.05f);
    StoreGeometry::Instance()->OpenSection(2);
    game.RunFor(0.1f);
    EXPECT_FALSE(StoreGeometry::Instance()->WallStands("Section2Divider"));
    EXPECT_TRUE(StoreGeometry::Instance()->WallStands("Section3Divider"));
    auto after = world.Raycast(east, 20.0f);
    ASSERT_TRUE(after.has_value());
    // With the divider at x = 12 gone, the same ray meets the next at x = 15, on its near face 0.1
    // before the centre: 14.9.
    EXPECT_NEAR(after->point.x, 15.0f - 0.1f, 0.05f);
}

} // namespace
} // namespace qm
