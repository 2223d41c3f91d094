/*
 * Uses the ordering portal through its buttons and compares cells, rows, labels, toasts and sounds
 * with the catalog, license, cart and money state behind them. Adding from a shop row creates a
 * line in the cart controller, which the cart panel shows, changes and finally buys; buying a
 * license in the manage tab reorders the product cells of the store tab. Tests open the portal
 * first and mostly fetch cells and rows through helpers that bring them into view before a press.
 * Panels and toasts move over time, so checks of their final positions come after game time has
 * run.
 */
#include "ComputerTesting.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationUI.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "support/TestCatalog.hpp"

#include <algorithm>

namespace qm::test {
namespace {

class OrderPortalTest : public ComputerFixture {};

constexpr int kLockedLicense = 4; // level 3, 400; listed behind license 3's products
// Buying kLockedLicense unlocks this product. At least one other locked cell must stand before it,
// or the reordering test could not see it move.
constexpr int kLockedProduct = 8;
constexpr int kCheckoutCounter = 11;

TEST_F(OrderPortalTest, EveryProductIsOfferedInEachPackagingAtItsBoxPrice) {
    OpenPortal();
    int expected = 0;
    for (const ProductSO& product : RealCatalog().productList) {
        // One cell is expected for each box layout of a product, so a product with two layouts
        // counts twice. Products tied to a card, products without a layout and IDs from 1000 up
        // add nothing.
        expected += product.cardID < 0 && product.gridLayoutInBoxList.size() > 0 && product.ID < 1000
                        ? static_cast<int>(product.gridLayoutInBoxList.size())
                        : 0;
    }
    ASSERT_EQ(Products().GetItemCount(), expected);
    for (int i = 0; i < Products().GetItemCount(); ++i) {
        ProductPurchaseSingleUI& cell = Cell(i);
        const GridLayout& layout = *cell.Product()->GridLayoutInBox(cell.ProductBoxSize());
        // The unit price is that of a whole box and not of one item: product 1 has a base price of
        // 2.00, so its box of 16 costs 32.00 and its box of 10 costs 20.00.
        EXPECT_FLOAT_EQ(cell.UnitPrice(), cell.Product()->basePrice * static_cast<float>(layout.productCount))
            << i;
    }
}

TEST_F(OrderPortalTest, AProductInTwoPackagingsGivesTwoCellsWithTheirOwnPrices) {
    OpenPortal();
    const std::vector<int> at = PositionsOf(1); // 16 packs in one box size, 10 in the other
    ASSERT_EQ(at.size(), 2u);
    ProductPurchaseSingleUI& big = Cell(at[0]);
    EXPECT_EQ(big.UnitPriceText().Text(), "$32.00");
    EXPECT_EQ(big.TypeText().Text(), "Booster Pack (16)");
    EXPECT_EQ(big.ItemsPerBoxText().Text(), "16");
    EXPECT_EQ(big.DisplayKindText().Text(), "Shelf");
    ProductPurchaseSingleUI& small = Cell(at[1]);
    EXPECT_EQ(small.UnitPriceText().Text(), "$20.00");
    EXPECT_NE(big.ProductBoxSize(), small.ProductBoxSize());
    ASSERT_TRUE(game.PressEnabled(small.AddButton()));
    // The big cell is fetched again because Cell brings its position into view, and the small cell
    // was the last one brought there.
    ASSERT_TRUE(game.PressEnabled(Cell(at[0]).AddButton()));
    // Cart lines are told apart by box size as well as by product, so one product in two
    // packagings makes two lines, 32.00 + 20.00 = 52.00.
    EXPECT_EQ(Cart().GetCartItemsList().size(), 2u);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), 52.0f);
}

TEST_F(OrderPortalTest, LockedProductsComeLastWithoutAnAddButtonUntilTheirLicenseIsBought) {
    OpenPortal();
    const auto& order = Products().ProductIDAndBoxSizeRearrangedList();
    const LicenseController& licenses = *LicenseController::Instance();
    // The list must be split in two: unlocked cells up to this point, locked ones from here on.
    // The two asserts below make sure that neither part is empty, so the split is really tested.
    const auto firstLocked = std::find_if(
        order.begin(), order.end(), [&](const auto& pair) { return !licenses.IsProductUnlocked(pair.ID); });
    ASSERT_NE(firstLocked, order.begin());
    ASSERT_NE(firstLocked, order.end());
    const int firstLockedAt = static_cast<int>(firstLocked - order.begin());
    EXPECT_TRUE(std::none_of(firstLocked, order.end(),
                             [&](const auto& p) { return licenses.IsProductUnlocked(p.ID); }));
    const std::vector<int> locked = PositionsOf(kLockedProduct);
    ASSERT_FALSE(locked.empty());
    // The product must start behind another locked cell; otherwise finding it at firstLockedAt
    // after the purchase would not show that anything had moved.
    EXPECT_GT(locked.front(), firstLockedAt);
    EXPECT_TRUE(Cell(locked.front()).IsLocked());
    EXPECT_FALSE(Cell(locked.front()).AddButton().ActiveSelf());
    EXPECT_TRUE(Cell(locked.front()).LockOverlay().ActiveSelf());
    EXPECT_FALSE(Cell(0).IsLocked());
    EXPECT_TRUE(Cell(0).AddButton().ActiveSelf());

    // Below its level the license cannot be bought; at its level it can, without leaving the PC.
    LicensePurchaseSingleUI& row = LicenseRow(kLockedLicense);
    // Experience is added to what is already there. The first 1000 leave the store below level 3
    // and the next 2000 reach it. The manage tab is still closed here, so the button has to follow
    // the level without its panel being opened.
    StoreLevelController::Instance()->UpdateStoreExperience(1000);
    EXPECT_FALSE(row.PurchaseButton().Interactable());
    StoreLevelController::Instance()->UpdateStoreExperience(2000);
    ASSERT_TRUE(row.PurchaseButton().Interactable());
    OpenTab(Portal().ManageButton());
    const float before = Money();
    ASSERT_TRUE(game.PressEnabled(Shown(row).PurchaseButton()));
    EXPECT_FLOAT_EQ(Money(), before - row.License().cost);
    EXPECT_TRUE(row.OwnedMark().ActiveSelf());
    EXPECT_FALSE(row.PurchaseButton().ActiveSelf());

    OpenTab(Portal().StoreButton());
    const std::vector<int> moved = PositionsOf(kLockedProduct);
    // Unlocking changes the order of the cells but not their number. If the first locked cell was
    // at position 12, this product's first cell is now at 12 and the cells still locked follow it.
    ASSERT_EQ(moved.size(), locked.size());
    // Unlocked now, right behind the products that were unlocked before.
    EXPECT_EQ(moved.front(), firstLockedAt);
    ProductPurchaseSingleUI& cell = Cell(moved.front());
    EXPECT_FALSE(cell.LockOverlay().ActiveSelf());
    ASSERT_TRUE(game.PressEnabled(cell.AddButton()));
    EXPECT_EQ(CartQuantity(CartProduct::PRODUCT, kLockedProduct, cell.ProductBoxSize()), 1);
}

// A license's greyed button is explained beside it: the level it needs; once the level is
// there, money short of the price; nothing once it can be bought, or once it is owned.
TEST_F(OrderPortalTest, ALicenseRowSaysWhatStandsBetweenThePlayerAndItsButton) {
    OpenPortal();
    OpenTab(Portal().ManageButton());
    LicensePurchaseSingleUI& row = LicenseRow(kLockedLicense);
    // A hidden label counts as an empty hint, whatever text it may still hold.
    const auto hint = [&] { return row.HintText().ActiveSelf() ? row.HintText().Text() : std::string(); };
    struct Case {
        int level;
        float money;
        const char* hint;
        bool pressable;
    };
    // The cases share one store and the loop below can only raise the level, so they stand in
    // order of rising level. Lack of money is only hinted at: at 399 the button can still be
    // pressed, while a missing level disables it.
    const Case cases[] = {
        {2, 1000.0f, "Required Store Level: 3", false},
        {3, 399.0f, "Not enough cash!", true},
        {3, 400.0f, "", true},
    };
    for (const Case& c : cases) {
        StoreLevelController& level = *StoreLevelController::Instance();
        while (level.StoreLevel() < c.level) {
            level.UpdateStoreExperience(level.StoreLevelExperienceThreshold()); // as trade earns it
        }
        // UpdateMoney takes a change and not a new balance, so the difference is passed: going
        // from 1000 to 399 means adding -601.
        MoneyController::Instance()->UpdateMoney(c.money - Money());
        EXPECT_EQ(hint(), c.hint) << "with " << c.money;
        EXPECT_EQ(row.PurchaseButton().IsInteractable(), c.pressable) << "with " << c.money;
        EXPECT_EQ(row.HintText().Color(), MessageColors::Red);
    }
    // The last case left exactly 400, which is the price, so this press succeeds and spends the
    // whole balance.
    ASSERT_TRUE(game.PressEnabled(Shown(row).PurchaseButton()));
    ASSERT_TRUE(row.OwnedMark().ActiveSelf());
    MoneyController::Instance()->UpdateMoney(-Money());
    EXPECT_EQ(hint(), "") << "an owned license needs nothing more";
}

// The license row's button, pressed short of the price and then with enough: each outcome is
// told on the toast screen in its colour and heard as its cue, followed by the button's click.
TEST_F(OrderPortalTest, ALicenseBoughtThroughItsRowIsToldOnScreenAndHeard) {
    OpenPortal();
    OpenTab(Portal().ManageButton());
    LicensePurchaseSingleUI& row = LicenseRow(kLockedLicense);
    StoreLevelController& level = *StoreLevelController::Instance();
    // The level is raised beforehand so that money alone decides the outcome of both cases.
    while (level.StoreLevel() < 3) {
        level.UpdateStoreExperience(level.StoreLevelExperienceThreshold());
    }
    // The silent backend keeps a log of what was played, which lets the test check sounds without
    // any audio output.
    auto& audio = *dynamic_cast<SilentAudioBackend*>(game.GetScene().GetService<AudioBackend>());
    const auto& clips = game.GetScene().GetService<const Catalog>()->sounds.soundAudioClipArray;
    // The cue's enum value is its index in the catalog's clip array; at() throws if the array has
    // no entry for it.
    const auto clip = [&](AudioName cue) { return clips.at(static_cast<std::size_t>(cue)); };
    struct Case {
        float money;
        const char* toast;
        glm::vec4 color;
        AudioName cue;
        bool owned;
    };
    // The refused purchase has to come first, because the button disappears once the license is
    // owned.
    const Case cases[] = {
        {399.0f, "Not enough cash!", MessageColors::Red, AudioName::Error, false},
        {400.0f, LicenseController::kLicenseAcquiredText, MessageColors::Green, AudioName::Purchase, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        MoneyController::Instance()->UpdateMoney(c.money - Money());
        game.RunFor(2.0f * NotificationUI::kSlideSeconds + NotificationUI::kReadSeconds +
                    0.2f); // any earlier toast gone
        // The log is cleared after the wait, so sounds from the previous case cannot be counted
        // for this press.
        audio.ClearLog();
        ASSERT_TRUE(game.PressEnabled(Shown(row).PurchaseButton()));
        EXPECT_EQ(LicenseController::Instance()->IsLicenseOwned(kLockedLicense), c.owned);
        std::vector<std::string> heard;
        for (const SilentAudioBackend::PlayRecord& play : audio.Log()) {
            // Only audible one-shot plays count, so looping or inaudible sounds do not disturb the
            // comparison. The log's order is kept, since the outcome's cue must come before the
            // click.
            if (play.oneShot && play.audible) {
                heard.push_back(play.clip);
            }
        }
        EXPECT_EQ(heard, (std::vector<std::string>{clip(c.cue), clip(AudioName::ButtonClick)}));
        game.RunFor(0.4f); // slid in
        const NotificationUI& toast = *NotificationUI::Instance();
        EXPECT_EQ(toast.MessageText().PlainText(), c.toast);
        EXPECT_EQ(toast.MessageText().Color(), c.color);
        EXPECT_FLOAT_EQ(toast.MessageGroup().Alpha(), 1.0f);
    }
}

TEST_F(OrderPortalTest, TheOpenTabsButtonOnlyClicks) {
    OpenPortal();
    // The store tab is open already, so this press must neither close its panel nor move its
    // button away from the open position.
    ASSERT_TRUE(game.PressEnabled(Portal().StoreButton()));
    game.RunFor(0.4f);
    EXPECT_EQ(Portal().CurrentTab(), OrderPortalUI::Tab::Store);
    EXPECT_FLOAT_EQ(Portal().StoreButton().AnchoredPosition().x, OrderPortalUI::kButtonOpenX);
    EXPECT_TRUE(Portal().StorePanel().ActiveSelf());
    EXPECT_FALSE(Portal().ManagePanel().ActiveSelf());

    ASSERT_TRUE(game.PressEnabled(Portal().ManageButton()));
    game.RunFor(0.4f);
    EXPECT_FLOAT_EQ(Portal().ManageButton().AnchoredPosition().x, OrderPortalUI::kButtonOpenX);
    // The slides have to end exactly on their target positions within the 0.4 s, and the panel
    // that was left must be switched off, not just moved aside.
    EXPECT_FLOAT_EQ(Portal().StoreButton().AnchoredPosition().x, OrderPortalUI::kButtonClosedX);
    EXPECT_FLOAT_EQ(Portal().ManagePanel().AnchoredPosition().x, OrderPortalUI::kPanelOpenX);
    EXPECT_FALSE(Portal().StorePanel().ActiveSelf());
}

// The three kinds of shop row share the amount buttons and build their own cart line.
TEST_F(OrderPortalTest, AmountsGoUpAndDownButNeverBelowOneAndGoIntoTheCart) {
    OpenPortal();
    struct Case {
        PurchaseRowUI* row;
        CartProduct kind;
        int id;
        BoxSize size;
    };
    ProductPurchaseSingleUI& cell = Cell(0);
    BoxPurchaseSingleUI& boxes = *Shop().BoxRows().back();
    // The table below calls FurnitureRow, which scrolls to its row, so the furniture sub-tab is
    // opened first.
    OpenSubTab(StoreTabUI::Tab::Furnitures);
    // Each case holds the key under which its cart line is found. A furniture line is looked up
    // with the size _20x20x10, and a box line uses its box size as the ID too.
    const Case cases[] = {
        {&cell, CartProduct::PRODUCT, cell.Product()->ID, cell.ProductBoxSize()},
        {&FurnitureRow(1), CartProduct::FURNITURE, 1, BoxSize::_20x20x10},
        {&boxes, CartProduct::BOX, static_cast<int>(boxes.GetBoxSize()), boxes.GetBoxSize()}};
    for (const Case& c : cases) {
        // Box rows share the furniture sub-tab, so only the product case needs the other one.
        if (c.kind == CartProduct::PRODUCT) {
            OpenSubTab(StoreTabUI::Tab::Products);
        } else {
            OpenSubTab(StoreTabUI::Tab::Furnitures);
        }
        Shown(*c.row);
        // The amount starts at 1 and this decrease leaves it there. Three increases then give 2, 3
        // and 4, and the last decrease brings it back to 3.
        ASSERT_TRUE(game.PressEnabled(c.row->DecreaseButton()));
        EXPECT_EQ(c.row->Amount(), 1);
        ASSERT_TRUE(game.PressEnabled(c.row->IncreaseButton()));
        ASSERT_TRUE(game.PressEnabled(c.row->IncreaseButton()));
        ASSERT_TRUE(game.PressEnabled(c.row->IncreaseButton()));
        ASSERT_TRUE(game.PressEnabled(c.row->DecreaseButton()));
        EXPECT_EQ(c.row->Amount(), 3);
        EXPECT_EQ(c.row->AmountText().Text(), "3");
        EXPECT_EQ(c.row->TotalText().Text(), FormatText("${0:0.00}", {c.row->UnitPrice() * 3.0f}));
        ASSERT_TRUE(game.PressEnabled(c.row->AddButton()));
        EXPECT_EQ(game.LastToast(), "Item added");
        EXPECT_EQ(CartQuantity(c.kind, c.id, c.size), 3) << static_cast<int>(c.kind);
    }
    // The count adds up quantities and not lines: three lines of 3 make 9.
    EXPECT_EQ(Shop().TotalCountText().Text(), "9");
    EXPECT_EQ(Shop().TotalCostText().Text(), FormatText("${0:0.00}", {Cart().GetCartTotalCost()}));
}

TEST_F(OrderPortalTest, LeavingResetsEveryTypedAmountButKeepsTheCart) {
    OpenPortal();
    ASSERT_TRUE(game.PressEnabled(Cell(0).IncreaseButton()));
    ASSERT_TRUE(game.PressEnabled(Cell(0).AddButton()));
    // This amount and the furniture amount below are raised but not added to the cart, so leaving
    // has to discard them, while the two units of cell 0 remain as a cart line.
    ASSERT_TRUE(game.PressEnabled(Cell(1).IncreaseButton()));
    OpenSubTab(StoreTabUI::Tab::Furnitures);
    ASSERT_TRUE(game.PressEnabled(FurnitureRow(1).IncreaseButton()));
    Leave();
    // The amounts are read from the scroller's own list, which also covers products whose cells
    // are not in view.
    for (int amount : Products().ProductAmountList()) {
        EXPECT_EQ(amount, 1);
    }
    EXPECT_EQ(FurnitureRow(1).Amount(), 1);
    EXPECT_EQ(Cart().GetCartItemsList().size(), 1u);

    OpenPortal();
    EXPECT_EQ(Cell(0).AmountText().Text(), "1");
    EXPECT_EQ(Cell(1).ProductAmount(), 1);
    EXPECT_EQ(Cart().GetCartItemsList().size(), 1u);
    // The one remaining line still holds the two units added before leaving.
    EXPECT_EQ(Shop().TotalCountText().Text(), "2");
}

TEST_F(OrderPortalTest, ACartRowsIncreaseAddsExactlyOneQuietly) {
    OpenPortal();
    ProductPurchaseSingleUI& cell = Cell(0);
    ASSERT_TRUE(game.PressEnabled(cell.IncreaseButton()));
    ASSERT_TRUE(game.PressEnabled(cell.AddButton()));
    ASSERT_TRUE(game.PressEnabled(Shop().CartButton()));
    ASSERT_EQ(CartPanel().Rows().size(), 1u);
    CartItemSingleUI& row = *CartPanel().Rows().front();
    const ProductSO& product = *cell.Product();
    const int perBox = product.GridLayoutInBox(cell.ProductBoxSize())->productCount;
    EXPECT_EQ(row.NameText().Text(),
              product.productName + " " + product.productType + " (" + std::to_string(perBox) + ")");
    EXPECT_EQ(row.CountText().Text(), "2");

    // Adding from a shop row shows a toast, but the increase in the cart must not, so the number
    // of toasts has to stay the same.
    const std::size_t toasts = game.Toasts().size();
    ASSERT_TRUE(game.PressEnabled(row.IncreaseButton()));
    // The result is 3 and not 4: the cart's button adds a single box and does not repeat the
    // amount of two that was first added.
    EXPECT_EQ(CartQuantity(CartProduct::PRODUCT, product.ID, cell.ProductBoxSize()), 3);
    EXPECT_EQ(game.Toasts().size(), toasts);
    // The rows are asked for again after each press, so the test does not depend on the panel
    // keeping the same row objects when the cart changes.
    ASSERT_EQ(CartPanel().Rows().size(), 1u);
    EXPECT_EQ(CartPanel().Rows().front()->CountText().Text(), "3");
    EXPECT_EQ(CartPanel().Rows().front()->CostText().Text(),
              FormatText("${0:0.00}", {product.basePrice * static_cast<float>(perBox) * 3.0f}));
    EXPECT_EQ(CartPanel().TotalText().Text(), FormatText("${0:0.00}", {Cart().GetCartTotalCost()}));

    // Down to nothing: the line and its row go.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.PressEnabled(CartPanel().Rows().front()->DecreaseButton()));
    }
    EXPECT_TRUE(Cart().GetCartItemsList().empty());
    EXPECT_TRUE(CartPanel().Rows().empty());
}

TEST_F(OrderPortalTest, BuyingFromTheCartPanelPaysTheTotalAndEndsThePcMode) {
    OpenPortal();
    ASSERT_TRUE(game.PressEnabled(Cell(0).AddButton()));
    OpenSubTab(StoreTabUI::Tab::Furnitures);
    ASSERT_TRUE(game.PressEnabled(Shown(*Shop().BoxRows().front()).IncreaseButton()));
    ASSERT_TRUE(game.PressEnabled(Shown(*Shop().BoxRows().front()).AddButton()));
    // The total and the balance are noted before buying, because the purchase empties the cart and
    // with it the total. The total covers one product box and two empty boxes.
    const float total = Cart().GetCartTotalCost();
    const float before = Money();
    ASSERT_TRUE(game.PressEnabled(Shop().BuyButton())); // opens the cart panel
    ASSERT_TRUE(CartPanel().IsOpen());
    ASSERT_EQ(CartPanel().Rows().size(), 2u);
    EXPECT_EQ(CartPanel().Rows().back()->NameText().Text(), "Zmazon _15x15x15");
    const std::size_t toasts = game.Toasts().size();
    ASSERT_TRUE(game.PressEnabled(CartPanel().BuyButton()));
    EXPECT_FLOAT_EQ(Money(), before - total);
    // The new toasts are searched for this message, since it need not be the last one that the
    // purchase shows.
    EXPECT_TRUE(ToastSince(toasts, "Order complete!"));
    // Everything up to the fade wait is checked without running game time, so leaving the PC and
    // emptying the cart must happen within the press itself. Only the cart panel needs time to
    // close, because it fades out.
    EXPECT_FALSE(Pc().InteractionEnabled());
    EXPECT_FALSE(Screen().Screen().ActiveSelf());
    EXPECT_TRUE(Cart().GetCartItemsList().empty());
    EXPECT_TRUE(CartPanel().Rows().empty());
    EXPECT_EQ(Shop().TotalCountText().Text(), "0");
    game.RunFor(CartTabUI::kFadeSeconds + 0.05f);
    EXPECT_FALSE(CartPanel().IsOpen());
}

TEST_F(OrderPortalTest, NotEnoughCashLeavesTheCartAndThePcAsTheyWere) {
    OpenPortal();
    ASSERT_TRUE(game.PressEnabled(Cell(0).AddButton()));
    OpenSubTab(StoreTabUI::Tab::Furnitures);
    ASSERT_TRUE(
        game.PressEnabled(FurnitureRow(kCheckoutCounter).AddButton())); // dearer than a new store's money
    const float before = Money();
    const float total = Cart().GetCartTotalCost();
    // The test rests on the cart costing more than the player has. If catalog prices or the
    // starting money change so that this is no longer true, it stops here.
    ASSERT_GT(total, before);
    ASSERT_TRUE(game.PressEnabled(Shop().CartButton()));
    ASSERT_TRUE(game.PressEnabled(CartPanel().BuyButton()));
    EXPECT_EQ(game.LastToast(), "Not enough cash!");
    EXPECT_FLOAT_EQ(Money(), before);
    // A refused order must be all or nothing: the counter's line is still there with its quantity,
    // and so is the product that the money might have covered alone.
    EXPECT_EQ(CartQuantity(CartProduct::FURNITURE, kCheckoutCounter, BoxSize::_20x20x10), 1);
    EXPECT_EQ(Cart().GetCartItemsList().size(), 2u);
    EXPECT_FLOAT_EQ(Cart().GetCartTotalCost(), total);
    EXPECT_EQ(CartPanel().Rows().size(), 2u);
    EXPECT_TRUE(Pc().InteractionEnabled());
    EXPECT_TRUE(CartPanel().IsOpen());
    // Without payment nothing may be handed to delivery, even though the cart still holds both
    // lines.
    EXPECT_FALSE(DeliveryController::Instance()->HasPendingDelivery());
}

} // namespace
} // namespace qm::test
