#include "game/boxes/BoxPlacement.hpp"

#include "BoxTesting.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace qm::test {
namespace {

constexpr glm::vec3 kCube{0.2f, 0.2f, 0.2f};
const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);
const std::vector<BoxPlacement::Floor> kRoom = {{{0.0f, 0.0f}, {6.0f, 4.0f}}};

bool Apart(const BoxPlacement::Result& a, const BoxPlacement::Result& b, const glm::vec3& size) {
    const glm::vec3 d = glm::abs(a.position - b.position);
    const glm::vec3 room = size - glm::vec3(BoxPlacement::kTolerance);
    return d.x >= room.x || d.y >= room.y || d.z >= room.z;
}

// Places count upright cubes all saved at the spot and checks that they ended apart, standing
// on the room's floor or on each other, within the room and under the stack height.
void ExpectSpreadApart(const std::vector<BoxPlacement::Result>& placed) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const glm::vec3 p = placed[i].position;
        EXPECT_GE(p.x - 0.1f, kRoom[0].min.x) << i;
        EXPECT_LE(p.x + 0.1f, kRoom[0].max.x) << i;
        EXPECT_GE(p.z - 0.1f, kRoom[0].min.y) << i;
        EXPECT_LE(p.z + 0.1f, kRoom[0].max.y) << i;
        EXPECT_LE(p.y + 0.1f, BoxPlacement::kMaxStackHeight) << i;
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_TRUE(Apart(placed[i], placed[j], kCube)) << i << " and " << j;
        }
    }
}

std::vector<BoxPlacement::Result> PlaceOnOneSpot(BoxPlacement& placement, int count, glm::vec3 spot) {
    std::vector<BoxPlacement::Result> placed;
    for (int i = 0; i < count; ++i) {
        placed.push_back(placement.Place(kCube, spot, kUpright));
    }
    return placed;
}

TEST(BoxPlacementTest, BoxesThatDoNotOverlapKeepTheirSavedPoses) {
    BoxPlacement placement(kRoom, {});
    const glm::quat tilted = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f)));
    struct Saved {
        glm::vec3 pos;
        glm::quat rot;
    };
    const std::vector<Saved> saved = {
        {{1.0f, 0.1f, 1.0f}, kUpright},    {{1.2f, 0.1f, 1.0f}, kUpright}, // side by side, touching
        {{1.0f, 0.295f, 1.0f}, kUpright},  // stacked, pressed 5 mm into the one below
        {{3.0f, 0.5f, 2.0f}, tilted},      // in the air and turned
        {{-20.0f, 0.1f, 30.0f}, kUpright}, // out on the street
    };
    for (const Saved& s : saved) {
        const BoxPlacement::Result r = placement.Place(kCube, s.pos, s.rot);
        EXPECT_FALSE(r.moved);
        EXPECT_EQ(r.position, s.pos);
        EXPECT_EQ(r.rotation, s.rot);
    }
}

struct PileCase {
    const char* name;
    int count;
    glm::vec3 spot;
};

class BoxPlacementPileTest : public ::testing::TestWithParam<PileCase> {};

TEST_P(BoxPlacementPileTest, BoxesSavedOnOneSpotAreSpreadApartOnTheFloorAndInStacks) {
    BoxPlacement placement(kRoom, {});
    const std::vector<BoxPlacement::Result> placed =
        PlaceOnOneSpot(placement, GetParam().count, GetParam().spot);
    EXPECT_FALSE(placed[0].moved);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        EXPECT_TRUE(placed[i].moved) << i;
        // Upright, on the floor or on top of another box.
        EXPECT_EQ(placed[i].rotation, kUpright);
        EXPECT_NEAR(std::fmod(placed[i].position.y - 0.1f + 0.001f, 0.202f), 0.001f, 0.002f) << i;
    }
    std::vector<BoxPlacement::Result> moved(placed.begin() + 1, placed.end());
    ExpectSpreadApart(moved);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxPlacementPileTest,
                         ::testing::Values(PileCase{"a_few_in_the_middle", 12, {3.0f, 0.1f, 2.0f}},
                                           PileCase{"hundreds_in_a_corner", 600, {0.3f, 0.1f, 0.3f}},
                                           PileCase{"saved_on_the_street", 40, {3.0f, 0.1f, 7.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxPlacementTest, ATowerOfSavedBoxesIsCutDownToTheStackHeight) {
    BoxPlacement placement(kRoom, {});
    int kept = 0;
    for (int layer = 0; layer < 10; ++layer) {
        const glm::vec3 at{3.0f, 0.1f + 0.2f * static_cast<float>(layer), 2.0f};
        const BoxPlacement::Result r = placement.Place(kCube, at, kUpright);
        kept += r.moved ? 0 : 1;
        EXPECT_LE(r.position.y + 0.1f, BoxPlacement::kMaxStackHeight + 1e-4f) << layer;
    }
    EXPECT_EQ(kept, 4);
    // Alone up high (on a rack, say), a box stays where it was, and so does a short pile on it.
    for (int layer = 0; layer < 3; ++layer) {
        const glm::vec3 at{5.0f, 1.9f + 0.2f * static_cast<float>(layer), 3.0f};
        EXPECT_FALSE(placement.Place(kCube, at, kUpright).moved) << layer;
    }
}

TEST(BoxPlacementTest, MovedBoxesStayClearOfWhatStandsInTheRoom) {
    // A counter across the middle of the room.
    const auto clear = [](const glm::vec3& c, const glm::vec3& h) {
        return c.x + h.x <= 2.0f || c.x - h.x >= 4.0f;
    };
    BoxPlacement placement(kRoom, clear);
    const std::vector<BoxPlacement::Result> placed = PlaceOnOneSpot(placement, 200, {1.9f, 0.1f, 2.0f});
    for (std::size_t i = 1; i < placed.size(); ++i) {
        EXPECT_TRUE(clear(placed[i].position, kCube * 0.5f)) << i << " at x " << placed[i].position.x;
    }
}

TEST(BoxPlacementTest, WhenTheFloorIsFullTheRestGoBackWhereTheyWereSaved) {
    // Room for one stack, away from the spot the boxes were saved on.
    const std::vector<BoxPlacement::Floor> closet = {{{0.0f, 0.0f}, {1.0f, 1.0f}}};
    BoxPlacement placement(closet, {});
    const glm::vec3 spot{3.0f, 0.1f, 3.0f};
    const std::vector<BoxPlacement::Result> placed = PlaceOnOneSpot(placement, 10, spot);
    int moved = 0;
    for (const BoxPlacement::Result& r : placed) {
        moved += r.moved ? 1 : 0;
        EXPECT_TRUE(r.moved || r.position == spot);
    }
    // Three 0.2 m boxes stack under the stack height.
    EXPECT_EQ(moved, 3);
}

// In the store: loose boxes saved on one spot come back spread out and soon rest.
TEST(BoxPlacementTest, APileSavedOnOneSpotComesBackSpreadOutAndFallsAsleep) {
    TestScene game;
    EnsureBoxSystem(game);
    game.RunFor(0.1f);
    const glm::vec3 spot{8.0f, 0.1f, 4.0f};
    for (int i = 0; i < 300; ++i) {
        auto box = std::make_shared<BoxData>();
        box->boxSize = BoxSize::_20x20x20;
        box->pos = spot;
        SavedLooseBoxes()->push_back(box);
    }
    game.Restart();
    EnsureBoxSystem(game);

    const std::vector<Box*>& boxes = BoxManager::Instance()->GetBoxList();
    ASSERT_EQ(boxes.size(), 300u);
    const auto asleep = [&] {
        return std::all_of(boxes.begin(), boxes.end(),
                           [](const Box* b) { return b->Object().GetComponent<Rigidbody>()->IsSleeping(); });
    };
    EXPECT_TRUE(game.RunUntil(asleep, 10.0f));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const glm::vec3 p = boxes[i]->GetTransform().Position();
        // Nobody was pushed far from where it was placed, through a wall or off the floor.
        EXPECT_GT(p.y, 0.0f) << i;
        EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(spot.x, spot.z)), 4.0f) << i;
        EXPECT_NEAR(boxes[i]->GetTransform().Rotation().w, 1.0f, 0.05f) << i << ": tipped over";
    }
    for (const Box* b : boxes) {
        if (!b->Object().GetComponent<Rigidbody>()->IsSleeping()) {
            const glm::vec3 p = b->GetTransform().Position();
            ADD_FAILURE() << "awake at " << p.x << " " << p.y << " " << p.z;
        }
    }
}

} // namespace
} // namespace qm::test
