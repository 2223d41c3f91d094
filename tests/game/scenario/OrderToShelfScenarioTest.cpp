#include "game/core/MessageColors.hpp"
#include "game/scenario/OrderToShelfPlayer.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/visual/WorldText.hpp"

#include <set>

namespace qm::test {
namespace {

constexpr int kBoxesOrdered = 3; // 42 sleeves, ten more than a slot takes
constexpr BoxSize kSleevesBox = BoxSize::_15x15x15;
constexpr int kSleevesPerBox = 14;
constexpr int kSlotPlaces = 32; // sleeves on one shelf slot
constexpr int kLeftInLastBox = kBoxesOrdered * kSleevesPerBox - kSlotPlaces;
constexpr int kSoda = 10;                        // a fridge product of a license a level-3 store can buy
constexpr BoxSize kSodaBox = BoxSize::_20x20x20; // nine bottles
constexpr int kSodaLicense = 4;
constexpr int kSodaLicenseLevel = 3;
constexpr glm::vec3 kFridgeAt{7.5f, 0.0f, 1.6f}; // in the middle of the floor, beside the shelves

class OrderToShelfScenarioTest : public OrderToShelfFixture {
protected:
    // Presses the slider at a fraction of its width, as a finger would.
    void PressSlider(float fraction) {
        const Rect r = PriceScreen().PriceSlider().ScreenRect();
        const glm::vec2 at{r.min.x + fraction * r.Size().x, 1080.0f - r.Center().y};
        game.Input().Press(41, at);
        game.Frame();
        game.Input().Release(41, at);
        game.Frame();
    }

    static int FirstLockedPosition() {
        const LicenseController& licenses = *LicenseController::Instance();
        const auto& order = Products().ProductIDAndBoxSizeRearrangedList();
        const auto locked =
            std::ranges::find_if(order, [&](const auto& p) { return !licenses.IsProductUnlocked(p.ID); });
        return static_cast<int>(locked - order.begin());
    }
};

// A new store, played from the computer to a priced shelf: a cart the till cannot pay is
// refused and kept, the affordable part is bought, the boxes come half a second apart, a
// reload in the middle of the delivery owes exactly what was paid, the boxes are carried to a
// shelf until it is full, one item goes back, the fridge refuses shelf goods, and the price set
// on the screen reaches the tag and survives the next start.
TEST_F(OrderToShelfScenarioTest, ANewStoreOrdersCarriesStocksAndPricesItsFirstGoods) {
    hands.PlacedFridge(kFridgeAt);
    const float startMoney = Money();

    // The portal: three boxes of sleeves and a fridge the new store cannot afford yet.
    OpenPortal();
    const std::vector<int> sleeves = PositionsOf(kVelvet);
    ASSERT_FALSE(sleeves.empty());
    ProductPurchaseSingleUI* cell = nullptr;
    for (int at : sleeves) {
        cell = Cell(at).ProductBoxSize() == kSleevesBox ? &Cell(at) : cell;
    }
    ASSERT_NE(cell, nullptr);
    for (int k = 1; k < kBoxesOrdered; ++k) {
        ASSERT_TRUE(game.PressEnabled(cell->IncreaseButton()));
    }
    ASSERT_TRUE(game.PressEnabled(cell->AddButton()));
    const float stockCost = cell->UnitPrice() * static_cast<float>(kBoxesOrdered);
    OpenSubTab(StoreTabUI::Tab::Furnitures);
    ASSERT_TRUE(game.PressEnabled(FurnitureRow(kFridgeID).AddButton()));
    ASSERT_TRUE(game.PressEnabled(Shop().CartButton()));
    ASSERT_EQ(CartPanel().Rows().size(), 2u);
    const float cartTotal = Cart().GetCartTotalCost();
    ASSERT_GT(cartTotal, startMoney);

    ASSERT_TRUE(game.PressEnabled(CartPanel().BuyButton()));
    EXPECT_EQ(game.LastToast(), "Not enough cash!");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_FLOAT_EQ(Money(), startMoney);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), cartTotal);
    EXPECT_EQ(CartQuantity(CartProduct::PRODUCT, kVelvet, kSleevesBox), kBoxesOrdered);
    EXPECT_EQ(CartQuantity(CartProduct::FURNITURE, kFridgeID, BoxSize::_20x20x10), 1);
    EXPECT_FALSE(DeliveryController::Instance()->HasPendingDelivery());

    // The fridge comes out of the cart again, and the rest is paid.
    for (CartItemSingleUI* row : CartPanel().Rows()) {
        if (row->Line().productType == CartProduct::FURNITURE) {
            ASSERT_TRUE(game.PressEnabled(row->DecreaseButton()));
            break;
        }
    }
    ASSERT_EQ(CartPanel().Rows().size(), 1u);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), stockCost);
    ASSERT_TRUE(BoxesOf(kVelvet).empty());
    ASSERT_TRUE(game.PressEnabled(CartPanel().BuyButton()));
    EXPECT_FLOAT_EQ(Money(), startMoney - stockCost);
    EXPECT_FALSE(Pc().InteractionEnabled());

    // The boxes appear at the delivery point one after the other.
    // Frame 0 is the one the finger lifted off Buy in: the first box can come in it.
    std::vector<int> madeAtFrame;
    std::set<const Box*> seen;
    for (int frame = 0; madeAtFrame.size() < 2 && frame <= 60; ++frame) {
        if (frame > 0) {
            game.Frame();
        }
        for (const Box* box : BoxesOf(kVelvet)) {
            if (seen.insert(box).second) {
                madeAtFrame.push_back(frame);
                EXPECT_LT(glm::distance(box->GetTransform().Position(),
                                        DeliveryController::Instance()->DeliveryLocation()),
                          0.3f);
                EXPECT_EQ(box->GetProductCount(), kSleevesPerBox);
            }
        }
    }
    ASSERT_EQ(madeAtFrame.size(), 2u);
    EXPECT_NEAR(static_cast<float>(madeAtFrame[1] - madeAtFrame[0]) * TestScene::kFrame,
                DeliveryController::kSpawnInterval, TestScene::kFrame);
    EXPECT_EQ(CountToasts(game, DeliveryController::kDeliveredText), 1);

    // The game is closed in the very frame the second box was made, the third still owed, and
    // started again: every box is back at the delivery point, none lost, none twice.
    game.Restart();
    game.RunFor(2.0f);
    for (const Box* box : BoxesOf(kVelvet)) {
        EXPECT_LT(
            glm::distance(box->GetTransform().Position(), DeliveryController::Instance()->DeliveryLocation()),
            1.0f);
    }
    EXPECT_EQ(BoxesOf(kVelvet).size(), static_cast<std::size_t>(kBoxesOrdered));
    EXPECT_FLOAT_EQ(Money(), startMoney - stockCost);
    EXPECT_FALSE(DeliveryController::Instance()->HasPendingDelivery());
    game.RunFor(1.0f);
    ASSERT_EQ(BoxesOf(kVelvet).size(), static_cast<std::size_t>(kBoxesOrdered)) << "nothing owed twice";

    Display& fridge = WalkUpToDisplayAt(kFridgeAt);
    ASSERT_EQ(fridge.GetFurnitureType(), FurnitureType::Fridge);
    // Two boxes go onto one shelf slot and into the bin; the third fills the slot.
    DisplaySlot& slot = StockingPlayer::ChestSlot(WalkUpToShelf(0));
    ASSERT_TRUE(slot.IsEmpty());
    for (int k = 0; k < 2; ++k) {
        Box& box = PickUpBoxOf(kVelvet);
        hands.LookAt(slot);
        ASSERT_EQ(hands.Unit().CurrentDisplaySlot(), &slot);
        PlaceUntilStopped();
        EXPECT_TRUE(box.IsEmpty());
        ThrowIntoBin();
    }
    EXPECT_EQ(slot.GetProductCount(), 2 * kSleevesPerBox);
    EXPECT_EQ(CountToasts(game, "Display Full!"), 0);

    Box& last = PickUpBoxOf(kVelvet);
    hands.LookAt(slot);
    PlaceUntilStopped();
    EXPECT_EQ(game.LastToast(), "Display Full!");
    EXPECT_EQ(CountToasts(game, "Display Full!"), 1);
    EXPECT_EQ(slot.GetProductCount(), kSlotPlaces);
    EXPECT_EQ(last.GetProductCount(), kLeftInLastBox);

    hands.PressFor(hands.Ui().TakeButton(), 0.05f);
    EXPECT_EQ(slot.GetProductCount(), kSlotPlaces - 1);
    EXPECT_EQ(last.GetProductCount(), kLeftInLastBox + 1);
    EXPECT_EQ(slot.GetPriceTag()->CountText().Text(), "31");

    // The fridge takes no shelf goods.
    hands.LookAt(StockingPlayer::ChestSlot(fridge));
    ASSERT_EQ(hands.Unit().CurrentDisplaySlot()->GetDisplay(), &fridge);
    hands.PressFor(hands.Ui().PlaceButton(), 0.05f);
    EXPECT_EQ(game.LastToast(), "Can only display in Shelf!");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(last.GetProductCount(), kLeftInLastBox + 1);
    EXPECT_TRUE(hands.Unit().CurrentDisplaySlot()->IsEmpty());

    // The rest goes onto the rack, closed.
    ASSERT_TRUE(game.PressEnabled(hands.Ui().CloseButton()));
    hands.LookAt(hands.RackSlot());
    hands.PressFor(hands.Ui().PlaceButton(), 0.05f);
    ASSERT_FALSE(hands.Unit().InteractionEnabled());

    // With free hands, the slot's price: the slider, a refused keypad entry, a typed one.
    EXPECT_EQ(slot.GetPriceTag()->PriceText().Text(), PriceTag::kNoPriceText);
    hands.LookAt(slot);
    ASSERT_EQ(InteractionController::Instance()->GetDisplaySlot(), &slot);
    ASSERT_TRUE(game.PressEnabled(Buttons().SetPriceButton()));
    PriceUI& screen = PriceScreen();
    ASSERT_TRUE(screen.Panel().ActiveSelf());
    EXPECT_EQ(screen.PriceText().Text(), "$1.50");
    EXPECT_EQ(screen.CountText().Text(), "x31");

    PressSlider(0.25f);
    const float slid = screen.PriceSlider().Value();
    EXPECT_NEAR(slid, 0.5f + 0.25f * 7.5f, 0.05f);
    EXPECT_EQ(screen.PriceText().Text(), FormatText("${0:0.00}", {slid}));

    ASSERT_TRUE(game.PressEnabled(screen.IndicatorButton()));
    Type("2..5");
    ASSERT_TRUE(game.PressEnabled(screen.OkButton()));
    EXPECT_EQ(game.LastToast(), SlotPricer::kInputIncorrectText);
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_TRUE(screen.Keypad().ActiveSelf());
    EXPECT_EQ(screen.AmountText().Text(), "$2..5");
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), slid);
    EXPECT_EQ(screen.PriceText().Text(), FormatText("${0:0.00}", {slid}));

    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(game.PressEnabled(screen.UndoButton()));
    }
    Type(".125");
    ASSERT_TRUE(game.PressEnabled(screen.OkButton()));
    EXPECT_FALSE(screen.Keypad().ActiveSelf());
    EXPECT_FLOAT_EQ(screen.PriceSlider().Value(), 2.125f);
    ASSERT_TRUE(game.PressEnabled(screen.ConfirmButton()));
    EXPECT_FALSE(screen.Panel().ActiveSelf());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    // Two decimals, the midpoint to its even neighbour.
    EXPECT_EQ(slot.GetPriceTag()->PriceText().Text(), "$2.12");
    EXPECT_EQ(slot.GetPriceTag()->PriceText().Color(), PriceTag::kPriceColor);

    // The next start brings back the stocked, priced slot and the boxes as they were left.
    game.Restart();
    game.RunFor(0.2f);
    DisplaySlot& again = StockingPlayer::ChestSlot(WalkUpToShelf(0));
    EXPECT_EQ(again.GetProductCount(), kSlotPlaces - 1);
    EXPECT_EQ(again.GetPriceTag()->PriceText().Text(), "$2.12");
    const std::vector<Box*> racked = hands.RackSlot().GetBoxList();
    ASSERT_EQ(racked.size(), 1u);
    EXPECT_EQ(racked.front()->GetProductCount(), kLeftInLastBox + 1);
}

// Later, with a grown store: a product of a license not yet owned is listed behind other locked
// ones without an add button; buying the license in the same visit moves it ahead of every
// locked product, ready to order, and its box arrives and goes into the fridge.
TEST_F(OrderToShelfScenarioTest, ALicenseBoughtOnTheComputerOpensItsProductsForTheFridge) {
    Display& fridge = hands.PlacedFridge(kFridgeAt);
    StoreLevelController& level = *StoreLevelController::Instance();
    while (level.StoreLevel() < kSodaLicenseLevel) {
        level.UpdateStoreExperience(level.StoreLevelExperienceThreshold()); // the first days' trade
    }
    MoneyController::Instance()->UpdateMoney(500.0f);
    OpenPortal();
    const std::vector<int> before = PositionsOf(kSoda);
    ASSERT_FALSE(before.empty());
    ASSERT_GT(before.front(), FirstLockedPosition()) << "behind other locked products";
    EXPECT_FALSE(Cell(before.front()).AddButton().ActiveSelf());

    OpenTab(Portal().ManageButton());
    LicensePurchaseSingleUI& row = LicenseRow(kSodaLicense);
    const float money = Money();
    ASSERT_TRUE(game.PressEnabled(row.PurchaseButton()));
    EXPECT_FLOAT_EQ(Money(), money - row.License().cost);

    OpenTab(Portal().StoreButton());
    const std::vector<int> after = PositionsOf(kSoda);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_LT(after.back(), FirstLockedPosition());
    EXPECT_LT(after.back(), before.front());
    ProductPurchaseSingleUI* cell = nullptr;
    for (int at : after) {
        cell = Cell(at).ProductBoxSize() == kSodaBox ? &Cell(at) : cell;
    }
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(game.PressEnabled(cell->AddButton()));
    ASSERT_TRUE(game.PressEnabled(Shop().CartButton()));
    const float total = Cart().GetCartTotalCost();
    ASSERT_TRUE(game.PressEnabled(CartPanel().BuyButton()));
    EXPECT_FLOAT_EQ(Money(), money - row.License().cost - total);

    ASSERT_TRUE(game.RunUntil([] { return !BoxesOf(kSoda).empty(); }, 1.0f));
    game.RunFor(1.0f); // it lands
    Box& box = PickUpBoxOf(kSoda);
    const int inBox = box.GetProductCount();
    DisplaySlot& slot = StockingPlayer::ChestSlot(fridge);
    hands.LookAt(slot);
    PlaceUntilStopped();
    EXPECT_EQ(slot.GetProductCount(), inBox);
    EXPECT_TRUE(box.IsEmpty());
    ASSERT_NE(slot.GetProduct(), nullptr);
    EXPECT_EQ(slot.GetProduct()->ID, kSoda);
}

} // namespace
} // namespace qm::test
