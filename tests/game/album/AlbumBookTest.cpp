/*
 * Drives the album through a running test store and checks what its spreads show, where the book
 * stands before the player's eye, and how opening, turning and closing overlap. Each test collects
 * cards through the shared player helper, opens the book and presses the on-screen buttons, then
 * runs game time forward before it reads the slots again. That order matters, because cards,
 * labels and transforms change at different moments of an animation. Cards are collected by ID, so
 * a slot's expected ID follows from its spread: twelve entries each, six to a page.
 */
#include "game/album/Album.hpp"
#include "game/album/AlbumTesting.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/player/InteractionController.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

class AlbumBookTest : public ::testing::Test {
protected:
    test::TestScene game;
    // Built from game, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse, which keeps the scene alive for as long as the helper refers to
    // it.
    test::AlbumPlayer player{game};
};

TEST_F(AlbumBookTest, ThirteenEntriesFillTheFirstSpreadAndOneSlotOfTheSecond) {
    player.CollectRange(1, 13);
    // A copy raises the count of the entry and adds no new one. The list stays at 13 entries, so
    // exactly one of them spills onto the second spread.
    player.Cards().AddCard(4, CardRarity::Basic); // a second copy
    player.Open();
    const Album& book = player.Book();
    // Place k of the first spread shows entry N - 1 - k: left page 0..5, right page 6..11.
    for (int i = 0; i < Album::CARDS_PER_SINGLE_PAGE; ++i) {
        const CardTemplate& left = *book.LeftPage()[static_cast<std::size_t>(i)];
        const CardTemplate& right = *book.RightPage()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(left.Shown()) << "left slot " << i;
        ASSERT_TRUE(right.Shown()) << "right slot " << i;
        EXPECT_EQ(test::AlbumPlayer::Shown(left), player.EntryAtPlace(i)) << "left slot " << i;
        EXPECT_EQ(test::AlbumPlayer::Shown(right), player.EntryAtPlace(6 + i)) << "right slot " << i;
    }
    // The list sorted by ID reads 1 to 12 on the first spread; card 4 is held twice.
    EXPECT_EQ(book.LeftPage()[0]->GetCardSO()->ID, 1);
    EXPECT_EQ(book.LeftPage()[3]->CountText(), "x2");
    EXPECT_EQ(book.LeftPage()[0]->CountText(), "x1");

    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    // The slots are read only after the whole turn, since the pages are refilled while the loose
    // page passes over them.
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    ASSERT_TRUE(book.LeftPage()[0]->Shown());
    EXPECT_EQ(test::AlbumPlayer::Shown(*book.LeftPage()[0]), player.EntryAtPlace(12));
    EXPECT_EQ(book.LeftPage()[0]->GetCardSO()->ID, 13);
    for (int i = 1; i < Album::CARDS_PER_SINGLE_PAGE; ++i) {
        EXPECT_FALSE(book.LeftPage()[static_cast<std::size_t>(i)]->Shown()) << "left slot " << i;
    }
    for (const CardTemplate* slot : book.RightPage()) {
        EXPECT_FALSE(slot->Shown());
    }
}

TEST_F(AlbumBookTest, TheOpenBookFacesTheEyeWithItsPagesLeftAndRightOfTheMiddle) {
    player.CollectRange(1, 12);
    player.Open();
    const Camera& eye = *Camera::Main(game.GetScene());
    const glm::vec2 screen = game.Input().ScreenSize();
    // The directions are unit vectors, so a dot product above 0.99 allows a tilt of about 8
    // degrees. A failed ASSERT in here leaves only the lambda, and the loops below go on to the
    // next slot.
    const auto check = [&](const CardTemplate& slot, bool left) {
        const Transform& card = slot.GetCard().GetTransform();
        // Face on to the reader, upright, and on the screen on its own page's side.
        EXPECT_GT(glm::dot(card.Forward(), eye.Forward()), 0.99f);
        EXPECT_GT(glm::dot(card.Up(), eye.GetTransform().Up()), 0.99f);
        const auto at = eye.WorldToScreenPoint(card.Position(), screen);
        ASSERT_TRUE(at.has_value());
        EXPECT_GT(at->pixel.y, 0.0f);
        EXPECT_LT(at->pixel.y, screen.y);
        if (left) {
            EXPECT_GT(at->pixel.x, 0.0f);
            EXPECT_LT(at->pixel.x, screen.x * 0.5f);
        } else {
            EXPECT_GT(at->pixel.x, screen.x * 0.5f);
            EXPECT_LT(at->pixel.x, screen.x);
        }
    };
    for (const CardTemplate* slot : player.Book().LeftPage()) {
        check(*slot, true);
    }
    for (const CardTemplate* slot : player.Book().RightPage()) {
        check(*slot, false);
    }
    // Reading order: the first slot is the top left one of its page.
    const auto first =
        eye.WorldToScreenPoint(player.Book().LeftPage()[0]->GetCard().GetTransform().Position(), screen);
    const auto last =
        eye.WorldToScreenPoint(player.Book().LeftPage()[5]->GetCard().GetTransform().Position(), screen);
    // Slot 5 is the last of the six and lies in the opposite corner. Pixel y grows downwards, so
    // the upper slot has the smaller value.
    EXPECT_LT(first->pixel.x, last->pixel.x);
    EXPECT_LT(first->pixel.y, last->pixel.y);
}

TEST_F(AlbumBookTest, TheBookRisesAndItsCoverSwingsOpenThenBothGoBackOnClosing) {
    player.CollectRange(1, 3);
    player.PastLoading();
    // The opening is done step by step here, because Open() returns only once the cover lies open
    // and the stages in between would be missed.
    game.Look({2.0f, 1.6f, 2.0f}, {2.0f, 1.6f, 0.0f});
    game.RunFor(0.1f);
    EXPECT_FALSE(player.Book().IsShown());
    ASSERT_TRUE(game.PressEnabled(OverlayUI::Instance()->AlbumButton()));
    const Album& book = player.Book();
    EXPECT_TRUE(book.IsShown());
    EXPECT_TRUE(book.InAnimation());
    EXPECT_LT(book.VisualTransform().LocalPosition().y, -0.5f);
    // The movements follow each other: after 0.55 seconds the book has risen fully while the cover
    // still swings, and 0.4 seconds later both are at rest.
    game.RunFor(0.55f);
    EXPECT_NEAR(book.VisualTransform().LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_TRUE(book.InAnimation()); // the cover is still swinging
    game.RunFor(0.4f);
    EXPECT_FALSE(book.InAnimation());
    const glm::quat open = QuatFromEuler({Album::kOpenAngle, 0.0f, 0.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.9999
    // the two rotations differ by less than about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(book.FrontCoverTransform().LocalRotation(), open)), 0.9999f);

    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    EXPECT_FALSE(player.Ui().IsShown());
    game.RunFor(0.5f);
    EXPECT_TRUE(book.IsShown()); // still closing
    game.RunFor(0.3f);
    EXPECT_FALSE(book.IsShown());
    EXPECT_NEAR(book.VisualTransform().LocalPosition().y, Album::kLoweredHeight, 1e-3f);
    // No rotation at all has a w of 1 or -1, so this says the cover is shut again.
    EXPECT_GT(std::abs(book.FrontCoverTransform().LocalRotation().w), 0.9999f);
    // Put away, its cards are out of every ray's way.
    EXPECT_FALSE(player.Book().LeftPage()[0]->Shown());
}

TEST_F(AlbumBookTest, APageTurnIgnoresFurtherTurnsUntilItEnds) {
    player.CollectRange(1, 40);
    int turnCues = 0;
    // The handler writes to turnCues by reference, so the counter is declared first and outlives
    // the subscription.
    Subscription cues = game.GetScene().Signals().On<CueRequested>(
        [&](const CueRequested& c) { turnCues += c.cue == AudioName::PageTurn ? 1 : 0; });
    player.Open();
    AlbumInteractionUI& ui = player.Ui();
    // On the first spread there is nothing to go back to.
    EXPECT_FALSE(ui.PreviousPageButton().ActiveInHierarchy());
    EXPECT_EQ(ui.PageCountText().Text(), "1/147");

    ASSERT_TRUE(game.PressEnabled(ui.NextPageButton()));
    EXPECT_TRUE(player.Book().TurningPageShown());
    ASSERT_TRUE(game.PressEnabled(ui.NextPageButton())); // while the page turns: ignored
    // Page number and label move on when the turn starts, not when it ends. A second press that
    // was accepted would already read 3/147 here.
    EXPECT_EQ(ui.PageCountText().Text(), "2/147");
    EXPECT_EQ(player.Book().CurrentPage(), 2);
    EXPECT_EQ(turnCues, 1);
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    EXPECT_FALSE(player.Book().TurningPageShown());

    ASSERT_TRUE(game.PressEnabled(ui.NextPageButton()));
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    EXPECT_EQ(ui.PageCountText().Text(), "3/147");
    // Spread p starts at entry 12 * (p - 1) + 1, so spread 3 starts at 25 and spread 2 runs from
    // 13 to 24.
    EXPECT_EQ(player.Book().LeftPage()[0]->GetCardSO()->ID, 25);
    ASSERT_TRUE(game.PressEnabled(ui.PreviousPageButton()));
    game.RunFor(test::AlbumPlayer::kTurnSeconds);
    EXPECT_EQ(ui.PageCountText().Text(), "2/147");
    EXPECT_EQ(player.Book().LeftPage()[0]->GetCardSO()->ID, 13);
    EXPECT_EQ(player.Book().RightPage()[5]->GetCardSO()->ID, 24);
    // Four presses found an enabled button, but the one made during a turn gave no cue.
    EXPECT_EQ(turnCues, 3);
}

TEST_F(AlbumBookTest, TheTurningPageCarriesTheOldRightPageAndTheRealPagesFillAsItPasses) {
    player.CollectRange(1, 24);
    player.Open();
    const Album& book = player.Book();
    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    // The loose page's front shows the spread left behind, its back the new left page.
    EXPECT_EQ(book.TurningRightFace()[0]->GetCardSO()->ID, 7);
    EXPECT_EQ(book.TurningLeftFace()[0]->GetCardSO()->ID, 13);
    EXPECT_EQ(book.RightPage()[0]->GetCardSO()->ID, 7); // not yet uncovered
    // The right page is uncovered early in the turn and the left page is covered late, so they
    // change at different times: at 0.2 seconds only the right one has its new cards, at 0.65 both
    // have.
    game.RunFor(0.2f);
    EXPECT_EQ(book.RightPage()[0]->GetCardSO()->ID, 19);
    EXPECT_EQ(book.LeftPage()[0]->GetCardSO()->ID, 1); // not yet covered
    game.RunFor(0.45f);
    EXPECT_EQ(book.LeftPage()[0]->GetCardSO()->ID, 13);
}

TEST_F(AlbumBookTest, AnOpeningIgnoresPageTurnsUntilTheCoverLiesOpen) {
    player.CollectRange(1, 30);
    player.PastLoading();
    game.Look({2.0f, 1.6f, 2.0f}, {2.0f, 1.6f, 0.0f});
    game.RunFor(0.1f);
    ASSERT_TRUE(game.PressEnabled(OverlayUI::Instance()->AlbumButton()));
    // The button itself can be pressed during the opening; it is the book that drops the request,
    // so page and label both stay at 1.
    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    EXPECT_EQ(player.Book().CurrentPage(), 1);
    EXPECT_EQ(player.Ui().PageCountText().Text(), "1/147");
}

TEST_F(AlbumBookTest, ClosingInTheMiddleOfAnOpeningOrATurnLeavesABookThatOpensAgain) {
    player.CollectRange(1, 30);
    player.PastLoading();
    Button& albumButton = OverlayUI::Instance()->AlbumButton();
    ASSERT_TRUE(game.PressEnabled(albumButton));
    game.RunFor(0.3f); // the cover is swinging
    ASSERT_TRUE(player.Book().InAnimation());
    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    // Closing ends the running opening at once instead of letting the cover finish its swing.
    EXPECT_FALSE(player.Book().InAnimation());
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    EXPECT_FALSE(player.Book().IsShown());

    player.Open();
    ASSERT_TRUE(game.PressEnabled(player.Ui().NextPageButton()));
    game.RunFor(0.1f); // the page is turning, the pages under it not yet filled
    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    EXPECT_FALSE(player.Book().TurningPageShown());
    // The turn is finished at once: both pages show the new spread.
    EXPECT_EQ(player.Book().LeftPage()[0]->GetCardSO()->ID, 13);
    EXPECT_EQ(player.Book().RightPage()[0]->GetCardSO()->ID, 19);

    // Opened again while it is still going down: it comes straight back up, open.
    game.RunFor(0.3f);
    ASSERT_TRUE(game.PressEnabled(albumButton));
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    EXPECT_TRUE(player.Book().IsShown());
    EXPECT_FALSE(player.Book().InAnimation());
    EXPECT_TRUE(player.Ui().IsShown());
    EXPECT_NEAR(player.Book().VisualTransform().LocalPosition().y, 0.0f, 1e-3f);
    // The turn cut short by closing still counts, so the book reopens on the second spread.
    EXPECT_EQ(player.Ui().PageCountText().Text(), "2/147");
}

TEST_F(AlbumBookTest, TheLastSpreadHasNoNextPageAndTheBookReopensWhereItWasLeft) {
    // No cards are collected: empty spreads can be leafed through as well.
    player.Open();
    Album& book = player.Book();
    // Leaf straight through to the end, each turn waiting for the one before.
    for (int i = 0; i < Album::TOTAL_PAGE_COUNT; ++i) {
        book.NextPage();
        // Must outlast a turn. A request made while a page is still turning is dropped, and the
        // loop would then stop short of the end.
        game.RunFor(0.72f);
    }
    EXPECT_EQ(book.CurrentPage(), 147);
    // Called on the book directly because the last spread hides the next button. The refusal shows
    // in that no animation starts and the page stays.
    book.NextPage();
    EXPECT_FALSE(book.InAnimation());
    EXPECT_EQ(book.CurrentPage(), 147);

    ASSERT_TRUE(game.PressEnabled(player.Ui().CloseButton()));
    game.RunFor(test::AlbumPlayer::kOpenSeconds);
    player.Open();
    AlbumInteractionUI& ui = player.Ui();
    EXPECT_EQ(ui.PageCountText().Text(), "147/147");
    EXPECT_FALSE(ui.NextPageButton().ActiveInHierarchy());
    ASSERT_TRUE(game.PressEnabled(ui.PreviousPageButton()));
    EXPECT_EQ(ui.PageCountText().Text(), "146/147");
    // The next button is back as soon as the turn away from the last spread begins.
    EXPECT_TRUE(ui.NextPageButton().ActiveInHierarchy());
}

} // namespace
} // namespace qm
