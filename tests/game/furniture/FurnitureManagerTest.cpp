/*
 * Checks how the saved furniture list and the pieces in the scene are kept in step: which pieces a
 * new game records, how a save is matched with the scene's own pieces on a restart, and what is
 * left after a computer or checkout goes into the trash can. ThrowAway plays the whole disposal
 * through the player's controls, and the tests then read the records through SavedFurniture. After
 * a Restart the fixture's Build has to be called again before anything is checked.
 */
#include "game/furniture/FurnitureManager.hpp"

#include "game/furniture/FurnitureTesting.hpp"
#include "platform/ui/Button.hpp"

namespace qm {
namespace {

using test::AimAt;
using test::Buttons;
using test::EnsureFurnitureSystem;
using test::kCheckout;
using test::kComputer;
using test::kPieceSettle;
using test::kTrashCan;
using test::Lift;
using test::SavedCount;
using test::SavedFurniture;
using test::ScenePiece;
using test::TestScene;

// The scene's trash can, looked at from two metres in front of it.
constexpr glm::vec3 kBinEye{4.3f, 1.6f, 6.6f};
constexpr glm::vec3 kBin{4.3f, 0.6f, 8.4f};

class FurnitureManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    void Build() {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    // The player lifts the piece and throws it into the scene's trash can.
    void ThrowAway(Furniture& piece) {
        Lift(piece);
        AimAt(game, kBinEye, kBin);
        // The trash can must be the current target before the press; a throw without one would
        // leave the piece lying on the floor.
        ASSERT_NE(test::Mode().CurrentTrashBin(), nullptr);
        EXPECT_TRUE(game.PressEnabled(Buttons().ThrowButton()));
        game.RunFor(2.0f * kPieceSettle);
    }

    TestScene game;
};

struct KeptPieceCase {
    int furnitureID;
    bool anotherOneStands;
};

void PrintTo(const KeptPieceCase& c, std::ostream* os) {
    *os << "ID " << c.furnitureID << (c.anotherOneStands ? " with another" : " alone");
}

class FurnitureManagerKeptPieceTest : public FurnitureManagerTest,
                                      public ::testing::WithParamInterface<KeptPieceCase> {};

TEST_P(FurnitureManagerKeptPieceTest, ThrowingAwayTheLastOneDeliversANewOneLoose) {
    const int id = GetParam().furnitureID;
    std::shared_ptr<FurnitureData> other;
    if (GetParam().anotherOneStands) {
        Furniture* delivered = FurnitureGenerator::Instance()->SpawnFurniture(
            id, FurnitureGenerator::Instance()->DeliveryLocation(), glm::quat(1, 0, 0, 0));
        delivered->Setup();
        other = delivered->GetFurnitureData();
        game.RunFor(kPieceSettle);
    }
    Furniture& piece = ScenePiece(id);
    // Holding the old record keeps its memory in use, so a new record cannot get the same address
    // and the later check that the two differ means something.
    const std::shared_ptr<FurnitureData> thrown = piece.GetFurnitureData();
    ThrowAway(piece);

    ASSERT_FALSE(piece.Object().ActiveSelf()) << "recycled";
    // One record is left in both cases, by different ways: with another standing, 2 - 1 = 1;
    // alone, 1 - 1 + 1 delivered = 1.
    EXPECT_EQ(SavedCount(id), 1);
    // Either survivor joined the list after the scene's own pieces, so it is expected at the end;
    // the ID check below confirms it.
    const std::shared_ptr<FurnitureData> left = SavedFurniture()->back();
    ASSERT_EQ(left->furnitureID, id);
    EXPECT_NE(left, thrown);
    if (GetParam().anotherOneStands) {
        EXPECT_EQ(left, other);
    } else {
        EXPECT_TRUE(left->isThrown);
        const glm::vec3 delivery = FurnitureGenerator::Instance()->DeliveryLocation();
        // Height is left out of the distance, as a loose piece may drop from the delivery point.
        EXPECT_LT(glm::length(glm::vec2(left->pos.x - delivery.x, left->pos.z - delivery.z)), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Furniture, FurnitureManagerKeptPieceTest,
                         ::testing::Values(KeptPieceCase{kComputer, false}, KeptPieceCase{kComputer, true},
                                           KeptPieceCase{kCheckout, false}));

TEST_F(FurnitureManagerTest, ANewGameSavesThePlainScenePiecesOnly) {
    std::vector<int> ids;
    for (const auto& record : *SavedFurniture()) {
        ids.push_back(record->furnitureID);
    }
    // The layout's shelves and rack belong to the display and storage lists.
    EXPECT_EQ(ids, (std::vector<int>{kCheckout, kComputer, kTrashCan}));
    EXPECT_EQ(TrashBinManager::Instance()->TrashBins().size(), 1u);
}

TEST_F(FurnitureManagerTest, ASavedPieceReplacesTheScenesCopyAndAnUnsavedScenePieceJoins) {
    // An older save that knew no computer and had the trash can elsewhere.
    const glm::vec3 moved{9.0f, 0.0f, 5.0f};
    std::erase_if(*SavedFurniture(), [](const auto& record) { return record->furnitureID == kComputer; });
    for (const auto& record : *SavedFurniture()) {
        if (record->furnitureID == kTrashCan) {
            record->pos = moved;
        }
    }
    // The restart comes after the edits so that the rebuilt scene starts from the changed records.
    game.Restart();
    Build();

    std::vector<int> ids;
    for (const auto& record : *SavedFurniture()) {
        ids.push_back(record->furnitureID);
    }
    // Saved records keep their order and the computer, which had none, is added behind them. In a
    // new game it comes second.
    EXPECT_EQ(ids, (std::vector<int>{kCheckout, kTrashCan, kComputer}));
    const std::vector<TrashBin*>& bins = TrashBinManager::Instance()->TrashBins();
    ASSERT_EQ(bins.size(), 1u) << "the scene's trash can gave way to the saved one";
    EXPECT_LT(glm::length(bins.front()->GetTransform().Position() - moved), 1e-3f);
    EXPECT_TRUE(bins.front()->IsPlaced());
    // The scene's trash can is switched off because the saved one now stands at (9, 0, 5); the
    // computer had no record to replace it, so the scene's own stays in use.
    EXPECT_FALSE(ScenePiece(kTrashCan).Object().ActiveSelf());
    EXPECT_TRUE(ScenePiece(kComputer).Object().ActiveSelf());
}

} // namespace
} // namespace qm
