#include "game/album/AlbumInteractionUI.hpp"
#include "game/album/AlbumTesting.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/handling/ProductInteractionUI.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/MovementUI.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"
#include "support/ScreenAudit.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace qm {
namespace {

class AlbumControlsTest : public ::testing::Test {
protected:
    test::TestScene game;
    test::AlbumPlayer player{game};
};

TEST_F(AlbumControlsTest, TheCountersReadEntriesOverRegularCardsTimesTwelveAndTheSpread) {
    player.Collect({{1, CardRarity::Basic}, {1, CardRarity::GoldEdition}, {2, CardRarity::Basic}});
    player.Cards().AddCard(2, CardRarity::Basic); // a copy is no new entry
    player.Open();
    // The shipped catalog has 80 regular cards, each in twelve rarities.
    EXPECT_EQ(player.Ui().CardsCollectedCountText().Text(), "3/960");
    EXPECT_EQ(player.Ui().PageCountText().Text(), "1/147");
}

TEST(AlbumCountersTest, SpecialCardsCountInTheFirstNumberOnly) {
    test::TestScene::Options options;
    options.catalog = &test::SmallCatalog();
    test::TestScene game(options);
    test::AlbumPlayer player{game};
    // Every regular card in every rarity it can come in, then a primordial and a ghost card.
    for (int id = 1; id <= 7; ++id) {
        for (int rarity = 0; rarity < 12; ++rarity) {
            player.Cards().AddCard(id, static_cast<CardRarity>(rarity));
        }
    }
    player.Collect({{8, CardRarity::Primordial}, {9, CardRarity::Ghost}});
    player.Open();
    EXPECT_EQ(player.Ui().CardsCollectedCountText().Text(), "86/84");
}

TEST_F(AlbumControlsTest, TheSortButtonNamesTheSortItAppliesNext) {
    // Three cards whose sorts all disagree: by ID 1, 2, 3; rarity; count; value.
    player.Collect({{3, CardRarity::Basic}, {1, CardRarity::FirstEdition}, {2, CardRarity::SilverEdition}});
    player.Collect({{3, CardRarity::Basic}, {3, CardRarity::Basic}, {1, CardRarity::FirstEdition}});
    player.Open();
    AlbumInteractionUI& ui = player.Ui();
    const auto firstShown = [&] { return test::AlbumPlayer::Shown(*player.Book().LeftPage()[0]); };
    // The game starts sorted by ID, and opening the book sorts the new cards in.
    EXPECT_EQ(ui.SortButtonText().Text(), "Sort by Rarity");
    EXPECT_EQ(firstShown(), (test::CardPair{1, CardRarity::FirstEdition}));

    struct Press {
        const char* labelAfter;
        test::CardPair firstAfter;
    };
    const Press presses[] = {
        {"Sort by Quantity", {2, CardRarity::SilverEdition}}, // by rarity: the highest first
        {"Sort by Value", {3, CardRarity::Basic}},            // by quantity: three copies
        {"Sort by ID", {}},                                   // by value: checked below
        {"Sort by Rarity", {1, CardRarity::FirstEdition}},    // by ID again
    };
    for (const Press& press : presses) {
        ASSERT_TRUE(game.PressEnabled(ui.SortButton()));
        EXPECT_EQ(ui.SortButtonText().Text(), press.labelAfter);
        if (press.firstAfter.first != 0) {
            EXPECT_EQ(firstShown(), press.firstAfter) << "after the press that reads " << press.labelAfter;
        } else {
            // The most valuable entry first: no other entry on the page is worth more.
            const float first = player.Book().LeftPage()[0]->GetCard().CardValue();
            for (int i = 1; i < 3; ++i) {
                EXPECT_GE(first,
                          player.Book().LeftPage()[static_cast<std::size_t>(i)]->GetCard().CardValue());
            }
        }
    }
}

TEST_F(AlbumControlsTest, EveryStartOfTheGameBeginsSortedByID) {
    player.Collect(
        {{5, CardRarity::Basic}, {2, CardRarity::Ex}, {2, CardRarity::Basic}, {9, CardRarity::Basic}});
    player.Cards().SortByValue();
    game.Restart();
    // Read as the album reads it, from the list's end: lowest ID first, then lowest rarity.
    const std::vector<test::CardPair> expected = {
        {2, CardRarity::Basic}, {2, CardRarity::Ex}, {5, CardRarity::Basic}, {9, CardRarity::Basic}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(player.EntryAtPlace(static_cast<int>(k)), expected[k]) << "place " << k;
    }
    EXPECT_EQ(player.Ui().SortButtonText().Text(), "Sort by Rarity");
}

TEST_F(AlbumControlsTest, ReopeningShowsTheSameSpreadSortedByTheLastSort) {
    player.CollectRange(20, 45);
    player.Open();
    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    // New cards, collected while the book was shut, go to the list's end.
    player.CollectRange(1, 12);
    player.Open();
    EXPECT_EQ(player.Ui().PageCountText().Text(), "2/147");
    EXPECT_EQ(player.Book().CurrentPage(), 2);
    // Sorted by ID again: the second spread now starts at card 13... which is not held, so 20.
    EXPECT_EQ(player.Book().LeftPage()[0]->GetCardSO()->ID, 20);
    EXPECT_EQ(player.Book().RightPage()[5]->GetCardSO()->ID, 31);
}

TEST_F(AlbumControlsTest, LookingAtACardSelectsItAndShowsItsValue) {
    player.CollectRange(1, 12);
    player.Open();
    AlbumInteractionUI& ui = player.Ui();
    EXPECT_FALSE(ui.TakeButton().ActiveInHierarchy());
    CardTemplate& slot = *player.Book().RightPage()[4];
    player.LookAt(slot);
    ASSERT_EQ(player.Unit().SelectedCard(), &slot);
    EXPECT_TRUE(slot.Highlighted());
    EXPECT_TRUE(ui.TakeButton().ActiveInHierarchy());
    EXPECT_EQ(ui.CardValueAmountText().Text(), AlbumInteractionUI::ValueText(slot.GetCard().CardValue()));
    game.RunFor(0.2f);
    EXPECT_NEAR(ui.CardValueGroup().Alpha(), 1.0f, 1e-4f);

    // From one card to the next: one outline at a time.
    CardTemplate& other = *player.Book().LeftPage()[1];
    player.LookAt(other);
    EXPECT_EQ(player.Unit().SelectedCard(), &other);
    EXPECT_FALSE(slot.Highlighted());
    // Past the book's edge: nothing is selected and the value fades out.
    const Camera& eye = *Camera::Main(game.GetScene());
    game.Look(eye.Position(), eye.Position() + eye.GetTransform().Up() + eye.Forward() * 0.2f);
    game.RunFor(0.2f);
    EXPECT_EQ(player.Unit().SelectedCard(), nullptr);
    EXPECT_FALSE(other.Highlighted());
    EXPECT_FALSE(ui.TakeButton().ActiveInHierarchy());
    EXPECT_NEAR(ui.CardValueGroup().Alpha(), 0.0f, 1e-4f);
}

TEST(AlbumValueTextTest, ShowsTheShortestFormWithoutFixedDecimals) {
    EXPECT_EQ(AlbumInteractionUI::ValueText(211.0f), "$211");
    EXPECT_EQ(AlbumInteractionUI::ValueText(1.42f), "$1.42");
    EXPECT_EQ(AlbumInteractionUI::ValueText(32.91f), "$32.91");
}

// What the dispatcher was handed when the album let go of the taken card.
struct HandOver {
    IInteractable* used = nullptr;
    int uses = 0;
};

class AlbumTakeTest : public AlbumControlsTest {
protected:
    void SetUp() override {
        interacted_ = InteractionController::Instance()->OnInteracted.Subscribe([this] {
            ++handOver.uses;
            handOver.used = InteractionController::Instance()->GetInteractableObject();
        });
    }
    HandOver handOver;

private:
    Subscription interacted_;
};

TEST_F(AlbumTakeTest, ATapOnTheSelectedCardTakesItIntoTheHand) {
    player.CollectRange(1, 5, CardRarity::GoldEdition);
    player.Cards().AddCard(3, CardRarity::GoldEdition);
    player.Open();
    const int usesBefore = handOver.uses;
    CardTemplate& slot = *player.Book().LeftPage()[2]; // card 3, held twice
    ASSERT_EQ(slot.GetCardSO()->ID, 3);
    const float value = slot.GetCard().CardValue();
    player.LookAt(slot);
    game.TapCentre();

    EXPECT_EQ(player.Cards().GetCardCount(3, CardRarity::GoldEdition), 1);
    EXPECT_FALSE(player.Ui().IsShown());
    ASSERT_EQ(handOver.uses, usesBefore + 1);
    auto* item = dynamic_cast<Product*>(handOver.used);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetProductSO()->ID, CatalogLoader::kCardProductIDOffset + 3);
    const Card* card = item->Object().GetComponent<Card>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCardSO()->ID, 3);
    EXPECT_EQ(card->GetCardRarity(), CardRarity::GoldEdition);
    EXPECT_FLOAT_EQ(card->CardValue(), value);
    EXPECT_FALSE(item->Outlined());
    // It came out of the book where it lay, not inside the book that is being put away.
    EXPECT_FALSE(item->GetTransform().IsChildOf(player.Book().GetTransform()));
    // A copy is left: its place stays filled while the book closes.
    EXPECT_TRUE(slot.Shown());
    EXPECT_EQ(player.Unit().SelectedCard(), nullptr);
    EXPECT_FALSE(slot.Highlighted());
}

TEST_F(AlbumTakeTest, TakingTheLastCopyRemovesTheEntryAndEmptiesItsPlace) {
    player.CollectRange(1, 4);
    player.Open();
    CardTemplate& slot = *player.Book().RightPage()[0];
    ASSERT_FALSE(slot.Shown()); // four cards fill the left page only
    CardTemplate& second = *player.Book().LeftPage()[1];
    ASSERT_EQ(second.GetCardSO()->ID, 2);
    player.LookAt(second);
    ASSERT_TRUE(game.PressEnabled(player.Ui().TakeButton()));
    EXPECT_EQ(player.Cards().CardsCollected(), 3);
    EXPECT_EQ(player.Cards().GetCardCount(2, CardRarity::Basic), 0);
    EXPECT_FALSE(second.Shown());
    EXPECT_TRUE(player.Book().IsShown()); // closing
    EXPECT_EQ(handOver.uses, 2);          // the opening, then the card into the hand
    EXPECT_NE(dynamic_cast<Product*>(handOver.used), nullptr);
    // The card is in the hand now, and the album waits until the hand is free: put back into the
    // collection, it is in its place again when the album opens.
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    const auto* hand = game.GetScene().FindComponent<ProductInteractionUI>();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(game.PressEnabled(hand->ReturnButton()));
    EXPECT_EQ(player.Cards().GetCardCount(2, CardRarity::Basic), 1);
    game.RunFor(1.0f);
    player.Open();
    EXPECT_EQ(player.Book().LeftPage()[1]->GetCardSO()->ID, 2);
    EXPECT_TRUE(player.Book().LeftPage()[3]->Shown());
}

TEST_F(AlbumTakeTest, TheSameCardInAnotherRarityKeepsItsPlaceWhenTheLastCopyGoes) {
    player.Collect({{2, CardRarity::Basic}, {2, CardRarity::FirstEdition}});
    player.Open();
    CardTemplate& firstEdition = *player.Book().LeftPage()[1];
    ASSERT_EQ(firstEdition.GetCardRarity(), CardRarity::FirstEdition);
    player.LookAt(firstEdition);
    ASSERT_TRUE(game.PressEnabled(player.Ui().TakeButton()));
    EXPECT_TRUE(player.Book().LeftPage()[0]->Shown());
    EXPECT_FALSE(firstEdition.Shown());
}

TEST_F(AlbumTakeTest, ALongPressOnACardTakesNothing) {
    player.CollectRange(1, 6);
    player.Open();
    CardTemplate& slot = *player.Book().LeftPage()[0];
    player.LookAt(slot);
    game.HoldCentre(0.6f);
    EXPECT_EQ(player.Cards().GetCardCount(1, CardRarity::Basic), 1);
    EXPECT_TRUE(player.Ui().IsShown());
    EXPECT_EQ(handOver.uses, 1); // only the opening
    // A quick tap then takes it.
    game.TapCentre();
    EXPECT_EQ(player.Cards().GetCardCount(1, CardRarity::Basic), 0);
}

TEST_F(AlbumTakeTest, ATapAwayFromTheSelectedCardTakesNothing) {
    player.CollectRange(1, 6);
    player.Open();
    player.LookAt(*player.Book().LeftPage()[0]);
    const glm::vec2 corner{200.0f, 540.0f};
    game.Input().Press(7, corner);
    game.Frame();
    game.Input().Release(7, corner);
    game.Frame();
    EXPECT_EQ(player.Cards().CardsCollected(), 6);
    EXPECT_TRUE(player.Ui().IsShown());
}

TEST_F(AlbumTakeTest, AQuickWiggleOnTheCardIsALookNotATap) {
    player.CollectRange(1, 6);
    player.Open();
    CardTemplate& slot = *player.Book().LeftPage()[0];
    player.LookAt(slot);
    const glm::vec2 centre = game.Input().ScreenSize() * 0.5f;
    // Down on the card, a slide away and back, up on it again, all quickly: the view turned
    // there and back, and the card is still the one looked at.
    game.Input().Press(7, centre);
    game.Frame();
    game.Input().Move(7, centre + glm::vec2(40.0f, 0.0f));
    game.Frame();
    game.Input().Move(7, centre);
    game.Frame();
    ASSERT_EQ(player.Unit().SelectedCard(), &slot);
    game.Input().Release(7, centre);
    game.Frame();
    EXPECT_EQ(player.Cards().CardsCollected(), 6);
    EXPECT_TRUE(player.Ui().IsShown());
}

TEST_F(AlbumControlsTest, OpeningAndClosingTheBookAreHeard) {
    std::vector<AudioName> cues;
    Subscription heard =
        game.GetScene().Signals().On<CueRequested>([&](const CueRequested& c) { cues.push_back(c.cue); });
    player.Open();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), AudioName::Interact), 1);
    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    EXPECT_EQ(std::count(cues.begin(), cues.end(), AudioName::Interact), 2);
}

TEST_F(AlbumControlsTest, WhileOpenTheStickAndOverlayAreAwayAndClosingBringsThemBack) {
    player.CollectRange(1, 2);
    OverlayUI& overlay = *OverlayUI::Instance();
    MovementUI& movement = *MovementUI::Instance();
    player.Open();
    EXPECT_FALSE(movement.IsMovementShown());
    EXPECT_TRUE(movement.IsShown()); // the look stays, to look from card to card
    EXPECT_FALSE(overlay.AlbumButton().ActiveInHierarchy());
    EXPECT_TRUE(InteractionController::Instance()->InInteraction());
    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    EXPECT_TRUE(movement.IsMovementShown());
    EXPECT_TRUE(overlay.AlbumButton().ActiveInHierarchy());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    EXPECT_FALSE(player.Ui().IsShown());
}

TEST_F(AlbumControlsTest, EveryControlIsInReachAndClearOfTheOtherScreens) {
    player.CollectRange(1, 30);
    player.Open();
    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    player.LookAt(*player.Book().RightPage()[2]); // the take control and the value show too
    game.RunFor(0.2f);
    ASSERT_TRUE(player.Ui().TakeButton().ActiveInHierarchy());
    EXPECT_EQ(test::UnreachableButtons(game), std::vector<std::string>{});
    EXPECT_EQ(test::CoveredByOtherScreens(game), std::vector<std::string>{});
}

TEST_F(AlbumControlsTest, TheEscapeWayOutClosesTheBook) {
    player.Open();
    EXPECT_TRUE(InteractionController::Instance()->LeaveCurrentMode());
    EXPECT_FALSE(player.Ui().IsShown());
    EXPECT_FALSE(InteractionController::Instance()->InInteraction());
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    EXPECT_FALSE(player.Book().IsShown());
}

} // namespace
} // namespace qm
