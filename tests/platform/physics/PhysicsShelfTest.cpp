#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace qm::test {
namespace {

using Entries = std::vector<std::string>;

// A kinematic shelf with a post, a slot volume of the next shelf beside it and a volume far out
// on the floor, where an item is put into the shelf's hands before it flies onto the shelf.
class PhysicsShelfTest : public ::testing::Test {
protected:
    PhysicsShelfTest() : shelf(t.GetScene().CreateObject("shelf")) {
        shelf.AddComponent<Rigidbody>().SetKinematic(true);
        GameObject& post = t.GetScene().CreateObject("post", &shelf.GetTransform());
        post.GetTransform().SetLocalPosition({-1.0f, 0.5f, 0.0f});
        post.AddComponent<BoxCollider>(glm::vec3(0.2f, 1.0f, 0.2f));
        slot = &Volume("slot", kSlot);
        faraway = &Volume("faraway", kStart);
        item = &t.GetScene().CreateObject("item", &shelf.GetTransform());
        item->GetTransform().SetLocalPosition(kStart);
        item->AddComponent<BoxCollider>(glm::vec3(0.2f));
    }

    ContactLog& Volume(const char* name, const glm::vec3& at) {
        GameObject& volume = t.StaticBox(name, at, glm::vec3(0.6f));
        volume.GetComponent<Collider>()->SetTrigger(true);
        return volume.AddComponent<ContactLog>();
    }

    // The way an item flies from the hand onto its place, a step at a time.
    void Fly(int steps) {
        for (int i = 1; i <= steps; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(steps);
            item->GetTransform().SetLocalPosition(kStart + (kSlot - kStart) * along);
            t.Run(1);
        }
    }

    std::optional<RaycastHit> Down(const glm::vec3& at) { return t.Down(at); }

    static constexpr glm::vec3 kSlot{1.0f, 0.5f, 0.0f};
    static constexpr glm::vec3 kStart{12.0f, 0.5f, 0.0f};

    PhysicsTestWorld t;
    GameObject& shelf;
    ContactLog* slot = nullptr;
    ContactLog* faraway = nullptr;
    GameObject* item = nullptr;
};

TEST_F(PhysicsShelfTest, AnItemThatFliesInFromAfarLeavesWhatItPassedAndMeetsWhereItLands) {
    t.Run(2);
    ASSERT_EQ(faraway->entries, (Entries{"trigger-enter:item"}));
    ASSERT_TRUE(slot->entries.empty());

    Fly(20);
    EXPECT_EQ(faraway->entries, (Entries{"trigger-enter:item", "trigger-exit:item"}));
    EXPECT_EQ(slot->entries, (Entries{"trigger-enter:item"}));
    const int stays = slot->stays;
    t.Run(3);
    EXPECT_EQ(slot->stays, stays + 3) << "it stays noticed while it rests there";
    EXPECT_EQ(faraway->entries.size(), 2u);
    const auto hit = Down(kSlot);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, item);
    EXPECT_EQ(hit->rigidbody, shelf.GetComponent<Rigidbody>());
    EXPECT_FALSE(Down(kStart).has_value());
}

TEST_F(PhysicsShelfTest, AnItemTakenFromTheShelfAndPutBackIsMetAndFoundAgain) {
    Fly(20);
    t.Run(150); // the shelf falls asleep
    ASSERT_EQ(slot->entries, (Entries{"trigger-enter:item"}));

    // A customer takes it: it leaves the world at once, and its place is empty.
    item->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(slot->entries, (Entries{"trigger-enter:item", "trigger-exit:item"}));
    t.Run(2);
    EXPECT_FALSE(Down(kSlot).has_value());
    EXPECT_EQ(slot->entries.size(), 2u);

    // Restocked into the same place.
    item->GetComponent<Collider>()->SetEnabled(true);
    t.Run(1);
    EXPECT_EQ(slot->entries, (Entries{"trigger-enter:item", "trigger-exit:item", "trigger-enter:item"}));
    const auto hit = Down(kSlot);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, item);
}

TEST_F(PhysicsShelfTest, AnItemThatFliesOffTheShelfIsMetWhereItGoesWhileItsNeighbourStays) {
    GameObject& neighbour = t.GetScene().CreateObject("neighbour", &shelf.GetTransform());
    neighbour.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    neighbour.AddComponent<BoxCollider>(glm::vec3(0.2f));
    t.Run(2);
    Fly(20);
    ASSERT_EQ(faraway->entries, (Entries{"trigger-enter:item", "trigger-exit:item"}));

    // Back out the way it came: the shelf's reach grows with it, a step at a time.
    for (int i = 1; i <= 20; ++i) {
        const float along = static_cast<float>(i) / 20.0f;
        item->GetTransform().SetLocalPosition(kSlot + (kStart - kSlot) * along);
        t.Run(1);
    }
    EXPECT_EQ(faraway->entries, (Entries{"trigger-enter:item", "trigger-exit:item", "trigger-enter:item"}));
    EXPECT_EQ(slot->entries, (Entries{"trigger-enter:item", "trigger-exit:item"}));
    const auto there = Down(kStart);
    ASSERT_TRUE(there.has_value());
    EXPECT_EQ(there->object, item);
    EXPECT_FALSE(Down(kSlot).has_value());
    const auto stayed = Down({0.0f, 0.5f, 0.0f});
    ASSERT_TRUE(stayed.has_value());
    EXPECT_EQ(stayed->object, &neighbour);
}

} // namespace
} // namespace qm::test
