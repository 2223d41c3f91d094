#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Colliders hanging below plain transforms that carry no collider of their own (a shelf's boards
// and slots, a fixture's root, an arm): moving, turning, re-parenting, switching off or
// destroying those must move the colliders in the world, however long everything stood still.
class PhysicsParentChangeTest : public ::testing::Test {
protected:
    GameObject& Plain(const char* name, Transform* parent, const glm::vec3& at) {
        GameObject& object = t.GetScene().CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(at);
        return object;
    }

    GameObject& Box(const char* name, Transform& parent, const glm::vec3& at, bool trigger = false) {
        GameObject& box = Plain(name, &parent, at);
        box.AddComponent<BoxCollider>(glm::vec3(0.4f)).SetTrigger(trigger);
        return box;
    }

    // What a ray straight down onto the point meets first, triggers included.
    const GameObject* At(const glm::vec3& point) {
        const auto hit = t.World().Raycast({point + glm::vec3(0.0f, 5.0f, 0.0f), {0.0f, -1.0f, 0.0f}}, 10.0f,
                                           PhysicsWorld::AllLayers, true);
        return hit.has_value() ? hit->object : nullptr;
    }

    // Moves a transform under another parent and destroys its old one (or an object above it),
    // all between two steps.
    void MoveAndDestroy(GameObject& moved, GameObject& parent, GameObject& destroyed) {
        moved.GetTransform().SetParent(&parent.GetTransform(), false);
        t.GetScene().Destroy(destroyed);
        t.GetScene().Tick(0.0f);
    }

    PhysicsTestWorld t;
};

TEST_F(PhysicsParentChangeTest, AnItemFollowsTheBoardsAndSlotsBetweenItAndItsShelf) {
    GameObject& shelf = t.GetScene().CreateObject("shelf");
    shelf.AddComponent<Rigidbody>().SetKinematic(true);
    GameObject& board = Plain("board", &shelf.GetTransform(), {0.0f, 0.0f, 0.0f});
    GameObject& other = Plain("other board", &shelf.GetTransform(), {0.0f, 0.0f, 4.0f});
    GameObject& slot = Plain("slot", &board.GetTransform(), {2.0f, 0.0f, 0.0f});
    const GameObject& item = Box("item", slot.GetTransform(), {0.0f, 0.0f, 0.0f});
    t.Run(5);
    ASSERT_EQ(At({2.0f, 0.0f, 0.0f}), &item);

    // The board two levels up turns a quarter left: the slot's +x now points along -z.
    board.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    t.Run(1);
    EXPECT_EQ(At({0.0f, 0.0f, -2.0f}), &item);
    EXPECT_EQ(At({2.0f, 0.0f, 0.0f}), nullptr) << "nothing is left where it was";

    // The slot moves to the other board, and its first board is destroyed before the next step.
    MoveAndDestroy(slot, other, board);
    t.Run(1);
    EXPECT_EQ(At({2.0f, 0.0f, 4.0f}), &item);
    EXPECT_EQ(At({0.0f, 0.0f, -2.0f}), nullptr);

    t.Run(3);
    other.GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});
    t.Run(1);
    EXPECT_EQ(At({2.0f, 0.0f, 6.0f}), &item);
    EXPECT_EQ(At({2.0f, 0.0f, 4.0f}), nullptr);
}

TEST_F(PhysicsParentChangeTest, StaticCollidersFollowEveryPlainTransformAboveThem) {
    GameObject& fixture = Plain("fixture", nullptr, {0.0f, 0.0f, 0.0f});
    GameObject& group = Plain("group", &fixture.GetTransform(), {0.0f, 0.0f, 0.0f});
    GameObject& moved = Plain("moved", nullptr, {0.0f, 0.0f, 10.0f});
    GameObject& a = Box("a", group.GetTransform(), {1.0f, 0.0f, 0.0f});
    const GameObject& b = Box("b", group.GetTransform(), {-1.0f, 0.0f, 0.0f}, true);
    t.Run(5);

    // Two levels above both colliders.
    fixture.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    t.Run(1);
    EXPECT_EQ(At({1.0f, 0.0f, 3.0f}), &a);
    EXPECT_EQ(At({-1.0f, 0.0f, 3.0f}), &b);
    EXPECT_EQ(At({1.0f, 0.0f, 0.0f}), nullptr) << "nothing is left where it was";

    // Half a turn of the group between them swaps their places.
    t.Run(3);
    group.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    t.Run(1);
    EXPECT_EQ(At({-1.0f, 0.0f, 3.0f}), &a);
    EXPECT_EQ(At({1.0f, 0.0f, 3.0f}), &b);

    // One collider moves under another root while its group goes before the next step; what is
    // then made in the freed memory must be followed like anything else.
    MoveAndDestroy(a, moved, group);
    GameObject& fresh = Plain("fresh", &moved.GetTransform(), {-3.0f, 0.0f, 0.0f});
    const GameObject& d = Box("d", fresh.GetTransform(), {0.0f, 0.0f, 0.0f});
    t.Run(1);
    EXPECT_EQ(At({1.0f, 0.0f, 10.0f}), &a);
    EXPECT_EQ(At({-3.0f, 0.0f, 10.0f}), &d);
    EXPECT_EQ(At({-1.0f, 0.0f, 3.0f}), nullptr);
    EXPECT_EQ(At({1.0f, 0.0f, 3.0f}), nullptr) << "the destroyed trigger left with its group";

    t.Run(3);
    fresh.GetTransform().SetLocalPosition({-3.0f, 0.0f, 3.0f});
    t.Run(1);
    EXPECT_EQ(At({-3.0f, 0.0f, 13.0f}), &d);
    EXPECT_EQ(At({-3.0f, 0.0f, 10.0f}), nullptr);

    // Switched off and on again, both follow their root as before.
    moved.SetActive(false);
    t.Run(1);
    moved.SetActive(true);
    t.Run(1);
    moved.GetTransform().SetLocalPosition({0.0f, 0.0f, 20.0f});
    t.Run(1);
    EXPECT_EQ(At({1.0f, 0.0f, 20.0f}), &a);
    EXPECT_EQ(At({-3.0f, 0.0f, 23.0f}), &d);
    EXPECT_EQ(At({1.0f, 0.0f, 10.0f}), nullptr);
}

TEST_F(PhysicsParentChangeTest, ABodyFollowsThePlainTransformsAboveIt) {
    GameObject& hall = Plain("hall", nullptr, {0.0f, 0.0f, 0.0f});
    GameObject& annex = Plain("annex", nullptr, {0.0f, 0.0f, 10.0f});
    GameObject& cart = Plain("cart", &hall.GetTransform(), {0.0f, 0.0f, 0.0f});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    const GameObject& load = Box("load", cart.GetTransform(), {1.0f, 0.0f, 0.0f});
    t.Run(5);
    ASSERT_EQ(At({1.0f, 0.0f, 0.0f}), &load);

    hall.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    t.Run(1);
    EXPECT_EQ(At({1.0f, 0.0f, 3.0f}), &load);
    EXPECT_EQ(At({1.0f, 0.0f, 0.0f}), nullptr) << "nothing is left where it was";

    // Scaled from above, the load sits twice as far out and is twice as big: its top at 0.4 m.
    t.Run(3);
    hall.GetTransform().SetLocalScale(glm::vec3(2.0f));
    t.Run(1);
    const auto hit = t.World().Raycast({{2.0f, 5.0f, 3.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &load);
    EXPECT_NEAR(hit->point.y, 0.4f, 1e-3f);

    // Moved to another root whose old one is destroyed before the next step.
    MoveAndDestroy(cart, annex, hall);
    t.Run(1);
    EXPECT_EQ(At({1.0f, 0.0f, 10.0f}), &load);
    t.Run(3);
    annex.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    t.Run(1);
    EXPECT_EQ(At({0.0f, 0.0f, 9.0f}), &load);
    EXPECT_EQ(At({1.0f, 0.0f, 10.0f}), nullptr);
}

TEST_F(PhysicsParentChangeTest, ATriggerOnAnArmOfAMovingBodyIsWhereTheBodyWentInTheSameStep) {
    GameObject& cart = t.GetScene().CreateObject("cart");
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    GameObject& arm = Plain("arm", &cart.GetTransform(), {0.0f, 0.0f, 0.0f});
    const GameObject& reach = Box("reach", arm.GetTransform(), {2.0f, 0.0f, 0.0f}, true);
    t.Run(3);
    ASSERT_EQ(At({2.0f, 0.0f, 0.0f}), &reach);

    body.MovePosition({0.0f, 0.0f, 5.0f});
    t.Run(1);
    EXPECT_EQ(At({2.0f, 0.0f, 5.0f}), &reach);
    EXPECT_EQ(At({2.0f, 0.0f, 0.0f}), nullptr);
}

} // namespace
} // namespace qm::test
