/*
 * Casts rays and overlap volumes through small scenes of boxes and compares the hits with
 * distances worked out by hand from positions and sizes. The scenes are built through
 * PhysicsTestWorld and, where the world is queried, stepped at least once before the first query.
 * After that the order matters: layer and enabled changes are queried with no step in between,
 * while moved, scaled or re-parented transforms are given one step first. The parameterised suites
 * feed rows of masks and trigger flags through one test body each.
 */
#include "PhysicsTestWorld.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace qm::test {
namespace {

// Turns a layer number into its mask bit, so Bit(7) is 128 and ~Bit(7) means every layer but 7.
// The layer must lie between 0 and 31, as a wider shift of a 32-bit value is undefined.
constexpr std::uint32_t Bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Three unit boxes along the -z axis on layers 0, 7 and 8, and a trigger in front of them.
class PhysicsQueryTest : public ::testing::Test {
protected:
    // The boxes are centred on their positions, so each front face lies half a size nearer to the
    // origin: 1.5, 3.5 and 5.5 for the unit boxes, and 1 - 0.2 = 0.8 for the sensor. The expected
    // distances below all come from these numbers.
    PhysicsQueryTest() {
        t.StaticBox("near", {0.0f, 0.0f, -2.0f}, glm::vec3(1.0f), 0);
        t.StaticBox("mid", {0.0f, 0.0f, -4.0f}, glm::vec3(1.0f), 7);
        t.StaticBox("far", {0.0f, 0.0f, -6.0f}, glm::vec3(1.0f), 8);
        t.StaticBox("sensor", {0.0f, 0.0f, -1.0f}, glm::vec3(0.4f), 0)
            .GetComponent<BoxCollider>()
            ->SetTrigger(true);
        t.Run(1);
    }

    // The ray starts at the origin and runs along -z, so a hit at distance d has its point at z =
    // -d. Triggers are left out unless the caller asks for them.
    std::optional<RaycastHit> Forward(float maxDistance, std::uint32_t mask = PhysicsWorld::AllLayers,
                                      bool triggers = false) {
        return t.World().Raycast({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}}, maxDistance, mask, triggers);
    }

    PhysicsTestWorld t;
};

struct RayCase {
    const char* name;
    float maxDistance;
    std::uint32_t mask;
    bool triggers;
    const char* expected; // nullptr: no hit
    // Read only when a hit is expected; rows without one carry 0.
    float distance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RayCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the four-box scene to the table of rows; GoogleTest constructs the fixture anew for each
// row, so no row sees changes made by another.
class PhysicsRayCaseTest : public PhysicsQueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRayCaseTest, RayFindsTheFirstColliderItMayHit) {
    const RayCase& c = GetParam();
    const auto hit = Forward(c.maxDistance, c.mask, c.triggers);
    if (c.expected == nullptr) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->Name(), c.expected);
    // The collider must be the one on the reported object, not merely some collider of the scene.
    EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
    // The boxes carry no Rigidbody, so there is no body to report.
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, -c.distance, 1e-3f);
    // The ray meets the face turned towards the origin, whose normal points back along +z.
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3f);
}

// TooShort and JustLongEnough bracket the near face at 1.5: a length of 1.4 ends just before it,
// 1.6 just beyond. EmptyMask asks for triggers too, so neither kind of collider may slip past a
// mask of 0. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsRayCaseTest,
    ::testing::Values(RayCase{"FirstHit", 100.0f, PhysicsWorld::AllLayers, false, "near", 1.5f},
                      RayCase{"MaskSkipsNear", 100.0f, ~Bit(0), false, "mid", 3.5f},
                      RayCase{"MaskOnlyFar", 100.0f, Bit(8), false, "far", 5.5f},
                      RayCase{"TooShort", 1.4f, PhysicsWorld::AllLayers, false, nullptr, 0.0f},
                      RayCase{"JustLongEnough", 1.6f, PhysicsWorld::AllLayers, false, "near", 1.5f},
                      RayCase{"TriggerWhenAsked", 100.0f, PhysicsWorld::AllLayers, true, "sensor", 0.8f},
                      RayCase{"EmptyMask", 100.0f, 0u, true, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, RaycastAllGivesEveryHitNearestFirst) {
    // The mask drops only the middle box and triggers are asked for, which leaves faces at 0.8,
    // 1.5 and 5.5. The names are compared unsorted, so the order of the hits is tested as well.
    const auto hits = t.World().RaycastAll({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}}, 100.0f, ~Bit(7), true);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"sensor", "near", "far"}));
}

TEST_F(PhysicsQueryTest, RayStartingInsideAColliderPassesOutOfIt) {
    // The start is the centre of the near box. Its own back face, 0.5 away, must not be reported;
    // the next face is that of the middle box at z = -3.5, hence 3.5 - 2 = 1.5.
    const auto hit = t.World().Raycast({{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -1.0f}}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->Name(), "mid");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, LayerChangeCountsForTheVeryNextQuery) {
    GameObject& near = *t.GetScene().Find("near");
    // No step runs between the change and the query, so a layer that only took effect in the next
    // step would fail here. Near now shares layer 7 with mid, and masking out 7 leaves far.
    near.SetLayer(7);
    const auto moved = Forward(100.0f, ~Bit(7));
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->object->Name(), "far");
    near.SetLayer(0);
    EXPECT_EQ(Forward(100.0f, ~Bit(7))->object->Name(), "near");
}

TEST_F(PhysicsQueryTest, DisabledColliderIsNotHit) {
    auto& collider = *t.GetScene().Find("near")->GetComponent<Collider>();
    // Queried without a step as well, both when switched off and when switched on again.
    collider.SetEnabled(false);
    EXPECT_EQ(Forward(100.0f)->object->Name(), "mid");
    collider.SetEnabled(true);
    EXPECT_EQ(Forward(100.0f)->object->Name(), "near");
}

// A body with two children on either side; the body is turned a quarter about y.
class PhysicsCompoundTest : public ::testing::Test {
protected:
    PhysicsCompoundTest() : root(t.GetScene().CreateObject("cart")) {
        root.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        // The quarter turn takes local +x to world -z and local +z to world +x. The right child
        // therefore stands at z = -6 and the left one at z = -4.
        root.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        body = &root.AddComponent<Rigidbody>();
        // Kinematic, so gravity does not pull the cart down during the steps and the expected
        // heights hold.
        body->SetKinematic(true);
        left = &Child("left", {-1.0f, 0.0f, 0.0f});
        right = &Child("right", {1.0f, 0.0f, 0.0f});
        t.Run(1);
    }

    // The child gets a collider but no Rigidbody, so it belongs to the body of the cart above it.
    GameObject& Child(const char* name, const glm::vec3& offset) {
        GameObject& child = t.GetScene().CreateObject(name, &root.GetTransform());
        child.GetTransform().SetLocalPosition(offset);
        child.AddComponent<BoxCollider>(glm::vec3(0.5f));
        return child;
    }

    std::optional<RaycastHit> Down(const glm::vec3& at) { return t.Down(at); }

    // Must be declared before root, which is bound to an object created in this world's scene
    // while the members are initialised in order.
    PhysicsTestWorld t;
    GameObject& root;
    Rigidbody* body = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(PhysicsCompoundTest, HitOnAChildResolvesToThatChildAndItsBody) {
    // Turned a quarter left, the body's +x points along world -z.
    for (GameObject* child : {left, right}) {
        const auto hit = Down(child->GetTransform().Position());
        ASSERT_TRUE(hit.has_value()) << child->Name();
        EXPECT_EQ(hit->object, child);
        EXPECT_EQ(hit->collider, child->GetComponent<Collider>());
        EXPECT_EQ(hit->rigidbody, body);
    }
    EXPECT_NEAR(right->GetTransform().Position().z, -6.0f, 1e-4f);
    // The cart has no collider of its own and its children begin 0.75 from its centre, so a ray
    // down its middle passes between them.
    EXPECT_FALSE(Down({0.0f, 0.0f, -5.0f}).has_value());
}

TEST_F(PhysicsCompoundTest, ChildOnAnotherLayerIsMaskedOnItsOwn) {
    // Both children share one body, yet the mask has to be applied to each collider separately:
    // the right one vanishes from the query and the left one stays.
    right->SetLayer(7);
    EXPECT_FALSE(
        t.World()
            .Raycast({right->GetTransform().Position() + glm::vec3(0, 5, 0), {0, -1, 0}}, 10.0f, ~Bit(7))
            .has_value());
    EXPECT_TRUE(
        t.World()
            .Raycast({left->GetTransform().Position() + glm::vec3(0, 5, 0), {0, -1, 0}}, 10.0f, ~Bit(7))
            .has_value());
}

TEST_F(PhysicsCompoundTest, ChildMovedOutOfTheBodyBecomesStaticWhereItIs) {
    // Without a parent there is no Rigidbody above the child any more, so after the step its hit
    // must name no body, while its former sibling still resolves to the cart's.
    right->GetTransform().SetParent(nullptr);
    right->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    t.Run(1);
    const auto hit = Down({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, right);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(Down(left->GetTransform().Position())->rigidbody, body);
}

TEST_F(PhysicsCompoundTest, ChildMovedWithinTheBodyIsFoundWhereItWent) {
    // Local -x points along world +z after the turn, so two metres out means z = -5 + 2 = -3.
    left->GetTransform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
    t.Run(1);
    EXPECT_EQ(Down(left->GetTransform().Position())->object, left);
    EXPECT_NEAR(left->GetTransform().Position().z, -3.0f, 1e-4f);
}

TEST_F(PhysicsCompoundTest, AnItemFollowsTheObjectItSitsOnAndItsOwnCentreWithinTheBody) {
    // An item on a shelf board: the board moves inside the body, then the item's centre moves.
    GameObject& board = t.GetScene().CreateObject("board", &root.GetTransform());
    GameObject& item = t.GetScene().CreateObject("item", &board.GetTransform());
    auto& collider = item.AddComponent<BoxCollider>(glm::vec3(0.5f));
    t.Run(2);
    ASSERT_EQ(Down(item.GetTransform().Position())->object, &item);
    // Only the board moves, and it has no collider, so the change has to reach the item from a
    // parent between it and the body. Local +z is world +x here, which takes the item from (0, 0,
    // -5) to (2, 0, -5).
    board.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f}); // two steps go by unchanged first
    t.Run(1);
    EXPECT_EQ(Down(item.GetTransform().Position())->object, &item);
    EXPECT_FALSE(Down(root.GetTransform().Position()).has_value()) << "nothing is left where it was";
    collider.SetCenter({-2.0f, 0.0f, 0.0f});
    t.Run(1);
    // The collider's centre no longer matches the item's position, so the offset goes through
    // TransformPoint to find the spot in the world.
    EXPECT_EQ(Down(item.GetTransform().TransformPoint({-2.0f, 0.0f, 0.0f}))->object, &item);
}

TEST_F(PhysicsCompoundTest, ScalingTheBodyAfterQuietStepsScalesAndMovesItsChildren) {
    t.Run(3);
    root.GetTransform().SetLocalScale(glm::vec3(2.0f));
    t.Run(1);
    // The right child sits two metres out now, a metre wide: its top at half a metre.
    const auto hit = Down({0.0f, 0.0f, -7.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, right);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    // The scaled box reaches from z = -7.5 to -6.5, so a hit at the old centre, -6, could only
    // come from a stale shape.
    EXPECT_FALSE(Down({0.0f, 0.0f, -6.0f}).has_value()) << "nothing is left where it was";
}

struct OverlapCase {
    const char* name;
    std::uint32_t mask;
    bool triggers;
    // Must be in alphabetical order, since the test sorts the names it found before comparing.
    std::vector<std::string> expected;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PhysicsOverlapTest, SphereFindsWhatTouchesItOnTheMaskedLayers) {
    PhysicsTestWorld t;
    t.StaticBox("wall", {1.2f, 0.0f, 0.0f}, glm::vec3(0.5f), 0);    // face at x = 0.95
    t.StaticBox("crate", {0.0f, 0.0f, -1.1f}, glm::vec3(0.5f), 7);  // face at z = -0.85
    t.StaticBox("distant", {0.0f, 0.0f, 1.3f}, glm::vec3(0.5f), 7); // face at z = 1.05, out of reach
    t.StaticBox("zone", {-0.5f, 0.0f, 0.0f}, glm::vec3(0.5f), 0).GetComponent<Collider>()->SetTrigger(true);
    t.DynamicBox("ball", {0.0f, 0.9f, 0.0f}).SetLayer(8); // bottom at 0.65
    // Kinematic, so the ball does not start falling in the step before the query.
    t.GetScene().Find("ball")->GetComponent<Rigidbody>()->SetKinematic(true);
    t.Run(1);

    std::vector<std::string> names;
    for (Collider* c :
         t.World().OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f, GetParam().mask, GetParam().triggers)) {
        names.push_back(c->Object().Name());
    }
    // Sorted so that the test does not depend on the order in which the overlap lists its
    // colliders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, GetParam().expected);
}

// LayerSeven allows triggers, but the zone is on layer 0 and the distant box ends 0.05 beyond the
// sphere, so only the crate remains. DefaultOnly drops the zone for being a trigger, although its
// layer matches.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsOverlapTest,
    ::testing::Values(OverlapCase{"All", PhysicsWorld::AllLayers, false, {"ball", "crate", "wall"}},
                      OverlapCase{
                          "WithTriggers", PhysicsWorld::AllLayers, true, {"ball", "crate", "wall", "zone"}},
                      OverlapCase{"LayerSeven", Bit(7), true, {"crate"}},
                      OverlapCase{"DefaultOnly", Bit(0), false, {"wall"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsOverlapBoxTest, TurnedBoxReachesOnlyAlongItsOwnAxes) {
    PhysicsTestWorld t;
    t.StaticBox("ahead", {0.0f, 0.0f, -1.8f}, glm::vec3(0.2f));
    t.StaticBox("aside", {1.8f, 0.0f, 0.0f}, glm::vec3(0.2f));
    t.Run(1);
    // These are half extents: the box reaches 2 along its x axis and 0.5 along z. The targets
    // begin at 1.7, so unturned it meets only the one on x, and turned a quarter only the one on
    // -z.
    const glm::vec3 long_along_x(2.0f, 0.5f, 0.5f);
    const auto along = t.World().OverlapBox({0, 0, 0}, long_along_x, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(along.size(), 1u);
    EXPECT_EQ(along[0]->Object().Name(), "aside");
    const auto turned = t.World().OverlapBox({0, 0, 0}, long_along_x, QuatFromEuler({0.0f, 90.0f, 0.0f}));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0]->Object().Name(), "ahead");
}

TEST(PhysicsBoundsTest, BoundsCoverTheTurnedAndScaledSolid) {
    PhysicsTestWorld t;
    GameObject& o = t.GetScene().CreateObject("o");
    o.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    o.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    o.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& box = o.AddComponent<BoxCollider>(glm::vec3(1.0f, 0.5f, 0.25f), glm::vec3(0.5f, 0.0f, 0.0f));
    // No step has run, so the bounds must come out right from the transform as it stands now.
    const Aabb b = box.Bounds();
    // Scaled size (2, 0.5, 0.25) centred at local x = 1; a quarter turn maps x to -z.
    EXPECT_NEAR(b.Center().x, 1.0f, 1e-4f);
    // The centre offset of 0.5 is doubled by the scale to 1 and turned onto -z: 3 - 1 = 2.
    EXPECT_NEAR(b.Center().z, 2.0f, 1e-4f);
    EXPECT_NEAR(b.Size().x, 0.25f, 1e-4f);
    EXPECT_NEAR(b.Size().y, 0.5f, 1e-4f);
    EXPECT_NEAR(b.Size().z, 2.0f, 1e-4f);
}

} // namespace
} // namespace qm::test
