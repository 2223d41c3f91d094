/*
 * Plays a customer-free store through the player's hand: items are taken, placed, thrown, opened,
 * returned and picked up by pressing the buttons on screen, and the hand, the slot or box and the
 * messages are compared afterwards. HandPlayer does the looking and pressing, while
 * ProductInteraction holds the list of items in hand whose first entry is the front and last the
 * top. Many checks need the player to look at a target first, since the slot, box or bin in view
 * decides which buttons are shown. Items fly to their places, so positions are read only after
 * some game time has passed.
 */
#include "game/cards/CardManager.hpp"
#include "game/cards/CardOpeningUI.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/handling/HandTesting.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace qm {
namespace {

using test::HandPlayer;
using test::StockingPlayer;

class ProductInteractionTest : public ::testing::Test {
protected:
    // Each refusal: one red message, one Error cue.
    void ExpectRefused(const std::string& message, std::size_t toastsBefore, int errorsBefore) {
        // Asserted first: it proves that exactly one message was added, and that there is a last
        // one for the checks below to read.
        ASSERT_EQ(game.Toasts().size(), toastsBefore + 1);
        EXPECT_EQ(game.LastToast(), message);
        EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
        EXPECT_EQ(player.Stocking().CuePlays(AudioName::Error), errorsBefore + 1);
    }

    test::TestScene game;
    // Keeps a reference to game, so it has to be declared after it: members are built in order and
    // destroyed in reverse.
    HandPlayer player{game};
};

TEST_F(ProductInteractionTest, PacksAreTakenOffAShelfOneByOneUpToTheirHoldCount) {
    // Packs can be opened only while something listens for the request, so the subscription is
    // kept for the whole test. Without it the check for an active open button would not hold.
    Subscription reveal = player.StandInReveal();
    DisplaySlot& slot = player.StockedShelfSlot(test::kTidewater, 7);
    player.TakeFrom(slot);

    ASSERT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_TRUE(player.Dispatcher().InInteraction());
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_EQ(slot.GetProductCount(), 6);
    EXPECT_TRUE(player.InHand(*player.Unit().FirstProduct()));
    ASSERT_TRUE(player.Ui().IsShown());
    EXPECT_TRUE(player.Ui().OpenButton().ActiveSelf());    // a pack in hand can be opened...
    EXPECT_FALSE(player.Ui().ReturnButton().ActiveSelf()); // ...but is no card to return
    EXPECT_FALSE(player.Looking().TakeButton().ActiveSelf());
    // Still looking at the slot: it is aimed, and more of the same can be taken.
    EXPECT_EQ(player.Unit().CurrentDisplaySlot(), &slot);
    ASSERT_TRUE(player.Ui().TakeButton().ActiveSelf());

    // Starts at 2 because TakeFrom already took one. Four more presses bring the hand to 5 and the
    // slot from 6 to 2.
    for (int k = 2; k <= 5; ++k) {
        ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
        EXPECT_EQ(player.Unit().ProductCount(), k);
    }
    EXPECT_EQ(slot.GetProductCount(), 2);
    game.RunFor(0.4f); // the last one flies into the stack
    for (int k = 0; k < 5; ++k) {
        const Product& held = *player.Unit().ProductList().at(static_cast<std::size_t>(k));
        EXPECT_TRUE(player.InHand(held));
        // Each sits one stack step behind the one before it, and pushes nothing while held.
        const glm::vec3 expected = held.PositionOffset() + held.HoldOffset() * static_cast<float>(k);
        EXPECT_NEAR(glm::distance(held.GetTransform().LocalPosition(), expected), 0.0f, 1e-4f) << k;
        EXPECT_FALSE(held.Object().GetComponent<BoxCollider>()->Enabled()) << k;
    }

    // Counts are noted just before the press, so that only the refusal of the sixth pack is
    // measured. Two packs are still on the slot, so it is the hand and not an empty shelf that
    // stops the player.
    const std::size_t toasts = game.Toasts().size();
    const int errors = player.Stocking().CuePlays(AudioName::Error);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ExpectRefused("Hand is full!", toasts, errors);
    EXPECT_EQ(player.Unit().ProductCount(), 5);
    EXPECT_EQ(slot.GetProductCount(), 2);
}

TEST_F(ProductInteractionTest, PlacingPutsTheTopItemBackAndTheLastPlacedEndsTheMode) {
    DisplaySlot& slot = player.StockedShelfSlot(test::kTidewater, 3);
    player.TakeFrom(slot);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ASSERT_EQ(player.Unit().ProductCount(), 3);
    ASSERT_TRUE(slot.IsEmpty());
    // Remembered before any placing, to show below that the last item taken is the first to go
    // back.
    Product* top = player.Unit().LastProduct();
    EXPECT_FALSE(player.Ui().TakeButton().ActiveSelf()); // nothing left on the slot to take

    ASSERT_TRUE(game.Press(player.Ui().PlaceButton()));
    ASSERT_TRUE(game.Press(player.Ui().PlaceButton()));
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_EQ(slot.GetProductCount(), 2);
    EXPECT_EQ(slot.ProductArray().at(0), top); // the top item went first, into the lowest place
    EXPECT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_TRUE(player.Ui().IsShown());
    EXPECT_TRUE(player.Ui().TakeButton().ActiveSelf()); // the slot has items to take again

    ASSERT_TRUE(game.Press(player.Ui().PlaceButton()));
    EXPECT_EQ(slot.GetProductCount(), 3);
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(player.Dispatcher().InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
    // Gives the placed items time to reach the shelf before their parent and colliders are
    // checked.
    game.RunFor(0.5f);
    // On the shelf again, each can be looked at and taken like any other.
    for (const Product* item : slot.ProductArray()) {
        // The array has an entry for each place on the slot, and a free place is null.
        if (item != nullptr) {
            EXPECT_EQ(item->GetTransform().Parent(), &slot.ProductAreaTransform());
            EXPECT_TRUE(item->Object().GetComponent<BoxCollider>()->Enabled());
        }
    }
    // This is the button for free hands, not the hand's own. It was hidden while something was
    // held, and it is back because the player still looks at a stocked slot.
    EXPECT_TRUE(player.Looking().TakeButton().ActiveSelf());
}

TEST_F(ProductInteractionTest, AnItemHeldAloneIsLetGoOfWhenPlacedAndStandsSolidOnTheShelf) {
    DisplaySlot& from = player.StockedShelfSlot(test::kTidewaterBox, 1);
    // Skips one slot and fills nothing, which gives an empty target on the same shelf.
    DisplaySlot& to = player.StockedShelfSlot(test::kTidewaterBox, 0, 1);
    player.TakeFrom(from);
    ASSERT_EQ(player.Unit().ProductCount(), 1);
    Product* item = player.Unit().FirstProduct();
    // An item held alone is registered with HoldController as well as listed in the hand, so
    // placing it has to clear both. If the first kept it, the player would still count as holding
    // something.
    ASSERT_EQ(HoldController::Instance()->HeldObject(), &item->Object());
    EXPECT_FALSE(player.Ui().TakeButton().ActiveSelf()); // held alone: the hand is full already

    player.Stocking().LookAt(to);
    ASSERT_EQ(player.Unit().CurrentDisplaySlot(), &to);
    ASSERT_TRUE(game.Press(player.Ui().PlaceButton()));
    EXPECT_EQ(to.GetProductCount(), 1);
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    const auto& collider = *item->Object().GetComponent<BoxCollider>();
    // Checked right after the press, before the item has had time to settle: it must be solid at
    // once, and not a trigger.
    EXPECT_TRUE(collider.Enabled());
    EXPECT_FALSE(collider.IsTrigger());
    game.RunFor(0.5f);
    EXPECT_EQ(item->GetTransform().Parent(), &to.ProductAreaTransform());
}

TEST_F(ProductInteractionTest, AThrownItemFliesIntoTheBinAndIsRecycled) {
    DisplaySlot& slot = player.StockedShelfSlot(test::kTidewater, 2);
    player.TakeFrom(slot);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ASSERT_EQ(player.Unit().ProductCount(), 2);
    Product* top = player.Unit().LastProduct();
    // The player still faces the shelf; throwing is offered only once a bin is in view.
    EXPECT_FALSE(player.Ui().ThrowButton().ActiveSelf());

    TrashBin& bin = player.LookIntoBin();
    ASSERT_EQ(player.Unit().CurrentTrashBin(), &bin);
    ASSERT_TRUE(game.Press(player.Ui().ThrowButton()));
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    // The item leaves the hand at the press but is recycled later, when it reaches the bin, hence
    // the wait of up to 3 s for the message.
    EXPECT_FALSE(player.InHand(*top));
    ASSERT_TRUE(game.RunUntil([&] { return game.LastToast() == "Item recycled"; }, 3.0f));
    EXPECT_FALSE(top->Object().ActiveSelf()); // back in the pool
    EXPECT_TRUE(player.Unit().InteractionEnabled());

    // The last item ends the mode at the press, without waiting for it to land. The bin in view is
    // forgotten too, although the player has not looked away.
    ASSERT_TRUE(game.Press(player.Ui().ThrowButton()));
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(player.Dispatcher().InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
    EXPECT_EQ(player.Unit().CurrentTrashBin(), nullptr);
}

// A pack product and the element and pack type that its opening request should carry.
struct HandPackCase {
    std::string name;
    int productID;
    CardElement element;
    CardPackType packType;
};

// Plays the pack's reveal to its end as the player does: three taps open it, skip, close, and
// the reveal's screen fades away.
void PlayRevealThrough(test::TestScene& game) {
    const CardOpeningWidgets& reveal = CardOpeningUI::Instance()->Widgets();
    for (int tap = 0; tap < CardOpeningUI::MaxTapToOpenCardCount; ++tap) {
        // Waits before each tap, because a button that cannot be reached yet would swallow the
        // press and leave the reveal one tap short.
        ASSERT_TRUE(game.WaitUntilReachable(*reveal.tapToOpenCardPackButton));
        game.Press(*reveal.tapToOpenCardPackButton);
    }
    ASSERT_TRUE(game.WaitUntilReachable(*reveal.skipButton, 2.0f));
    game.Press(*reveal.skipButton);
    ASSERT_TRUE(game.WaitUntilReachable(*reveal.closeButton, 2.0f));
    game.Press(*reveal.closeButton);
    // Runs slightly past the fade, so the hand's screen has had its chance to return when the
    // caller looks.
    game.RunFor(CardOpeningUI::kScreenFadeSeconds + 0.05f);
}

void PrintTo(const HandPackCase& c, std::ostream* os) {
    *os << c.name;
}

class PackOpeningTest : public ::testing::TestWithParam<HandPackCase> {};

TEST_P(PackOpeningTest, TheFrontPackGoesToTheRevealWithWhatItDraws) {
    const HandPackCase& c = GetParam();
    test::TestScene game;
    HandPlayer player{game};
    // Declared before the subscription, whose handler writes to both variables by reference, so
    // they outlive it.
    std::optional<PackOpenRequested> asked;
    int asks = 0;
    Subscription reveal = game.GetScene().Signals().On<PackOpenRequested>([&](const PackOpenRequested& r) {
        asked = r;
        ++asks;
    });
    DisplaySlot& slot = player.StockedShelfSlot(c.productID, 2);
    player.TakeFrom(slot);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ASSERT_EQ(player.Unit().ProductCount(), 2);
    Product* front = player.Unit().FirstProduct();
    Product* behind = player.Unit().LastProduct();
    // The second pack is still flying into the stack. Its position is only a usable starting point
    // once it has come to rest.
    game.RunFor(0.4f);
    const glm::vec3 behindAt = behind->GetTransform().LocalPosition();

    ASSERT_TRUE(game.Press(player.Ui().OpenButton()));
    ASSERT_EQ(asks, 1);
    EXPECT_EQ(asked->pack, &front->Object());
    EXPECT_EQ(asked->element, c.element);
    EXPECT_EQ(asked->packType, c.packType);
    EXPECT_TRUE(front->Opened());
    // The opened pack is out of the hand at once, so the count drops before the reveal is over.
    EXPECT_FALSE(player.InHand(*front));
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_EQ(player.Unit().FirstProduct(), behind);
    // The pack left behind steps up to the front of the hand.
    EXPECT_NEAR(glm::distance(behind->GetTransform().LocalPosition(), behindAt - behind->HoldOffset()), 0.0f,
                1e-4f);
    EXPECT_FALSE(player.Ui().IsShown()); // the reveal has the view
    game.RunFor(0.3f);
    // Still true some time after the press: opening lasts until the reveal is closed, not until
    // the button is released.
    EXPECT_TRUE(player.Unit().IsOpening());

    // The reveal closes: a pack is still held, so the screen is back for it.
    PlayRevealThrough(game);
    EXPECT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_TRUE(player.Ui().IsShown());
    EXPECT_TRUE(player.Ui().OpenButton().ActiveSelf());

    // The second pack is the last one, so this time the end of the reveal also ends the mode. The
    // handler overwrote asked, which now has to name the other pack.
    ASSERT_TRUE(game.Press(player.Ui().OpenButton()));
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(asked->pack, &behind->Object());
    PlayRevealThrough(game);
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(player.Dispatcher().InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
}

// The three products share the Water element, so it is the pack type that tells their requests
// apart.
INSTANTIATE_TEST_SUITE_P(
    ProductInteraction, PackOpeningTest,
    ::testing::Values(HandPackCase{"WaterBasic", test::kTidewater, CardElement::Water, CardPackType::Basic},
                      HandPackCase{"Primordial", test::kElderdawn, CardElement::Water,
                                   CardPackType::Primordial},
                      HandPackCase{"Ghost", test::kVeilwisp, CardElement::Water, CardPackType::Ghost}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProductInteractionTest, ABoxOfPacksSpillsEightPacksIntoTheHandWhateverTheirHoldCount) {
    Subscription reveal = player.StandInReveal();
    DisplaySlot& slot = player.StockedShelfSlot(test::kTidewaterBox, 1);
    player.TakeFrom(slot);
    ASSERT_EQ(player.Unit().ProductCount(), 1);
    Product* box = player.Unit().FirstProduct();
    EXPECT_TRUE(HoldController::Instance()->IsHolding()); // a box of packs is held alone
    EXPECT_FALSE(player.Ui().ReturnButton().ActiveSelf());

    std::vector<double> joined;
    const auto now = [&] { return game.GetScene().GetTime().time; };
    ASSERT_TRUE(game.Press(player.Ui().OpenButton()));
    // The clock is read after the press, so one frame is taken off to get the moment of opening.
    const double openedAt = now() - test::TestScene::kFrame;
    // Packs that are already in the hand after the press are not timed. With one there already,
    // seven more arrivals are recorded, which is why at least 7 and not 8 are asked for below.
    int seen = player.Unit().ProductCount();
    EXPECT_FALSE(HoldController::Instance()->IsHolding());
    EXPECT_FALSE(player.Ui().IsShown());
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The condition doubles as a recorder: whenever it is evaluated, it stamps the packs
            // that joined since the last time, even if several came together.
            for (; seen < player.Unit().ProductCount(); ++seen) {
                joined.push_back(now() - openedAt);
            }
            return player.Unit().ProductCount() >= 8 && player.Ui().IsShown() && !player.Unit().IsOpening();
        },
        3.0f));
    // Extra time for a ninth pack to turn up, if there were one, before the count is taken as
    // final.
    game.RunFor(0.5f);
    EXPECT_EQ(player.Unit().ProductCount(), 8);
    ASSERT_GE(joined.size(), 7u);
    // Packs join 0.15 s apart, and n arrivals have n - 1 gaps: 7 arrivals span 6 x 0.15 = 0.9 s,
    // give or take 0.05 s for frame steps. The size check above also makes sure there is a first
    // and a last arrival.
    EXPECT_NEAR(joined.back() - joined.front(), 0.15 * static_cast<double>(joined.size() - 1), 0.05);
    for (Product* held : player.Unit().ProductList()) {
        EXPECT_EQ(held->GetProductSO()->ID, test::kTidewater);
        EXPECT_TRUE(player.InHand(*held));
    }
    EXPECT_FALSE(box->Object().ActiveSelf()); // the opened box went back to the pool
    EXPECT_TRUE(player.Ui().OpenButton().ActiveSelf());

    // Eight is more than a hand holds of these packs: no more can be taken.
    player.Stocking().Fill(slot, test::kTidewater, 3);
    // The slot is free for packs because the box that stood on it was taken. The take button stays
    // visible with a full hand; the refusal comes with the press.
    player.Stocking().LookAt(slot);
    ASSERT_TRUE(player.Ui().TakeButton().ActiveSelf());
    const std::size_t toasts = game.Toasts().size();
    const int errors = player.Stocking().CuePlays(AudioName::Error);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ExpectRefused("Hand is full!", toasts, errors);
    EXPECT_EQ(player.Unit().ProductCount(), 8);
}

TEST_F(ProductInteractionTest, AnOrdinaryItemOffersNoOpenButtonSinceItWouldOnlyBeLost) {
    DisplaySlot& slot = player.StockedShelfSlot(test::kVelvet, 2);
    player.TakeFrom(slot);
    ASSERT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_FALSE(player.Ui().OpenButton().ActiveSelf());
    EXPECT_FALSE(player.Ui().ReturnButton().ActiveSelf());
    // Calls the action directly, past the hidden button, to show that the item is kept even then.
    player.Unit().OpenProduct();
    EXPECT_EQ(player.Unit().ProductCount(), 1);
}

TEST_F(ProductInteractionTest, AReturnedCardGoesBackToTheCollectionInItsRarityAndTheOtherStays) {
    // A card's product ID is its card ID moved up by a fixed offset, so cards and ordinary
    // products share one ID range without meeting.
    const int cardProduct = CatalogLoader::kCardProductIDOffset + test::kBrookOtter;
    Box& box = player.OpenBoxLookedAt(BoxSize::_20x10x7, cardProduct, 2);
    ASSERT_EQ(box.ProductList().size(), 2u);
    // The one on top is taken first.
    box.ProductList().back()->Object().GetComponent<Card>()->SetCardRarity(CardRarity::GoldEdition);
    // Two different rarities make the cards distinguishable, so the counts below can tell which of
    // them was returned.
    box.ProductList().front()->Object().GetComponent<Card>()->SetCardRarity(CardRarity::Ex);
    ASSERT_TRUE(player.Looking().TakeButton().ActiveSelf());
    // The first card is taken with the button for free hands. After that the hand's own screen is
    // up, and its take button gets the second.
    ASSERT_TRUE(game.Press(player.Looking().TakeButton()));
    game.RunFor(0.1f);
    ASSERT_EQ(player.Unit().CurrentBox(), &box);
    ASSERT_TRUE(game.Press(player.Ui().TakeButton()));
    ASSERT_EQ(player.Unit().ProductCount(), 2);
    EXPECT_TRUE(box.IsEmpty());
    Product* first = player.Unit().FirstProduct();
    Product* second = player.Unit().LastProduct();
    EXPECT_TRUE(player.Ui().ReturnButton().ActiveSelf());
    EXPECT_FALSE(player.Ui().OpenButton().ActiveSelf());

    CardManager& cards = *CardManager::Instance();
    // The collection may already hold such cards, so the checks compare against these counts
    // instead of fixed numbers.
    const int goldBefore = cards.GetCardCount(test::kBrookOtter, CardRarity::GoldEdition);
    const int exBefore = cards.GetCardCount(test::kBrookOtter, CardRarity::Ex);
    // Returning takes the front item, unlike placing and throwing, which take the top one. The
    // gold card was taken first, so its count rises and the Ex card stays in the hand.
    ASSERT_TRUE(game.Press(player.Ui().ReturnButton()));
    EXPECT_EQ(cards.GetCardCount(test::kBrookOtter, CardRarity::GoldEdition), goldBefore + 1);
    EXPECT_EQ(cards.GetCardCount(test::kBrookOtter, CardRarity::Ex), exBefore);
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_EQ(player.Unit().FirstProduct(), second);
    EXPECT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_TRUE(player.Ui().ReturnButton().ActiveSelf());
    // The collection is credited at the press, while the card object needs a moment to vanish
    // before it is inactive.
    game.RunFor(0.7f);
    EXPECT_FALSE(first->Object().ActiveSelf()); // it sank away and went back to the pool

    ASSERT_TRUE(game.Press(player.Ui().ReturnButton()));
    EXPECT_EQ(cards.GetCardCount(test::kBrookOtter, CardRarity::Ex), exBefore + 1);
    EXPECT_FALSE(player.Unit().InteractionEnabled());
    EXPECT_FALSE(player.Ui().IsShown());
}

TEST_F(ProductInteractionTest, ALooseCardIsPickedUpFromTheFloorByATap) {
    Product& card = player.LooseItem(CatalogLoader::kCardProductIDOffset + test::kBrookOtter);
    player.PickUp(card);
    ASSERT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_EQ(player.Unit().FirstProduct(), &card);
    EXPECT_TRUE(player.InHand(card));
    EXPECT_TRUE(player.Ui().ReturnButton().ActiveSelf());
}

TEST_F(ProductInteractionTest, AHeldBundleBoxShowsItsValueAndOffersNeitherOpenNorReturn) {
    Product& bundle = player.LooseItem(CatalogLoader::kBundleProductID);
    // Set before the pickup, so the value is there when the hand's screen comes up. The expected
    // text has no trailing zero: 12.5 and not 12.50.
    bundle.Object().GetComponent<BundleBox>()->SetBundleBoxValue(12.5f);
    player.PickUp(bundle);
    ASSERT_TRUE(player.Ui().IsShown());
    ASSERT_TRUE(player.Ui().Message().ActiveSelf());
    EXPECT_EQ(player.Ui().InteractionMessageText().Text(), "Bundle Box Value: <color=yellow>$12.5</color>");
    EXPECT_FALSE(player.Ui().OpenButton().ActiveSelf());
    EXPECT_FALSE(player.Ui().ReturnButton().ActiveSelf());
}

// ---- refusals -----------------------------------------------------------------------------

enum class HandTarget { ShelfSlot, FridgeSlot, Box };

// One refused action: what the player aims at, what is already in it, whether the take or the
// place button is pressed, and the message expected. The box size matters only for box targets, so
// slot cases leave it at {}.
struct HandRefusalCase {
    std::string name;
    HandTarget target;
    int targetProduct; // -1: empty
    int targetCount;   // for a box: -1 as delivered
    BoxSize boxSize;
    bool take;
    std::string message;
};

void PrintTo(const HandRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class HandRefusalTest : public ::testing::TestWithParam<HandRefusalCase> {};

// A pack in hand, aimed at a slot or a box that will not have it (or give another product).
TEST_P(HandRefusalTest, IsToldInRedWithTheErrorCueAndChangesNothing) {
    const HandRefusalCase& c = GetParam();
    test::TestScene game;
    HandPlayer player{game};
    // The pack comes from another shelf than the target, so taking it does not disturb the slot
    // under test.
    DisplaySlot& source = player.StockedShelfSlot(test::kTidewater, 2, 1);
    DisplaySlot* slot = nullptr;
    Box* box = nullptr;
    int there = 0;
    if (c.target == HandTarget::Box) {
        box = &player.Stocking().BoxOnFloor(c.boxSize, c.targetProduct);
        // Has to happen before Open, since the items appear as the lid opens. A count of -1 leaves
        // the box as it was delivered.
        if (c.targetCount >= 0) {
            box->GetBoxData()->productCount = c.targetCount;
        }
        box->Open();
        game.RunFor(0.8f);
        // Noted once the box is open and filled, to be compared with the count after the refusal.
        there = box->GetProductCount();
    } else {
        Display& display = c.target == HandTarget::FridgeSlot ? player.Stocking().PlacedFridge()
                                                              : player.Stocking().DefaultShelf();
        slot = &StockingPlayer::ChestSlot(display);
        if (c.targetProduct != -1) {
            player.Stocking().Fill(*slot, c.targetProduct, c.targetCount);
        }
        there = slot->GetProductCount();
    }
    // Comes after the target is prepared and before the player turns to it: the pack must be in
    // the hand when the target comes into view, or the hand's own buttons would not be shown.
    player.TakeFrom(source);
    ASSERT_EQ(player.Unit().ProductCount(), 1);
    if (box != nullptr) {
        const glm::vec3 at = box->GetTransform().Position();
        game.Look({at.x, test::kEye, at.z + 1.0f}, at);
        game.RunFor(0.2f);
        ASSERT_EQ(player.Unit().CurrentBox(), box);
    } else {
        player.Stocking().LookAt(*slot);
        ASSERT_EQ(player.Unit().CurrentDisplaySlot(), slot);
    }
    const std::size_t toasts = game.Toasts().size();
    const int errors = player.Stocking().CuePlays(AudioName::Error);

    Button& button = c.take ? player.Ui().TakeButton() : player.Ui().PlaceButton();
    // The button is offered even though the action will be refused, so the player gets a reason
    // instead of a missing button.
    ASSERT_TRUE(button.ActiveSelf());
    ASSERT_TRUE(game.Press(button));

    ASSERT_EQ(game.Toasts().size(), toasts + 1);
    EXPECT_EQ(game.LastToast(), c.message);
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(player.Stocking().CuePlays(AudioName::Error), errors + 1);
    EXPECT_EQ(player.Unit().ProductCount(), 1);
    EXPECT_TRUE(player.Unit().InteractionEnabled());
    EXPECT_EQ(box != nullptr ? box->GetProductCount() : slot->GetProductCount(), there);
}

// Each case breaks one rule. An empty target (-1) isolates the kind of furniture or the box size,
// a target with velvet the product match, and a target full of the same packs the room left: 32 on
// the slot, or a box as delivered.
INSTANTIATE_TEST_SUITE_P(
    ProductInteraction, HandRefusalTest,
    ::testing::Values(
        HandRefusalCase{
            "PlacingOnAFridge", HandTarget::FridgeSlot, -1, 0, {}, false, "Can only display in Shelf!"},
        HandRefusalCase{"PlacingOnAnotherProduct",
                        HandTarget::ShelfSlot,
                        test::kVelvet,
                        2,
                        {},
                        false,
                        "Product type doesn't match!"},
        HandRefusalCase{
            "PlacingOnAFullSlot", HandTarget::ShelfSlot, test::kTidewater, 32, {}, false, "Display Full!"},
        HandRefusalCase{"TakingAnotherProduct",
                        HandTarget::ShelfSlot,
                        test::kVelvet,
                        2,
                        {},
                        true,
                        "Product type doesn't match!"},
        HandRefusalCase{"PlacingInAFullBox", HandTarget::Box, test::kTidewater, -1, BoxSize::_15x15x15, false,
                        "Box is full!"},
        HandRefusalCase{"PlacingInABoxOfAnotherProduct", HandTarget::Box, test::kVelvet, 3,
                        BoxSize::_15x15x15, false, "Product type doesn't match!"},
        HandRefusalCase{"PlacingInABoxOfTheWrongSize", HandTarget::Box, -1, -1, BoxSize::_30x20x20, false,
                        "Box size incorrect!"},
        HandRefusalCase{"TakingFromABoxOfAnotherProduct", HandTarget::Box, test::kVelvet, 3,
                        BoxSize::_15x15x15, true, "Product type doesn't match!"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace qm
