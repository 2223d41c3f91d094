/*
 * Plays the open part of a store day through simulated hands and leaves a settled DayFigures
 * behind. OpenAndServe turns the sign, takes the counter, then loops frame by frame: Serve does
 * what the counter's current state asks for, RestockOnShift may leave for the shelves in a lull,
 * and one frame passes. Success is judged by reading the game's state after a tap, not by the tap
 * itself. Arrive belongs before the first day, and the loop ends when the summary button is
 * offered, after which Settle reads the figures and waits for the next morning.
 */
#include "autoplay/AutoPlayer.hpp"

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutInteractionUI.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/shelves/Product.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/Camera.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace qm {

namespace {

// A day runs 156 game seconds on the clock; customers still inside at 21:00 are served after.
constexpr float kDayLimit = 1200.0f;
constexpr float kItemLanded = 0.4f; // an item handed over has finished its hop onto the counter
constexpr float kRetapSeconds = 1.0f;

// The lookup is dereferenced directly, so the scene must already hold a DaySummaryUI.
DaySummaryUI& Summary(Scene& scene) {
    return *scene.FindComponent<DaySummaryUI>();
}

CheckoutInteractionUI& CounterScreen(Scene& scene) {
    return *scene.FindComponent<CheckoutInteractionUI>();
}

// The day number as the summary's title shows it ("Day 00" for a new store's first day), so a
// run's reports number days as the player reads them; a title without a number falls back to the
// summary's own rule.
int ShownDay(const DaySummaryUI& summary) {
    const std::string& title = summary.DayText().Text();
    std::size_t k = title.find_first_of("0123456789");
    if (k == std::string::npos) {
        return DayNightManager::Instance()->CurrentDay() - 1;
    }
    int day = 0;
    // At most nine digits are read, so the largest result, 999999999, still fits a 32-bit int.
    // "Day 07" starts at the 0 and gives 0, then 0 * 10 + 7 = 7.
    for (const std::size_t end = std::min(title.size(), k + 9);
         k < end && std::isdigit(static_cast<unsigned char>(title[k])) != 0; ++k) {
        day = day * 10 + (title[k] - '0');
    }
    return day;
}

// A missing interaction instance counts as not working, so callers need no null check of their
// own.
bool Working() {
    const CheckoutInteraction* unit = CheckoutInteraction::Instance();
    return unit != nullptr && unit->InteractionEnabled();
}

} // namespace

// A scene without a LoadingUI counts as loaded. The wait for loading is capped at 30 seconds, and
// the extra 0.2 seconds gives the new-day delay a small margin.
void AutoPlayer::Arrive() {
    const LoadingUI* loading = hands_.GetScene().FindComponent<LoadingUI>();
    hands_.RunUntil([loading] { return loading == nullptr || !loading->IsLoading(); }, 30.0f);
    hands_.RunFor(DayNightManager::kNewDayDelay + 0.2f);
}

// The measured time covers the morning round as well as the shift, and is stored even when the day
// fails.
bool AutoPlayer::PlayDay(DayFigures& figures) {
    const double start = hands_.Now();
    Restock();
    const bool played = OpenAndServe(figures);
    daySeconds_ = static_cast<float>(hands_.Now() - start);
    return played;
}

bool AutoPlayer::OpenAndServe(DayFigures& figures) {
    if (!OpenStore()) {
        std::fprintf(stderr, "sim: the store could not be opened at the sign\n");
        return false;
    }
    // This has to succeed before front() is used below: WorkCounter returns false when there are
    // no counters.
    if (!WorkCounter()) {
        std::fprintf(stderr, "sim: the counter could not be worked\n");
        return false;
    }
    DayNightManager& clock = *DayNightManager::Instance();
    DaySummaryUI& summary = Summary(hands_.GetScene());
    Checkout& counter = *CheckoutManager::Instance()->Checkouts().front();
    // The limit counts from the moment the counter is taken, so the time spent restocking and
    // opening is not part of it.
    const double end = hands_.Now() + kDayLimit;
    // The summary is offered once the day has ended and the last customer has gone.
    while (!(clock.DayEnded() && summary.DaySummaryButton().ActiveInHierarchy())) {
        if (hands_.Now() >= end) {
            return false;
        }
        if (!Working()) {
            WorkCounter(); // back from the shelves, or the counter let go of the player
        }
        Serve(counter);
        RestockOnShift(counter);
        hands_.Frame();
    }
    LeaveCounter();
    TraceStock("closed");
    return Settle(figures);
}

// Succeeds at once when the store is already open, since another tap on the sign is then not
// wanted. Otherwise the answer is the store's status after the turn.
bool AutoPlayer::OpenStore() {
    StoreStatus& status = *StoreStatus::Instance();
    if (status.IsOpen()) {
        return true;
    }
    StoreStatusSign* sign = DayNightManager::Instance()->GetStoreStatusSign();
    if (sign == nullptr) {
        return false;
    }
    // A sign still turning is given up to two seconds to settle before it is aimed at.
    hands_.RunUntil([sign] { return !sign->InAnimation(); }, 2.0f);
    if (!hands_.AimAt(sign->Object(), sign->GetTransform().Position())) {
        ++troubles_.unseen;
        return false;
    }
    hands_.TapCentre();
    hands_.RunFor(StoreStatusSign::kTurnSeconds + 0.1f);
    return status.IsOpen();
}

bool AutoPlayer::WorkCounter() {
    const std::vector<Checkout*>& counters = CheckoutManager::Instance()->Checkouts();
    if (counters.empty()) {
        return false;
    }
    Checkout& counter = *counters.front();
    // Aims 0.8 above the counter's own position rather than at its origin.
    if (!hands_.AimAt(counter.Object(), counter.GetTransform().Position() + glm::vec3(0.0f, 0.8f, 0.0f))) {
        ++troubles_.unseen;
        return false;
    }
    hands_.TapCentre();
    return Working();
}

void AutoPlayer::RestockOnShift(Checkout& counter) {
    // Looking along the shelves now and then is enough: they empty a few items a minute.
    constexpr double kShelfCheckSeconds = 5.0;
    if (hands_.Now() < nextShelfCheck_ || !Working() || counter.CustomerCount() > 0 ||
        !counter.Products().empty() || counter.CurrentState() != Checkout::State::Waiting) {
        return;
    }
    // Set before the shelves are looked at, so a check that finds nothing to do also waits: one at
    // 100.0 puts the next at 105.0 or later.
    nextShelfCheck_ = hands_.Now() + kShelfCheckSeconds;
    // LeaveCounter comes last in the condition, so the counter is let go only when there is
    // something to carry.
    if ((!ShelvesWantRackBoxes() && !LooseBoxWaiting()) || !LeaveCounter()) {
        return;
    }
    ++activity_.shelfRuns;
    // With onShift_ set, CalledBack can report a queue; with it null, it answers false. A
    // calledAt_ of -1 means no one has been noticed yet.
    onShift_ = &counter;
    calledAt_ = -1.0;
    ReceiveDelivery(); // a box left lying about (put down when nowhere would take it)
    UseRackBoxes();
    CalledBack(); // someone may have queued during the last step
    onShift_ = nullptr;
    WorkCounter();
    // Measured after WorkCounter, so the way back counts too: noticed at 50.0 and back at 53.5
    // gives 3.5.
    if (calledAt_ >= 0.0) {
        activity_.longestCallBack =
            std::max(activity_.longestCallBack, static_cast<float>(hands_.Now() - calledAt_));
    }
}

// Besides answering, it notes the time of the first call that finds a customer. Later calls keep
// that time, which is why calledAt_ is mutable in a const method.
bool AutoPlayer::CalledBack() const {
    const bool called = onShift_ != nullptr && onShift_->CustomerCount() > 0;
    if (called && calledAt_ < 0.0) {
        calledAt_ = hands_.Now();
    }
    return called;
}

void AutoPlayer::Serve(Checkout& counter) {
    switch (counter.CurrentState()) {
    case Checkout::State::Waiting:
    case Checkout::State::Scanning:
        Scan(counter);
        break;
    case Checkout::State::Prompt:
        // Everything is scanned: the customer at the counter is asked to pay.
        hands_.TapCentre();
        break;
    case Checkout::State::Payment:
        TakePayment(counter);
        break;
    }
}

void AutoPlayer::Scan(Checkout& counter) {
    if (counter.Products().empty()) {
        // Both collections are keyed by address. Clearing them between customers keeps a later
        // product at a reused address from passing as already scanned.
        seenOnCounter_.clear();
        scanned_.clear();
        return;
    }
    const Camera* camera = Camera::Main(hands_.GetScene());
    if (camera == nullptr) {
        return;
    }
    const double now = hands_.Now();
    for (Product* item : counter.Products()) {
        // try_emplace leaves an existing entry alone, so the time of the first sighting survives
        // later frames.
        const auto [seen, first] = seenOnCounter_.try_emplace(item, now);
        (void)first;
        if (now - seen->second < kItemLanded || scanned_.count(item) > 0) {
            continue;
        }
        // The pixel is worked out for a 1920 by 1080 view and handed to TapAt in those units.
        const auto point = camera->WorldToScreenPoint(item->GetTransform().Position(), {1920.0f, 1080.0f});
        if (!point) {
            continue;
        }
        const int before = counter.ProductCount();
        hands_.TapAt(point->pixel);
        // The tap counts when the counter holds fewer items or has moved on to the prompt.
        if (counter.ProductCount() < before || counter.CurrentState() == Checkout::State::Prompt) {
            scanned_.insert(item);
            ++activity_.scanned[item->GetProductSO() != nullptr ? item->GetProductSO()->ID : -1];
        } else {
            // The time is put in the future, and the landing wait is added on top: a miss at 10.0
            // stores 11.0, so the item is tried again from 11.4.
            seen->second = now + kRetapSeconds; // missed: look again a little later
        }
        return; // one tap at a time, as a finger does
    }
}

// A sale still in the Payment state after OK counts as refused. Serve then comes back here on a
// later frame, so one customer can add several refusals.
void AutoPlayer::TakePayment(Checkout& counter) {
    CheckoutInteractionUI& screen = CounterScreen(hands_.GetScene());
    if (counter.GetPaymentType() == PaymentType::Card) {
        TypeCardAmount(counter.CustomerTotalAmount());
        hands_.Click(screen.CardOKButton());
        if (counter.CurrentState() == Checkout::State::Payment) {
            ++troubles_.refusedSales;
            if (screen.AutopayButton().ActiveInHierarchy()) {
                hands_.Click(screen.AutopayButton());
            }
        }
        return;
    }
    GiveChange(counter.ChangeAmount());
    hands_.Click(screen.CashOKButton());
    if (counter.CurrentState() == Checkout::State::Payment) {
        ++troubles_.refusedSales;
        // Resets the change given, so that the next attempt starts over instead of adding to this
        // one.
        hands_.Click(screen.CashResetButton());
    }
}

void AutoPlayer::GiveChange(float change) {
    for (Button* button : CounterScreen(hands_.GetScene()).ChangeButtons(change)) {
        hands_.Click(*button);
    }
}

// Always types two decimals: 12.5 becomes the keys 1, 2, point, 5, 0. Pressing OK is left to
// TakePayment.
void AutoPlayer::TypeCardAmount(float amount) {
    CheckoutInteractionUI& screen = CounterScreen(hands_.GetScene());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    for (const char* c = text; *c != '\0'; ++c) {
        hands_.Click(screen.KeyButton(*c));
    }
}

bool AutoPlayer::LeaveCounter() {
    if (!Working()) {
        return true;
    }
    hands_.Click(CounterScreen(hands_.GetScene()).LeaveButton());
    hands_.RunFor(0.2f);
    return !Working();
}

// Returns false with the figures untouched when the summary does not appear. Past that point they
// are filled in, even if the next morning fails to arrive in time.
bool AutoPlayer::Settle(DayFigures& figures) {
    DaySummaryUI& summary = Summary(hands_.GetScene());
    hands_.Click(summary.DaySummaryButton());
    hands_.RunFor(DaySummaryUI::kFadeSeconds);
    if (!summary.SummaryShown()) {
        return false;
    }
    // The figures as the summary shows them, before the day is charged.
    const DailyStatisticsManager& stats = *DailyStatisticsManager::Instance();
    figures.day = ShownDay(summary);
    figures.customers = stats.TotalCustomers();
    figures.revenues = stats.TotalRevenues();
    figures.spending = stats.TotalSpending();
    figures.rent = stats.Rent();
    figures.tax = stats.Tax();
    hands_.Click(summary.ContinueButton());
    hands_.RunFor(DaySummaryUI::kFadeSeconds);
    if (summary.BankruptShown()) {
        hands_.Click(summary.AgreeButton()); // the loan keeps the store going
        hands_.RunFor(DaySummaryUI::kFadeSeconds);
    }
    // Read after Continue and any loan, so the balance includes the day's charges, unlike the
    // figures above.
    figures.balance = MoneyController::Instance()->Money();
    figures.level = StoreLevelController::Instance()->StoreLevel();
    // The next morning fades in.
    DayNightManager& clock = *DayNightManager::Instance();
    // Both conditions are needed: the day's end flag must be cleared and the clock set back to its
    // starting time.
    const bool morning = hands_.RunUntil(
        [&clock] { return !clock.DayEnded() && clock.CurrentTime() == DayNightManager::STARTING_TIME; },
        30.0f);
    hands_.RunFor(DayNightManager::kNewDayDelay + 0.2f);
    return morning;
}

} // namespace qm
