/*
 * Drives the real furniture scene and checks when the walkable mesh is built and what routes come
 * out of it. The fixture sets up the furniture system, then each test lets game time pass and
 * compares BuildCount with the routes found by CalculatePath. The order matters: a build lands
 * some time after the scene starts or a piece is put down, so the tests look both just before and
 * just after that moment.
 */
#include "game/furniture/NavmeshManager.hpp"

#include "game/furniture/FurnitureTesting.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "platform/ui/Button.hpp"

#include <algorithm>

namespace qm {
namespace {

using test::AimAt;
using test::Buttons;
using test::EnsureFurnitureSystem;
using test::kOakShelf;
using test::Lift;
using test::PlacedPiece;
using test::TestScene;

// Two points on open floor four metres apart, and the spot between them.
constexpr glm::vec3 kFrom{7.0f, 0.0f, 2.0f};
constexpr glm::vec3 kTo{7.0f, 0.0f, 6.0f};
constexpr glm::vec3 kBetween{7.0f, 0.0f, 4.0f};
constexpr glm::vec3 kBetweenEye{7.0f, 1.6f, 1.2f};

class NavmeshManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureFurnitureSystem(game); }
    NavmeshManager& Builder() const { return *NavmeshManager::Instance(); }
    // The route is worked out anew on each call, so Path and Detour reflect the mesh as it is at
    // that moment.
    NavPath Path() { return NavigationWorld::Attach(game.GetScene()).CalculatePath(kFrom, kTo); }
    // How far the path strays sideways from the straight line.
    float Detour() {
        // kFrom and kTo share x = 7, so the largest x offset of a path point is the sideways
        // stray. A path without points gives 0.
        float most = 0.0f;
        for (const glm::vec3& p : Path().points) {
            most = std::max(most, std::abs(p.x - kFrom.x));
        }
        return most;
    }

    TestScene game;
};

TEST_F(NavmeshManagerTest, TheFloorBecomesWalkableShortlyAfterTheSceneStarts) {
    // The two runs bracket the first build: none after 0.2 s, exactly one by 0.35 s.
    game.RunFor(0.2f);
    EXPECT_EQ(Builder().BuildCount(), 0);
    game.RunFor(0.15f);
    EXPECT_EQ(Builder().BuildCount(), 1);
    const NavPath path = Path();
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.Length(), glm::distance(kFrom, kTo), 0.05f);

    // Across the scene's first shelf (1.975 < x < 2.425, 2.4 < z < 3.6): around it, not through.
    const glm::vec3 beforeShelf{1.5f, 0.0f, 3.0f};
    const glm::vec3 pastShelf{3.0f, 0.0f, 3.0f};
    const NavPath around = NavigationWorld::Attach(game.GetScene()).CalculatePath(beforeShelf, pastShelf);
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    // The straight line is 1.5 m. Even a route that hugs the shelf's corners at z = 2.4 takes
    // about 0.77 + 0.45 + 0.83 = 2.05 m, hence the 0.5 m margin.
    EXPECT_GT(around.Length(), glm::distance(beforeShelf, pastShelf) + 0.5f);

    // Customers come in from the street, through the door.
    const StoreLayout::Points& points = test::RealLayout().points;
    const NavPath walkIn = NavigationWorld::Attach(game.GetScene())
                               .CalculatePath(points.customerEntryPoints.front(), points.doorInside);
    EXPECT_EQ(walkIn.status, NavPathStatus::Complete);
}

TEST_F(NavmeshManagerTest, AShelfPlacedInTheWayIsWalkedAroundOnceItHasSettled) {
    // Stands 2 m to the side of the line at x = 7, so the route is still straight before the shelf
    // is moved.
    Furniture& shelf = PlacedPiece(kOakShelf, {5.0f, 0.0f, 7.5f});
    game.RunFor(0.5f);
    ASSERT_LT(Detour(), 0.05f);

    Lift(shelf);
    const int lifted = Builder().BuildCount();
    EXPECT_GT(lifted, 1) << "rebuilt the moment the shelf was lifted";
    AimAt(game, kBetweenEye, kBetween);
    ASSERT_TRUE(test::Mode().FurniturePlacingMode()->CanBePlaced());
    EXPECT_TRUE(game.PressEnabled(Buttons().PlaceButton()));
    game.Frame();
    // Baseline is the count taken after the lift; a build at the press itself would show here as
    // lifted + 1.
    EXPECT_EQ(Builder().BuildCount(), lifted) << "the shelf is still on its way down";
    EXPECT_LT(Detour(), 0.05f);

    game.RunFor(0.35f);
    EXPECT_EQ(Builder().BuildCount(), lifted + 1);
    ASSERT_TRUE(shelf.IsPlaced());
    const NavPath path = Path();
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Around the end of the 1.2 m shelf, with room for a customer's shoulders.
    EXPECT_GT(Detour(), 0.6f + Builder().Settings().agentRadius - 0.05f);
    EXPECT_GT(path.Length(), glm::distance(kFrom, kTo) + 0.2f);
}

} // namespace
} // namespace qm
