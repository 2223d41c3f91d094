/*
 * Checks which contact notifications listeners receive, in what order, and how contacts end when
 * objects move, sleep, change layer or leave the world. ContactLog components write events down as
 * text such as "trigger-enter:box", and the tests compare the whole list, so a missing, repeated
 * or misplaced event fails. Bin provides a kinematic body with a trigger and a solid part for
 * things to fall through. Later cases remove objects from outside, and then from inside the
 * notification itself.
 */
#include "PhysicsTestWorld.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace qm::test {
namespace {

using Entries = std::vector<std::string>;

// A bin: a kinematic body with an opening (a trigger) well above the floor, held up by a solid
// post that runs through the opening's edge (parts of one body never touch each other).
struct Bin {
    explicit Bin(PhysicsTestWorld& t) : root(t.GetScene().CreateObject("bin")) {
        root.AddComponent<Rigidbody>().SetKinematic(true);
        // The log sits on the body's object while the colliders sit on its children, so it hears
        // what happens to any part of the body.
        log = &root.AddComponent<ContactLog>();
        GameObject& post = t.GetScene().CreateObject("post", &root.GetTransform());
        // The post spans x from 0.4 to 1.4 and the opening from -0.5 to 0.5, so they overlap by
        // 0.1. A box 0.5 wide falling at x = 0 reaches only 0.25 and misses the post.
        post.GetTransform().SetLocalPosition({0.9f, 1.5f, 0.0f});
        post.AddComponent<BoxCollider>(glm::vec3(1.0f, 3.0f, 1.0f));
        opening = &t.GetScene().CreateObject("opening", &root.GetTransform());
        opening->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        opening->AddComponent<BoxCollider>(glm::vec3(1.0f, 0.5f, 1.0f)).SetTrigger(true);
    }
    GameObject& root;
    GameObject* opening = nullptr;
    ContactLog* log = nullptr;
};

// Remembers the tag of each thing that came into the bin, as the game's bins sort what they get.
class TagLog : public Component, public ContactListener {
public:
    std::vector<std::string> tags;
    void OnTriggerEnter(Collider& other) override { tags.push_back(other.Object().Tag()); }
};

TEST(PhysicsContactTest, BoxFallingThroughABinOpeningEntersAndLeavesIt) {
    PhysicsTestWorld t;
    t.Floor();
    Bin bin(t);
    auto& tags = bin.root.AddComponent<TagLog>();
    GameObject& box = t.DynamicBox("box", {0.0f, 4.0f, 0.0f});
    box.SetTag("Box");
    auto& boxLog = box.AddComponent<ContactLog>();

    t.Run(150);

    // No entry names the post, although it overlaps the opening all the time.
    EXPECT_EQ(bin.log->entries, (Entries{"trigger-enter:box", "trigger-exit:box"}));
    // The box overlaps the opening while its centre falls from 2.5 to 1.5. At 5 to 7 m/s that
    // takes about 0.16 s, or some eight steps, so the bound has room.
    EXPECT_GT(bin.log->stays, 3);
    EXPECT_EQ(tags.tags, (Entries{"Box"}));
    // The box is told of the child object that holds the trigger, not of the bin's root.
    EXPECT_EQ(boxLog.entries,
              (Entries{"trigger-enter:opening", "trigger-exit:opening", "collision-enter:Floor"}));
    EXPECT_NEAR(box.GetTransform().Position().y, 0.25f, 0.02f);
}

TEST(PhysicsContactTest, RestingBodyTouchesOnceUntilItLeaves) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& box = t.DynamicBox("box", {0.0f, 1.0f, 0.0f});
    auto& log = box.AddComponent<ContactLog>();
    auto& floorLog = t.GetScene().Find("Floor")->AddComponent<ContactLog>();
    t.Run(200); // long enough to fall asleep on the floor
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(log.entries, (Entries{"collision-enter:Floor"}));
    EXPECT_EQ(floorLog.entries, (Entries{"collision-enter:box"}));
    ASSERT_EQ(log.contacts.size(), 1u);
    EXPECT_EQ(log.contacts[0].otherObject->Tag(), "Floor");
    EXPECT_NEAR(log.contacts[0].normal.y, 1.0f, 1e-3f); // from the floor towards the box
    // Both sides get the same contact, each with the normal pointing towards itself, so the sign
    // is flipped here.
    EXPECT_NEAR(floorLog.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(floorLog.contacts[0].otherBody, box.GetComponent<Rigidbody>());

    box.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    // One step is enough for the exit to be told, even though the box was asleep when it was
    // moved.
    t.Run(1);
    EXPECT_EQ(log.entries, (Entries{"collision-enter:Floor", "collision-exit:Floor"}));
}

TEST(PhysicsContactTest, TriggerNoticesStaticCollidersAndOtherTriggers) {
    PhysicsTestWorld t;
    GameObject& preview = t.StaticBox("preview", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    preview.GetComponent<Collider>()->SetTrigger(true);
    auto& log = preview.AddComponent<ContactLog>();
    // The preview reaches x = 0.5 and the wall begins at 0.35, so they overlap by 0.15; the zone
    // mirrors this on the other side. Nothing here has a Rigidbody, so the trigger must notice
    // colliders that never move by themselves.
    t.StaticBox("wall", {0.6f, 0.0f, 0.0f}, glm::vec3(0.5f));
    t.StaticBox("zone", {-0.6f, 0.0f, 0.0f}, glm::vec3(0.5f)).GetComponent<Collider>()->SetTrigger(true);
    t.StaticBox("faraway", {5.0f, 0.0f, 0.0f}, glm::vec3(0.5f));
    t.Run(3);
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:wall", "trigger-enter:zone"}));

    // The preview follows the player's aim: moved by its transform, it leaves both.
    preview.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    t.Run(2);
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:wall", "trigger-enter:zone", "trigger-exit:wall",
                                    "trigger-exit:zone"}));
}

TEST(PhysicsContactTest, TriggerNoticesASleepingBodyItIsMovedOnto) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& box = t.DynamicBox("box", {2.0f, 0.25f, 0.0f});
    GameObject& preview = t.StaticBox("preview", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    preview.GetComponent<Collider>()->SetTrigger(true);
    auto& log = preview.AddComponent<ContactLog>();
    t.Run(150);
    // Asleep and untouched so far: the box begins at x = 1.75 and the preview ends at 0.5.
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    ASSERT_TRUE(log.entries.empty());

    preview.GetTransform().SetPosition({2.0f, 0.5f, 0.0f});
    t.Run(1);
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:box"})); // the floor is static and solid too
    const int staysBefore = log.stays;
    t.Run(5);
    // Exactly one stay for each step, although the box is asleep throughout.
    EXPECT_EQ(log.stays, staysBefore + 5);
}

TEST(PhysicsContactTest, LayerChangeKeepsATouchUntilTheLayersNoLongerMeet) {
    PhysicsTestWorld t;
    t.Floor();
    GameObject& box = t.DynamicBox("box", {0.0f, 0.25f, 0.0f});
    GameObject& zone = t.StaticBox("zone", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f), 0);
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    t.Run(150);
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());

    // The new layer still meets the box's layer, so the touch must carry on without an exit and a
    // second enter.
    zone.SetLayer(3);
    t.Run(2);
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:box"}));
    // Nothing moves here. The layer rule alone ends the touch, at the next step.
    t.World().SetLayerCollision(3, 0, false);
    t.Run(1);
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:box", "trigger-exit:box"}));
}

// Ways an object leaves the world while a trigger holds it.
struct LeaveCase {
    const char* name;
    std::function<void(PhysicsTestWorld&, GameObject&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PhysicsLeaveTest, ObjectLeavingTheWorldEndsItsContactsAndIsNoLongerHit) {
    PhysicsTestWorld t;
    // The crate comes from a template so that the same object can also be given back to the pool.
    // Without gravity it stays inside the zone until it is made to leave.
    t.GetScene().Templates().Register("crate", [](GameObject& o) {
        o.AddComponent<BoxCollider>(glm::vec3(0.5f));
        o.AddComponent<Rigidbody>().SetUseGravity(false);
    });
    GameObject& zone = t.StaticBox("zone", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f));
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    GameObject& crate = *t.GetScene().Pool().Take("crate", {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    crate.SetName("crate");
    t.Run(2);
    ASSERT_EQ(log.entries, (Entries{"trigger-enter:crate"}));

    GetParam().leave(t, crate);
    t.Run(3);

    // One exit only, whichever way the crate went and however many steps follow.
    EXPECT_EQ(log.entries, (Entries{"trigger-enter:crate", "trigger-exit:crate"}));
    // The zone is still at the origin, but this ray does not report triggers, so a hit could only
    // be the crate.
    EXPECT_FALSE(t.World().Raycast({{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f).has_value());
    // Asked to include triggers, the overlap finds one collider, the zone, and so no trace of the
    // crate.
    EXPECT_EQ(t.World().OverlapSphere({0.0f, 0.0f, 0.0f}, 0.1f, PhysicsWorld::AllLayers, true).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsLeaveTest,
    ::testing::Values(
        LeaveCase{"Deactivated", [](PhysicsTestWorld&, GameObject& o) { o.SetActive(false); }},
        LeaveCase{"ColliderDisabled",
                  [](PhysicsTestWorld&, GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
        LeaveCase{"BodyDisabled",
                  [](PhysicsTestWorld&, GameObject& o) { o.GetComponent<Rigidbody>()->SetEnabled(false); }},
        LeaveCase{"Destroyed", [](PhysicsTestWorld& t, GameObject& o) { t.GetScene().Destroy(o); }},
        LeaveCase{"ReturnedToPool", [](PhysicsTestWorld& t, GameObject& o) { t.GetScene().Pool().Give(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A bin that gets rid of what falls in, from inside the notification, in one of several ways.
class Shredder : public Component, public ContactListener {
public:
    std::function<void(Collider&)> react;
    int exits = 0;
    // The reaction runs while events are still being handed out, so it may remove or destroy the
    // very collider this event is about.
    void OnTriggerEnter(Collider& other) override { react(other); }
    void OnTriggerExit(Collider& /*other*/) override { ++exits; }
};

struct ShredCase {
    const char* name;
    std::function<void(Collider&)> react;
};

void PrintTo(const ShredCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsShredTest : public ::testing::TestWithParam<ShredCase> {};

TEST_P(PhysicsShredTest, ListenerMayRemoveWhatItTouchesWhileBeingTold) {
    PhysicsTestWorld t;
    t.Floor();
    Bin bin(t);
    auto& shredder = bin.root.AddComponent<Shredder>();
    shredder.react = GetParam().react;
    // Ids are kept rather than pointers, because one of the cases destroys the boxes.
    std::vector<std::uint64_t> boxes;
    for (int i = 0; i < 3; ++i) {
        // Starting at 3.0, 3.6 and 4.2 with a side of 0.5, the boxes have gaps of 0.1 and reach
        // the opening one after another.
        GameObject& box = t.DynamicBox("box", {0.0f, 3.0f + 0.6f * static_cast<float>(i), 0.0f});
        box.AddComponent<ContactLog>();
        boxes.push_back(box.Id());
    }
    t.Run(100);

    // The bin still hears one exit for each box, even when the box was removed during its own
    // enter.
    EXPECT_EQ(shredder.exits, 3);
    EXPECT_EQ(bin.log->entries.size(), 6u); // each box: one enter, one exit
    for (std::uint64_t id : boxes) {
        if (GameObject* box = t.GetScene().FindById(id)) { // still there unless destroyed
            EXPECT_FALSE(box->GetComponent<Collider>()->InWorld());
            EXPECT_EQ(box->GetComponent<ContactLog>()->entries,
                      (Entries{})); // the leaving side hears nothing
        }
    }
    // The ray passes through the opening, which is a trigger, and would stop at any box still in
    // the world on its way to the floor.
    const auto hit = t.World().Raycast({{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->Name(), "Floor");
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsShredTest,
    ::testing::Values(ShredCase{"DisableCollider", [](Collider& c) { c.SetEnabled(false); }},
                      ShredCase{"Deactivate", [](Collider& c) { c.Object().SetActive(false); }},
                      ShredCase{"DisableBody", [](Collider& c) { c.AttachedRigidbody()->SetEnabled(false); }},
                      ShredCase{"Destroy", [](Collider& c) { c.GetScene().Destroy(c.Object()); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test
