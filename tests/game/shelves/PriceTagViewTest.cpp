#include "game/player/InteractionUI.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/stocking/StockingTesting.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

using test::kEye;
using test::kVelvet;
using test::StockingPlayer;

// Where a shopper's eye is when standing at the display to buy from it.
glm::vec3 ShopperEye(const Display& display) {
    glm::vec3 eye = display.PurchasePositionTransform().Position();
    eye.y = kEye;
    return eye;
}

class PriceTagViewTest : public ::testing::Test {
protected:
    test::TestScene game;
    StockingPlayer player{game};
};

// Every slot's tag, as seen by a player standing in the aisle before the display: on the
// board's front, reaching above its lip, and with its words running left to right.
TEST_F(PriceTagViewTest, EveryTagFacesTheAisleAndReadsLeftToRightFromIt) {
    Display& shelf = player.DefaultShelf();
    ASSERT_FALSE(shelf.DisplaySlotArray().empty());
    const glm::vec3 eye = ShopperEye(shelf);
    glm::vec3 front = eye - shelf.GetTransform().Position();
    front.y = 0.0f;
    front = glm::normalize(front);
    const glm::vec3 piece = shelf.GetTransform().Position();
    const MeshRenderer* body = shelf.Object().GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    const float pieceHalfDepth = body->Size().z * 0.5f;
    for (DisplaySlot* slot : shelf.DisplaySlotArray()) {
        SCOPED_TRACE(slot->Object().Name());
        player.Fill(*slot, kVelvet, 1);
        const PriceTag& tag = *slot->GetPriceTag();
        ASSERT_TRUE(tag.Object().ActiveInHierarchy());
        const glm::vec3 board = slot->GetTransform().Position();
        const glm::vec3 price = tag.PriceText().WorldAnchor();
        const glm::vec3 count = tag.CountText().WorldAnchor();
        // Nearer the aisle than the slot's middle by at least half the board's depth.
        EXPECT_GT(glm::dot(price - board, front), 0.15f);
        // Its card rises above the board's top, where the eye looks over the lip.
        const MeshRenderer* card = tag.Object().GetComponent<MeshRenderer>();
        ASSERT_NE(card, nullptr);
        const glm::vec3 middle = tag.GetTransform().TransformPoint(card->Offset());
        const glm::vec3 top =
            tag.GetTransform().TransformPoint(card->Offset() + glm::vec3(0.0f, card->Size().y * 0.5f, 0.0f));
        EXPECT_GT(top.y, board.y + 0.01f);
        // All of it before the piece's front face, so neither its boards nor the items on them
        // cover it.
        const glm::vec3 bottom = 2.0f * middle - top;
        EXPECT_GT(glm::dot(top - piece, front), pieceHalfDepth);
        EXPECT_GT(glm::dot(bottom - piece, front), pieceHalfDepth);
        EXPECT_LT(std::abs(price.y - board.y), 0.03f);

        const glm::vec3 sight = glm::normalize(price - eye);
        const glm::vec3 viewerRight = glm::normalize(glm::cross(sight, glm::vec3(0.0f, 1.0f, 0.0f)));
        // Fixed text is read along its forward: that must be the way the viewer looks, and its
        // right the viewer's right; the count then stands right of the price.
        ASSERT_EQ(tag.PriceText().Facing(), TextFacing::Fixed);
        EXPECT_GT(glm::dot(tag.PriceText().GetTransform().Forward(), sight), 0.5f);
        EXPECT_GT(glm::dot(tag.PriceText().GetTransform().Right(), viewerRight), 0.9f);
        EXPECT_GT(glm::dot(count - price, viewerRight), 0.03f);
        // The words stand in front of the card, not inside it.
        EXPECT_GT(glm::dot(middle - price, sight), 0.0f);
    }
}

TEST_F(PriceTagViewTest, TheTagShowsTheProductsColourAndEachConfirmedPrice) {
    DisplaySlot& slot = StockingPlayer::ChestSlot(player.DefaultShelf());
    player.Fill(slot, kVelvet, 3);
    const PriceTag& tag = *slot.GetPriceTag();
    EXPECT_EQ(tag.PriceText().Text(), PriceTag::kNoPriceText);
    EXPECT_EQ(tag.CountText().Text(), "3");
    ASSERT_NE(tag.Icon(), nullptr);
    EXPECT_EQ(tag.Icon()->Color(), glm::vec4(IDManager::Instance()->GetProductFromID(kVelvet)->color, 1.0f));
    EXPECT_TRUE(tag.Icon()->Visible());

    InteractionUI& buttons = *game.GetScene().FindComponent<InteractionUI>();
    PriceUI& screen = *game.GetScene().FindComponent<PriceUI>();
    struct Step {
        const char* keys; // typed on the keypad
        const char* shown;
    };
    for (const Step& step : {Step{"2.5", "$2.50"}, Step{"3.75", "$3.75"}}) {
        SCOPED_TRACE(step.keys);
        player.LookAt(slot);
        ASSERT_TRUE(game.Press(buttons.SetPriceButton()));
        ASSERT_TRUE(SlotPricer::Instance()->ScreenShown());
        ASSERT_TRUE(game.Press(screen.IndicatorButton()));
        game.RunFor(PriceUI::kKeypadSlideSeconds + 0.05f);
        for (const char c : std::string(step.keys)) {
            game.Press(screen.KeyButton(c));
        }
        game.Press(screen.OkButton());
        EXPECT_EQ(screen.PriceText().Text(), step.shown);
        game.Press(screen.ConfirmButton());
        EXPECT_FALSE(SlotPricer::Instance()->ScreenShown());
        EXPECT_EQ(tag.PriceText().Text(), step.shown);
        EXPECT_EQ(tag.PriceText().Color(), PriceTag::kPriceColor);
        EXPECT_EQ(tag.CountText().Text(), "3");
        EXPECT_TRUE(tag.PriceText().Visible());
    }
}

// The price screen's camera shows the slot and its tag whole, left of the panel that covers the
// right of the screen.
TEST_F(PriceTagViewTest, ThePriceCameraFramesTheSlotAndItsTagBesideThePanel) {
    Display& shelf = player.DefaultShelf();
    Camera* eye = Camera::Main(game.GetScene());
    InteractionUI& buttons = *game.GetScene().FindComponent<InteractionUI>();
    const PriceUI& screen = *game.GetScene().FindComponent<PriceUI>();
    for (DisplaySlot* slot : shelf.DisplaySlotArray()) {
        SCOPED_TRACE(slot->Object().Name());
        player.Fill(*slot, kVelvet, 1);
        player.LookAt(*slot);
        ASSERT_EQ(InteractionController::Instance()->GetDisplaySlot(), slot);
        ASSERT_TRUE(game.Press(buttons.SetPriceButton()));
        const Camera* view = Camera::Main(game.GetScene());
        ASSERT_NE(view, eye);
        const glm::vec2 size = game.Input().ScreenSize();
        const Rect panel = screen.Panel().ScreenRect();
        const float panelLeft = game.GetCanvas().CanvasToScreen(panel.min).x;
        const auto& volume = *slot->Object().GetComponent<BoxCollider>();
        const Transform& t = slot->GetTransform();
        const glm::vec3 half = volume.Size() * 0.5f;
        const std::vector<std::pair<const char*, glm::vec3>> points{
            {"price", slot->GetPriceTag()->PriceText().WorldAnchor()},
            {"count", slot->GetPriceTag()->CountText().WorldAnchor()},
            {"front left", t.TransformPoint({half.x, 0.0f, -half.z})},
            {"front right", t.TransformPoint({-half.x, 0.0f, -half.z})},
            {"back top left", t.TransformPoint({half.x, volume.Size().y, half.z})},
            {"back top right", t.TransformPoint({-half.x, volume.Size().y, half.z})}};
        for (const auto& [what, at] : points) {
            const auto seen = view->WorldToScreenPoint(at, size);
            ASSERT_TRUE(seen.has_value()) << what;
            EXPECT_GT(seen->pixel.x, 0.0f) << what;
            EXPECT_LT(seen->pixel.x, panelLeft) << what;
            EXPECT_GT(seen->pixel.y, 0.0f) << what;
            EXPECT_LT(seen->pixel.y, size.y) << what;
        }
        game.Press(screen.ConfirmButton());
    }
}

} // namespace
} // namespace qm
