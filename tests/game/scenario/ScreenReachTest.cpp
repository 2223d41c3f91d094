/*
 * Drives the game into one screen state after another and audits each for buttons that cannot be
 * reached and for parts that another screen covers. Each parameter pairs a name with a function
 * that works on the fixture: the test body first runs past the loading bar, calls that function,
 * and audits only if no fatal assertion failed on the way. The fixture's helpers build on one
 * another, so the debt offer, for instance, first goes through the whole day summary. Their waits
 * are derived from the screens' own timing constants plus a small margin.
 */
#include "game/ads/AdsManager.hpp"
#include "game/computer/ComputerTesting.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/SpeedUpTimeController.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/feedback/FaderUI.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/NotificationUI.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "support/ScreenAudit.hpp"

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Each screen a player's day goes through, reached as a player reaches it.
struct ScreenState {
    const char* name;
    // The word "class" here also declares ScreenReachTest in this namespace, so the table can hold
    // functions that take the fixture before it is defined.
    std::function<void(class ScreenReachTest&)> reach;
    bool cartUp = false; // the cart dialog is up over the portal
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenState. Failures then show the screen's name instead of the bytes of the struct.
void PrintTo(const ScreenState& state, std::ostream* out) {
    *out << state.name;
}

// The helpers are public because the functions in the table below are plain lambdas, not members.
// A failed ASSERT returns only from the helper or lambda it stands in, which is why the test body
// asks HasFatalFailure() before it audits.
class ScreenReachTest : public ComputerFixture, public ::testing::WithParamInterface<ScreenState> {
public:
    void PastLoading() {
        // The timer is read before time runs, as it gives the length of the wait. A scene with no
        // loading screen counts as a wait of zero.
        const LoadingUI* loading = game.GetScene().FindComponent<LoadingUI>();
        game.RunFor((loading != nullptr ? loading->loadingTimer : 0.0f) + DayNightManager::kNewDayDelay +
                    0.1f);
        game.RunFor(2.0f * FaderUI::kFadeSeconds); // the morning's fade from black
    }
    // The order follows the nesting of the screens: the portal holds the manage button, and the
    // manage page holds the button of each sub tab.
    void OpenManagePage(ManageTabUI::Tab tab) {
        OpenPortal();
        OpenTab(Portal().ManageButton());
        OpenTab(Manage().SubTab(tab).GetButton());
    }
    void OpenCart() {
        OpenPortal();
        // Something is put in the cart before it is opened, so the dialog is audited with an item
        // in it.
        ASSERT_TRUE(game.PressEnabled(Cell(0).AddButton()));
        ASSERT_TRUE(game.PressEnabled(Shop().CartButton()));
        game.RunFor(CartTabUI::kFadeSeconds + 0.05f);
        ASSERT_TRUE(CartPanel().IsOpen());
    }
    // A toast in the middle of its showing, once it has slid down.
    void Toast() { game.RunFor(NotificationUI::kSlideSeconds + 0.05f); }
    void SpeedUp() {
        SpeedUpTimeController& speed = *SpeedUpTimeController::Instance();
        ASSERT_TRUE(game.WaitUntilReachable(speed.SpeedUpTimeButton()));
        ASSERT_TRUE(game.PressEnabled(speed.SpeedUpTimeButton()));
        // The press brings up an ad, and the speed-up is checked only once that ad is gone. The
        // extra second is slack on the limit.
        ASSERT_TRUE(game.RunUntil([] { return !AdsManager::Instance()->IsShowingAd(); },
                                  AdsManager::kSponsorSeconds + 1.0f));
        ASSERT_TRUE(speed.IsTimeSpedUp());
    }
    // The open store's day run to its end with a clock that ticks every frame, and the summary
    // the player is offered then, opened.
    void OpenDaySummary() {
        DayNightManager& clock = *DayNightManager::Instance();
        clock.tickTimer = 0.0f;
        StoreStatus::Instance()->SetIsOpen(true);
        DaySummaryUI& summary = *game.GetScene().FindComponent<DaySummaryUI>();
        // The end of the day and the offer of the summary are awaited apart, with limits of 30 and
        // 60 seconds, so a failure tells which of the two did not come.
        ASSERT_TRUE(game.RunUntil([&] { return clock.DayEnded(); }, 30.0f));
        ASSERT_TRUE(game.RunUntil([&] { return summary.DaySummaryButton().ActiveInHierarchy(); }, 60.0f));
        ASSERT_TRUE(game.WaitUntilReachable(summary.DaySummaryButton()));
        ASSERT_TRUE(game.PressEnabled(summary.DaySummaryButton()));
        game.RunFor(DaySummaryUI::kFadeSeconds + 0.1f);
        ASSERT_TRUE(summary.SummaryShown());
    }
    // A day that ends in debt: the summary, closed, gives way to the loan offer.
    void OpenBankruptOffer() {
        // UpdateMoney() takes a change, not a balance. With 500 in hand it is given -496.75, which
        // leaves 3.25 whatever the store started with.
        MoneyController::Instance()->UpdateMoney(3.25f - Money()); // less than the rent
        OpenDaySummary();
        DaySummaryUI& summary = *game.GetScene().FindComponent<DaySummaryUI>();
        ASSERT_TRUE(game.PressEnabled(summary.ContinueButton()));
        game.RunFor(DaySummaryUI::kFadeSeconds + 0.1f);
        ASSERT_TRUE(summary.BankruptShown());
    }
};

// One line for each entry, so that a comparison with an empty text prints all the offenders at
// once. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string(),
                           [](std::string all, const std::string& line) { return all + line + "\n"; });
}

TEST_P(ScreenReachTest, EveryButtonShownTakesItsPressAndNoOtherScreenLiesOverItsButtonsOrTitles) {
    PastLoading();
    GetParam().reach(*this);
    // Without this check a route that broke off halfway would be audited on the wrong screen, and
    // the findings would hide the real failure.
    ASSERT_FALSE(HasFatalFailure()) << "the screen was not reached";
    // Tells the audit which panel lies over the portal on purpose; null when no dialog is
    // expected.
    const Widget* modal = GetParam().cartUp ? &CartPanel().Panel() : nullptr;
    EXPECT_EQ(Joined(UnreachableButtons(game, modal)), "");
    EXPECT_EQ(Joined(CoveredByOtherScreens(game)), "");
}

// Raises a toast directly, so the walking case needs no real delivery.
void Say(const char* message) {
    NotificationController::Instance()->DisplayMessage(message, MessageColors::White);
}

// The last argument turns each name into the suffix of a test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenReachTest,
    ::testing::Values(
        ScreenState{"Walking", [](ScreenReachTest&) {}},
        ScreenState{"WalkingWithAToast",
                    [](ScreenReachTest& t) {
                        Say("Package(s) delivered!");
                        t.Toast();
                    }},
        ScreenState{"PortalProducts", [](ScreenReachTest& t) { t.OpenPortal(); }},
        ScreenState{"PortalFurnitures",
                    [](ScreenReachTest& t) {
                        t.OpenPortal();
                        t.OpenSubTab(StoreTabUI::Tab::Furnitures);
                    }},
        ScreenState{"PortalDecors",
                    [](ScreenReachTest& t) {
                        t.OpenPortal();
                        t.OpenSubTab(StoreTabUI::Tab::Decors);
                    }},
        ScreenState{"PortalLicenses",
                    [](ScreenReachTest& t) { t.OpenManagePage(ManageTabUI::Tab::Licenses); }},
        ScreenState{"PortalSections", [](ScreenReachTest& t) { t.OpenManagePage(ManageTabUI::Tab::Growth); }},
        ScreenState{"PortalStorage", [](ScreenReachTest& t) { t.OpenManagePage(ManageTabUI::Tab::Storage); }},
        ScreenState{"PortalServices",
                    [](ScreenReachTest& t) { t.OpenManagePage(ManageTabUI::Tab::Services); }},
        ScreenState{"PortalWithAToast",
                    [](ScreenReachTest& t) {
                        t.OpenPortal();
                        ASSERT_TRUE(
                            t.game.PressEnabled(ScreenReachTest::Cell(0).AddButton())); // "Item added"
                        t.Toast();
                    }},
        ScreenState{"CartDialog", [](ScreenReachTest& t) { t.OpenCart(); }, true},
        ScreenState{"CartDialogWithAToast",
                    [](ScreenReachTest& t) {
                        t.OpenCart();
                        // The case is marked cartUp, so the dialog is still taken to be up after
                        // this press.
                        ASSERT_TRUE(t.game.PressEnabled(ScreenReachTest::CartPanel().BuyButton()));
                        t.Toast();
                    },
                    true},
        ScreenState{"SpedUp", [](ScreenReachTest& t) { t.SpeedUp(); }},
        ScreenState{"DaySummary", [](ScreenReachTest& t) { t.OpenDaySummary(); }},
        ScreenState{"BankruptOffer", [](ScreenReachTest& t) { t.OpenBankruptOffer(); }},
        ScreenState{"DaySummaryWhileSpedUp",
                    [](ScreenReachTest& t) {
                        // The speed-up goes first because OpenDaySummary() runs the day to its end
                        // and leaves the summary open.
                        t.SpeedUp();
                        t.OpenDaySummary();
                    }}),
    [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qm::test
