/*
 * Plays the workbench through as a player does: walk up, tap to sit, set the sliders, press the
 * bundle button, wait out the packing and stand up holding the box. The fixture supplies those
 * steps and records the cues requested, while the tests read the outcome from the card collection,
 * the unit, the screen and the held object. Taking the cards happens at the press, but the box
 * reaches the hand only after the packing time, so tests that look for it first run the scene that
 * long.
 */
#include "WorkbenchTesting.hpp"
#include "game/cards/BundleBox.hpp"
#include "game/core/MessageColors.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/feedback/FaderUI.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/player/HoldController.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/player/PlayerController.hpp"
#include "game/shelves/Product.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "support/ScreenAudit.hpp"

namespace qm::test {
namespace {

class WorkbenchTest : public WorkbenchFixture {
protected:
    // The box being packed, then in the hand once the player stands up.
    Product* HeldBundleBox() {
        // Gives null for an empty hand, for an object that is no product and for a product that is
        // no bundle box, so tests can also use it to show that no box has been handed over.
        const HoldController* hold = HoldController::Instance();
        GameObject* held = hold != nullptr ? hold->HeldObject() : nullptr;
        Product* box = held != nullptr ? held->GetComponent<Product>() : nullptr;
        return box != nullptr && box->IsBundleBox() ? box : nullptr;
    }
    // The box must carry a BundleBox component; callers first make sure that HeldBundleBox
    // returned something.
    static float BoxValue(Product& box) { return box.Object().GetComponent<BundleBox>()->BundleBoxValue(); }
    // The extra tenth of a second carries the scene past the end of packing instead of stopping
    // right on it.
    void WaitForPacking() { game.RunFor(WorkbenchInteraction::kPackingSeconds + 0.1f); }
};

TEST_F(WorkbenchTest, TheWorkbenchAnswersATapOrAHoldAndSaysWhatATapDoes) {
    Workbench& bench = Bench();
    EXPECT_EQ(bench.FurnitureID(), kWorkbenchID);
    EXPECT_EQ(bench.GetInteractType(), InteractType::Both);
    EXPECT_EQ(bench.GetInteractionText(), "Tap to bundle cards");
    EXPECT_FALSE(Screen().IsShown());
}

TEST_F(WorkbenchTest, ABoughtWorkbenchArrivesAsAWorkingBench) {
    Furniture* delivered = FurnitureGenerator::Instance()->SpawnFurniture(kWorkbenchID, {7.0f, 0.0f, 4.0f},
                                                                          glm::quat(1, 0, 0, 0));
    // The generator hands back the base type. The cast gives null if the catalogue ID built some
    // other furniture, and the assertion below stops the test before its points are read.
    auto* bench = dynamic_cast<Workbench*>(delivered);
    ASSERT_NE(bench, nullptr);
    const Workbench::Points& points = bench->GetPoints();
    EXPECT_NE(points.viewCamera, nullptr);
    EXPECT_NE(points.leaveTransform, nullptr);
    EXPECT_NE(points.bundleBoxSpawnTransform, nullptr);
    EXPECT_NE(points.bundleBoxAnimation, nullptr);
    EXPECT_FALSE(bench->PackingShown());
    EXPECT_FALSE(points.viewCamera->ActiveSelf());
}

TEST_F(WorkbenchTest, TheBenchIsStillABenchAfterARestart) {
    Restart();
    // Restart forgets the fixture's bench pointer, which belonged to the old scene; walking up
    // again finds the new bench through the dispatcher.
    SitAtBench();
    EXPECT_EQ(Unit().CurrentWorkbench(), &Bench());
    EXPECT_TRUE(Bench().Object().ActiveInHierarchy());
    EXPECT_TRUE(Bench().IsPlaced());
}

TEST_F(WorkbenchTest, ATapSitsThePlayerAtTheBenchWithItsScreenAndViewAndNoControls) {
    SitAtBench();
    EXPECT_EQ(Unit().CurrentWorkbench(), &Bench());
    EXPECT_EQ(Bench().GetInteractionType(), InteractionType::Workbench);
    EXPECT_TRUE(Bench().ViewShown());
    EXPECT_TRUE(Bench().GetPoints().viewCamera->ActiveSelf());
    EXPECT_FALSE(MovementUI::Instance()->IsShown());
    EXPECT_FALSE(OverlayUI::Instance()->ComputerStoreButton().ActiveInHierarchy()) << "the overlay is hidden";
    EXPECT_EQ(CuesOf(AudioName::ButtonClick), 1);
    // Every control of the screen takes a press where it shows.
    for (const Widget* w : {static_cast<const Widget*>(&Screen().CardsToBundleSlider()),
                            static_cast<const Widget*>(&Screen().MaxPriceSlider()),
                            static_cast<const Widget*>(&Screen().MinCardsToKeepSlider()),
                            static_cast<const Widget*>(&Screen().BundleCardsButton()),
                            static_cast<const Widget*>(&Screen().LeaveButton())}) {
        // An empty string means that a press at the widget reaches it; otherwise the text gives
        // the reason and shows up in the failure.
        EXPECT_EQ(game.WhyUnreachable(*w), "") << w->Name();
    }
}

TEST_F(WorkbenchTest, AHoldCarriesTheBenchAsFurnitureInsteadOfSittingAtIt) {
    WalkUpToBench();
    // Held for 0.8 seconds, the press counts as a hold and not as the tap that SitAtBench uses.
    game.HoldCentre(0.8f);
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(Bench().ViewShown());
    EXPECT_EQ(Bench().GetInteractionType(), InteractionType::Furniture);
    EXPECT_EQ(FurnitureInteraction::Instance()->MovedFurniture(), &Bench());
    EXPECT_EQ(HoldController::Instance()->HeldObject(), &Bench().Object());
}

TEST_F(WorkbenchTest, LeavingPutsThePlayerInFrontOfTheBenchAndGivesTheControlsBack) {
    SitAtBench();
    ASSERT_TRUE(game.PressEnabled(Screen().LeaveButton()));
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_EQ(Unit().CurrentWorkbench(), nullptr);
    EXPECT_FALSE(Dispatcher().InInteraction());
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(Bench().ViewShown());
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
    EXPECT_EQ(game.WhyUnreachable(OverlayUI::Instance()->ComputerStoreButton()), "");
    // The scene runs on briefly before the body's position is compared with the leave point.
    // Height is left out, as only the place on the floor matters here.
    game.RunFor(0.1f);
    const glm::vec3 body = PlayerController::Instance()->GetTransform().Position();
    const glm::vec3 leave = Bench().LeavePosition();
    EXPECT_NEAR(body.x, leave.x, 0.05f);
    EXPECT_NEAR(body.z, leave.z, 0.05f);
    // Facing the bench again, the player can sit down at once.
    EXPECT_EQ(Dispatcher().GetInteractableObject(), &Bench());
}

TEST_F(WorkbenchTest, EscapeLeavesTheBenchAsItsLeaveButtonDoes) {
    SitAtBench();
    // The return value tells whether the mode was left: true here, false in the packing test,
    // where the bench holds on to the player.
    EXPECT_TRUE(Dispatcher().LeaveCurrentMode());
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(Bench().ViewShown());
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
}

TEST_F(WorkbenchTest, TheSlidersShowTheirValuesAsCountsAndAsMoney) {
    SitAtBench();
    SlideTo(Screen().CardsToBundleSlider(), 25.0f);
    EXPECT_EQ(Screen().CardsToBundleSlider().Value(), 25.0f);
    EXPECT_EQ(Screen().CardsToBundleValueText().Text(), "25");
    SlideTo(Screen().MinCardsToKeepSlider(), 3.0f);
    EXPECT_EQ(Screen().MinCardsToKeepValueText().Text(), "3");
    SlideTo(Screen().MaxPriceSlider(), 2.5f);
    // A finger position gives the price only to within a small tolerance, so the label is compared
    // with the value the slider really took and not with 2.5.
    const float price = Screen().MaxPriceSlider().Value();
    EXPECT_NEAR(price, 2.5f, 0.05f);
    EXPECT_EQ(Screen().MaxPriceValueText().Text(), "$" + FormatFixed2(price));
}

// Ten to bundle keeping one of each, from entries of 4, 9 and 3 copies: 3 spare copies come
// from the first, 7 of the 8 spare from the second, none from the third.
TEST_F(WorkbenchTest, ABundleTakesSpareCopiesInCollectionOrderUntilItIsFull) {
    auto first = Collect(1, 4);
    auto second = Collect(2, 9);
    auto third = Collect(3, 3);
    // Keeping one of each, the first entry gives 4 - 1 = 3 and the second the remaining 7, which
    // leaves it 9 - 7 = 2. The sum is rounded once, as the box does.
    const float expected = round2(first->value * 3.0f + second->value * 7.0f);
    SitAtBench();
    Bundle(10, 1.0f, 1);
    EXPECT_TRUE(Unit().Packing());
    EXPECT_FALSE(Screen().IsShown()) << "the screen goes while packing";
    EXPECT_FALSE(MovementUI::Instance()->IsShown()) << "nor do the controls come back yet";
    EXPECT_EQ(Cards().GetCardCount(1, CardRarity::Basic), 1);
    EXPECT_EQ(Cards().GetCardCount(2, CardRarity::Basic), 2);
    EXPECT_EQ(Cards().GetCardCount(3, CardRarity::Basic), 3);
    // The list has one element for each entry drawn on, not one for each card: ten cards from two
    // entries make two.
    ASSERT_EQ(Unit().BundleCardList().size(), 2u);
    EXPECT_TRUE(Bench().PackingShown());

    WaitForPacking();
    Product* box = HeldBundleBox();
    ASSERT_NE(box, nullptr) << "the player stands up holding the box";
    EXPECT_EQ(box->GetProductSO()->ID, CatalogLoader::kBundleProductID);
    EXPECT_TRUE(box->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(BoxValue(*box), expected);
    EXPECT_FALSE(Unit().InteractionEnabled());
    EXPECT_EQ(Unit().CurrentWorkbench(), nullptr);
    EXPECT_FALSE(Bench().ViewShown());
    EXPECT_FALSE(Bench().PackingShown());
    EXPECT_TRUE(MovementUI::Instance()->IsShown());
}

// Entries with no copy to spare, or worth more than the highest value allowed, stay whole even
// when they come first and hold plenty.
TEST_F(WorkbenchTest, EntriesAtTheKeepCountOrAboveTheHighestValueAreNeverTaken) {
    auto atKeep = Collect(1, 2);
    auto dear = Collect(2, 20, 1.5f);
    // Of 8 copies 2 are kept, so 6 are spare and 5 are taken, leaving 3. The box is then worth 5 x
    // 0.25 = 1.25.
    auto cheap = Collect(3, 8, 0.25f);
    SitAtBench();
    Bundle(5, 1.0f, 2);
    EXPECT_EQ(Cards().GetCardCount(1, CardRarity::Basic), 2);
    EXPECT_EQ(Cards().GetCardCount(2, CardRarity::Basic), 20);
    EXPECT_EQ(Cards().GetCardCount(3, CardRarity::Basic), 3);
    ASSERT_EQ(Unit().BundleCardList().size(), 1u);
    // Compares the pointers: the bundle lists the very entry held by the collection, not a
    // look-alike.
    EXPECT_EQ(Unit().BundleCardList().front(), cheap);
    WaitForPacking();
    ASSERT_NE(HeldBundleBox(), nullptr);
    EXPECT_FLOAT_EQ(BoxValue(*HeldBundleBox()), 1.25f);
}

TEST_F(WorkbenchTest, EntriesEmptiedByABundleLeaveTheCollection) {
    Collect(1, 3);
    Collect(2, 5);
    const int collected = Cards().CardsCollected();
    SitAtBench();
    // With nothing to keep, all three copies of card 1 go and fill the bundle, so card 2 is not
    // touched and the collected count drops by exactly one.
    Bundle(3, 1.0f, 0);
    EXPECT_EQ(Cards().GetCardCount(1, CardRarity::Basic), 0);
    EXPECT_EQ(Cards().CardsCollected(), collected - 1);
    for (const auto& entry : *Cards().UnlockedCardList()) {
        EXPECT_NE(entry->cardID, 1) << "an emptied entry stays listed";
    }
    EXPECT_EQ(Cards().GetCardCount(2, CardRarity::Basic), 5);
}

// The box is worth the stored values of the cards taken, copy by copy, rounded to cents once
// at the end, a midpoint to the even cent.
struct BundleValueCase {
    const char* name;
    float storedValue;
    int copies;
    float boxValue;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name instead of
// its raw bytes.
void PrintTo(const BundleValueCase& c, std::ostream* os) {
    *os << c.name;
}

class BundleValueTest : public WorkbenchTest, public ::testing::WithParamInterface<BundleValueCase> {};

TEST_P(BundleValueTest, TheBoxIsWorthTheSumOfStoredValuesRoundedOnce) {
    const BundleValueCase& c = GetParam();
    Collect(1, c.copies, c.storedValue);
    SitAtBench();
    // Takes every copy, so the unrounded sum is copies x storedValue. The highest price of 1.0
    // lies above each stored value in the table, so no case is filtered out.
    Bundle(c.copies, 1.0f, 0);
    WaitForPacking();
    ASSERT_NE(HeldBundleBox(), nullptr);
    EXPECT_FLOAT_EQ(BoxValue(*HeldBundleBox()), c.boxValue);
}

INSTANTIATE_TEST_SUITE_P(Values, BundleValueTest,
                         ::testing::Values(
                             // 0.375 rounds up to 0.38; each copy rounded alone would give 0.36.
                             BundleValueCase{"RoundedOnceNotPerCopy", 0.125f, 3, 0.38f},
                             // 0.125 is a midpoint: to the even cent, 0.12, not away from zero.
                             BundleValueCase{"MidpointToEven", 0.0625f, 2, 0.12f},
                             // The stored value counts, not what the card would be worth if valued today.
                             BundleValueCase{"StoredValueNotTodaysValue", 0.5f, 4, 2.0f}),
                         [](const ::testing::TestParamInfo<BundleValueCase>& info) {
                             // The name becomes part of the test's own name, so it must be unique
                             // within the suite and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(WorkbenchTest, TooFewSpareCardsTakeNothingAndSaySo) {
    Collect(1, 4);
    Collect(2, 3);
    SitAtBench();
    // Counted beforehand because starting the scene or sitting down may have shown toasts already;
    // exactly one more is expected.
    const std::size_t toasts = game.Toasts().size();
    Bundle(10, 1.0f, 1); // 3 + 2 spare copies
    ASSERT_EQ(game.Toasts().size(), toasts + 1);
    EXPECT_EQ(game.Toasts().back().message, "Not enough cards to bundle");
    EXPECT_EQ(game.Toasts().back().color, MessageColors::Red);
    EXPECT_EQ(CuesOf(AudioName::Error), 1);
    EXPECT_EQ(Cards().GetCardCount(1, CardRarity::Basic), 4);
    EXPECT_EQ(Cards().GetCardCount(2, CardRarity::Basic), 3);
    EXPECT_FALSE(Unit().Packing());
    EXPECT_FALSE(Bench().PackingShown());
    // Still at the bench to try again.
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_TRUE(Unit().InteractionEnabled());
    // Runs through a full packing time to show that the refused bundle does not produce a box
    // later on.
    WaitForPacking();
    EXPECT_EQ(HeldBundleBox(), nullptr);
}

TEST_F(WorkbenchTest, PackingSoundsItsCuesInTimeAndCannotBeLeftHalfway) {
    Collect(1, 6);
    SitAtBench();
    Bundle(5, 1.0f, 1);
    // Drops the cues of sitting down and pressing the button, so the counts below belong to the
    // packing alone.
    cues.clear();
    EXPECT_FALSE(Dispatcher().LeaveCurrentMode()) << "no way out while the box is packed";
    EXPECT_TRUE(Unit().InteractionEnabled());
    game.RunFor(Workbench::kLidDownSeconds - 0.1f);
    EXPECT_EQ(CuesOf(AudioName::PlaceObject), 0);
    // Stops 0.1 short of the lid cue and then goes 0.15 on, so this check and those after it fall
    // about 0.05 seconds past their marks.
    game.RunFor(0.15f);
    EXPECT_EQ(CuesOf(AudioName::PlaceObject), 1);
    EXPECT_EQ(CuesOf(AudioName::PlaceProduct), 0);
    game.RunFor(Workbench::kFirstCardSeconds - Workbench::kLidDownSeconds);
    EXPECT_EQ(CuesOf(AudioName::PlaceProduct), 1);
    // The first card has already sounded; four more steps bring the other four of the five cards
    // bundled.
    game.RunFor(4 * Workbench::kCardStepSeconds);
    EXPECT_EQ(CuesOf(AudioName::PlaceProduct), 5);
    EXPECT_EQ(CuesOf(AudioName::PlaceObject), 1);
    // Takes off the time already run since the lid cue, which leaves the clock just past the
    // taping, when PlaceObject sounds a second time.
    game.RunFor(Workbench::kTapedSeconds - Workbench::kFirstCardSeconds - 4 * Workbench::kCardStepSeconds);
    EXPECT_EQ(CuesOf(AudioName::PlaceObject), 2);
    EXPECT_EQ(HeldBundleBox(), nullptr) << "not before the packing is over";
    WaitForPacking();
    EXPECT_NE(HeldBundleBox(), nullptr);
    EXPECT_EQ(CuesOf(AudioName::PlaceProduct), 5);
}

TEST_F(WorkbenchTest, WithoutABenchInUseNothingIsBundled) {
    Collect(1, 6);
    const std::size_t toasts = game.Toasts().size();
    // Called directly, past the screen, with enough spare copies: the missing bench alone makes it
    // refuse. It does so silently, whereas too few cards at a bench bring up a toast.
    EXPECT_FALSE(Unit().BundleCards(5, 1.0f, 1));
    EXPECT_EQ(Cards().GetCardCount(1, CardRarity::Basic), 6);
    EXPECT_EQ(game.Toasts().size(), toasts);
    EXPECT_FALSE(Unit().Packing());
}

TEST_F(WorkbenchTest, TheEndOfDayButtonsGoWhileWorkingAtTheBenchAndComeBackAsTheyWere) {
    DaySummaryUI& summary = *game.GetScene().FindComponent<DaySummaryUI>();
    summary.DaySummaryButton().SetActive(true); // the day's customers have all gone
    ASSERT_EQ(game.WhyUnreachable(summary.DaySummaryButton()), "");
    SitAtBench();
    // The button is still active but can be neither pressed nor seen, which lets it return as it
    // was once the player leaves.
    EXPECT_NE(game.WhyUnreachable(summary.DaySummaryButton()), "");
    EXPECT_EQ(summary.DaySummaryButton().EffectiveAlpha(), 0.0f) << "nor is it seen";
    // Offered meanwhile, the skip button waits unseen too.
    summary.SkipToMorningButton().SetActive(true);
    EXPECT_EQ(summary.SkipToMorningButton().EffectiveAlpha(), 0.0f);
    ASSERT_TRUE(game.PressEnabled(Screen().LeaveButton()));
    EXPECT_EQ(game.WhyUnreachable(summary.DaySummaryButton()), "");
    EXPECT_EQ(game.WhyUnreachable(summary.SkipToMorningButton()), "");
}

TEST_F(WorkbenchTest, AtTheBenchEveryButtonShownTakesItsPressAndNoOtherScreenLiesOverIt) {
    const LoadingUI* loading = game.GetScene().FindComponent<LoadingUI>();
    // Waits out the loading screen, if the scene has one, then the delay before a new day and
    // twice the fade time, so that the opening screens do not count as covering the bench's own.
    game.RunFor((loading != nullptr ? loading->loadingTimer : 0.0f) + DayNightManager::kNewDayDelay + 0.1f);
    game.RunFor(2.0f * FaderUI::kFadeSeconds);
    SitAtBench();
    // Comparing with an empty list, instead of checking a count, makes a failure print the names
    // of the offending buttons or screens.
    EXPECT_EQ(UnreachableButtons(game), std::vector<std::string>{});
    EXPECT_EQ(CoveredByOtherScreens(game), std::vector<std::string>{});
}

} // namespace
} // namespace qm::test
