/*
 * Lifts a computer, a shelf and a radio in turn and checks what Escape or placing does to the
 * piece: where it stands, its saved records, its colliders and which of its meshes show. Every
 * test takes the furniture ID as its parameter. The helpers gather MeshRenderers with the preview
 * left out, since a search through the piece's children can find it too. Shown is taken before the
 * lift and again afterwards to prove that visibility is restored exactly, while PieceLooks and
 * Looks set the parts beside the preview's copies of them.
 */
#include "app/ControlKeys.hpp"
#include "game/furniture/FurnitureTesting.hpp"
#include "game/shelves/PriceTag.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "render/ControlState.hpp"

#include <vector>

namespace qm {
namespace {

using test::AimAt;
using test::EnsureFurnitureSystem;
using test::kComputer;
using test::kOakShelf;
using test::kRadio;
using test::Lift;
using test::Mode;
using test::PlacedPiece;
using test::TestScene;

// Takes the object's own renderers and not those of its children. It returns a list because one
// object can carry several, as the preview does with one for each part of the piece.
std::vector<MeshRenderer*> Looks(const GameObject& object) {
    std::vector<MeshRenderer*> looks;
    for (const auto& c : object.Components()) {
        if (auto* look = dynamic_cast<MeshRenderer*>(c.get())) {
            looks.push_back(look);
        }
    }
    return looks;
}

// Starts at the object itself and climbs to the root, so a renderer on the tag and one on anything
// below the tag both count.
bool UnderPriceTag(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->Owner().GetComponent<PriceTag>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The piece's own looks: its body and its parts, not its preview, nor the price tags a shelf
// hangs on its slots (they come and go with the slots, not with the piece's shape).
std::vector<MeshRenderer*> PieceLooks(Furniture& piece) {
    std::vector<MeshRenderer*> looks;
    piece.Object().GetComponentsInChildren(looks);
    const GameObject& preview = piece.GetPlacingMode()->Object();
    std::erase_if(looks,
                  [&](MeshRenderer* r) { return &r->Object() == &preview || UnderPriceTag(r->Object()); });
    return looks;
}

// Every look of the piece, tags too, with whether it shows.
std::vector<std::pair<MeshRenderer*, bool>> Shown(Furniture& piece) {
    std::vector<MeshRenderer*> looks;
    piece.Object().GetComponentsInChildren(looks);
    const GameObject& preview = piece.GetPlacingMode()->Object();
    // Each renderer is kept beside its state, so comparing two results also fails when a renderer
    // was added, lost or moved in the order, not just when one changed visibility.
    std::vector<std::pair<MeshRenderer*, bool>> shown;
    for (MeshRenderer* look : looks) {
        if (&look->Object() != &preview) {
            shown.emplace_back(look, look->Visible());
        }
    }
    return shown;
}

bool AllVisible(const std::vector<MeshRenderer*>& looks, bool visible) {
    for (const MeshRenderer* look : looks) {
        if (look->Visible() != visible) {
            return false;
        }
    }
    // An empty list counts as a failure; otherwise a preview without a single mesh would pass as
    // visible.
    return !looks.empty();
}

class FurnitureMoveModeTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        EnsureFurnitureSystem(game);
        game.RunFor(0.1f);
    }
    void PressEscape() {
        ControlState controls;
        controls.leave = true;
        keys.ApplyLeave(controls);
        game.Frame();
    }
    TestScene game;
    ControlKeys keys;
};

TEST_P(FurnitureMoveModeTest, EscapePutsThePieceBackWhereItStoodAsItWas) {
    const glm::vec3 home{6.0f, 0.0f, 4.0f};
    // A quarter turn, so that a piece put back with the default rotation would be noticed.
    Furniture& piece = PlacedPiece(GetParam(), home, 90.0f);
    const glm::quat homeRotation = piece.GetTransform().Rotation();
    // The new game already holds a record for some of these pieces, such as the computer, so the
    // count is compared with its value before the lift and not with a fixed number.
    const std::size_t saved = test::SavedCount(GetParam());
    const auto shownBefore = Shown(piece);
    Lift(piece);
    AimAt(game, {3.0f, 1.6f, 6.5f}, {3.0f, 0.0f, 4.5f}); // the preview goes elsewhere
    PressEscape();

    // The mode, the hands and the preview are checked right after the Escape frame, before any
    // time passes; the piece itself gets time to settle first.
    EXPECT_EQ(Mode().MovedFurniture(), nullptr);
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_FALSE(piece.GetPlacingMode()->Object().ActiveSelf()) << "the preview is put away";
    game.RunFor(test::kPieceSettle);
    EXPECT_NEAR(glm::distance(piece.GetTransform().Position(), home), 0.0f, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(piece.GetTransform().Rotation(), homeRotation)), 1.0f, 1e-4f);
    EXPECT_TRUE(piece.IsPlaced());
    EXPECT_TRUE(piece.GetRigidbody()->IsKinematic());
    EXPECT_EQ(test::SavedCount(GetParam()), saved) << "nothing is lost or doubled";
    EXPECT_EQ(Shown(piece), shownBefore) << "what showed shows again, and only that";
    for (const Collider* c : piece.Colliders()) {
        EXPECT_TRUE(c->Enabled()) << "solid again";
    }
    PressEscape();
    EXPECT_FALSE(InteractionController::Instance()->InInteraction()) << "a second Escape does nothing";
}

TEST_P(FurnitureMoveModeTest, EscapeLeavesALoosePieceLoose) {
    Furniture& piece = PlacedPiece(GetParam(), {6.0f, 0.0f, 4.0f});
    piece.EnableColliders(true); // as a throw leaves it
    piece.GetRigidbody()->SetKinematic(false);
    game.RunFor(test::kPieceSettle);
    // Read after the settling time, so it is where the loose piece came to rest and not where it
    // was spawned.
    const glm::vec3 lay = piece.GetTransform().Position();
    Lift(piece);
    AimAt(game, {3.0f, 1.6f, 6.5f}, {3.0f, 0.0f, 4.5f});
    PressEscape();
    EXPECT_EQ(Mode().MovedFurniture(), nullptr);
    EXPECT_TRUE(piece.IsThrown());
    EXPECT_FALSE(piece.GetRigidbody()->IsKinematic());
    game.RunFor(test::kPieceSettle);
    // The margin is 5 cm here against 1 mm for a placed piece, because a body left to the physics
    // may shift a little as it settles again.
    EXPECT_NEAR(glm::distance(piece.GetTransform().Position(), lay), 0.0f, 0.05f);
}

TEST_P(FurnitureMoveModeTest, OnlyThePreviewShowsWhileThePieceIsMoved) {
    Furniture& piece = PlacedPiece(GetParam(), {6.0f, 0.0f, 4.0f});
    const auto shownBefore = Shown(piece);
    Lift(piece);
    AimAt(game, {6.0f, 1.6f, 6.5f}, {6.0f, 0.0f, 4.0f});
    for (const auto& [look, shown] : Shown(piece)) {
        EXPECT_FALSE(shown) << "the lifted piece is hidden, tags too";
    }
    EXPECT_TRUE(AllVisible(Looks(piece.GetPlacingMode()->Object()), true));
    // The preview is aimed at the spot the piece was lifted from, so this also shows that the
    // hidden piece does not block its own place.
    ASSERT_TRUE(piece.GetPlacingMode()->CanBePlaced());
    Mode().PlaceFurniture();
    EXPECT_EQ(Shown(piece), shownBefore) << "placed, the piece shows again as it did";
}

TEST_P(FurnitureMoveModeTest, ThePreviewHasThePiecesShape) {
    Furniture& piece = PlacedPiece(GetParam(), {6.0f, 0.0f, 4.0f});
    const std::vector<MeshRenderer*> parts = PieceLooks(piece);
    const std::vector<MeshRenderer*> preview = Looks(piece.GetPlacingMode()->Object());
    // The loop below pairs the two lists by index, so the preview must hold its copies in the same
    // order as the piece's parts, and the sizes must agree before any element is read.
    ASSERT_EQ(preview.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(preview[i]->Shape(), parts[i]->Shape()) << i;
        EXPECT_EQ(preview[i]->Size(), parts[i]->Size()) << i;
        // Where each copy is drawn, relative to the piece, is where its part is.
        const glm::vec3 partAt = parts[i]->Object().GetTransform().Position() +
                                 parts[i]->Object().GetTransform().Rotation() * parts[i]->Offset() -
                                 piece.GetTransform().Position();
        // The preview's offset is in the piece's own frame and is turned into world directions
        // before comparing. For example, with the piece at (6, 0, 4) unturned, a part at (6, 1, 4)
        // with offset (0, 0.2, 0) gives partAt (0, 1.2, 0), which the copy's offset must equal.
        EXPECT_NEAR(glm::distance(piece.GetTransform().Rotation() * preview[i]->Offset(), partAt), 0.0f,
                    1e-4f)
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Furniture, FurnitureMoveModeTest, ::testing::Values(kComputer, kOakShelf, kRadio),
                         [](const auto& info) {
                             // GoogleTest needs these suffixes to be unique and made of letters,
                             // digits or underscores. An ID added to the values above needs a
                             // branch here, or it would also be called Radio.
                             return info.param == kComputer   ? "Computer"
                                    : info.param == kOakShelf ? "Shelf"
                                                              : "Radio";
                         });

} // namespace
} // namespace qm
