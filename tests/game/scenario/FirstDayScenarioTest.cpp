/*
 * Plays a new store's whole first day through the player's own controls, frame by frame, and then
 * tries the ways a sale at the counter can go wrong. FirstDay runs the day in fixed steps (listen,
 * open, trade, settle, restart) and gathers what it sees in a Day, which the tests compare
 * afterwards with the rules of the game. During trading each frame first watches the customers,
 * then serves one step, then advances the game, so what is recorded is the state the player acted
 * on. The counter tests start instead from one shopper whose goods are laid out, and check money
 * and head count against the values taken at that moment.
 */
#include "game/core/signals/CustomerCheckedOut.hpp"
#include "game/core/signals/DayEnded.hpp"
#include "game/core/signals/DayStarted.hpp"
#include "game/core/signals/PriceSet.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "game/scenario/ShopKeeper.hpp"
#include "game/sections/SectionController.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductPrice.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Label.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

namespace qm {
namespace {

using test::ShopKeeper;
using test::StockingPlayer;

constexpr int kSleeves = test::kVelvet;     // market 2.75
constexpr int kBoosters = test::kTidewater; // market 3.50
// Kept in two forms that must agree: the typed text goes into the price tag, and the number is
// what the price controller and each item must then show.
constexpr float kCheapPrice = 2.00f;        // below the sleeves' market
constexpr const char* kCheapTyped = "2.00";
constexpr float kDearPrice = 10.00f; // almost three times the boosters' market
constexpr const char* kDearTyped = "10.00";
// Units put in each of the two slots, the same for both, so that the sleeves selling better comes
// from the price and not from the stock.
constexpr int kStock = 32;
// The furniture ID the second counter is spawned from; what comes back has to be a Checkout, or
// Opening stops at its cast.
constexpr int kCheckoutTable = 11;
constexpr glm::vec3 kSecondCounterOffset{-2.6f, 0.0f, 0.0f};
// Compared whole with what a customer says, so a change to the product's name or to the wording
// makes the complaint count stay at zero.
constexpr const char* kTooDear = "Tidewater Booster Pack is too expensive!";

// One payment as read at the counter. The item counts are taken while the goods are still laid out
// and the amounts later, at the payment; equality lets two runs of a day be compared sale by sale.
struct Sale {
    PaymentType payment = PaymentType::Cash;
    float total = 0.0f;
    float received = 0.0f;
    int sleeves = 0;
    int boosters = 0;
    bool operator==(const Sale&) const = default;
};

// What one whole first day came to, as the player saw it.
struct Day {
    // Read after the shelves are filled and priced and before the sign is tapped, so it is the
    // base for yesterday's balance and for the final balance.
    float startMoney = 0.0f;
    std::vector<int> arrivals; // clock time of each customer appearing in the street
    std::vector<Sale> sales;
    int complaints = 0;          // about the dear boosters
    std::array<int, 2> queued{}; // customers who joined each counter's line
    int levelUps = 0;            // each brings its reward in money
    int clockStep = 0;           // clock minutes a tick
    // The fields starting at -1 mean not seen yet. Watch tests for that to store the closing day
    // and the customer count once, at the first frame that has them.
    int lastTimeOpen = -1;       // the clock the last frame before the sign turned to closed
    int dayWhenClosed = -1;      // the day counter as the store closed
    int customersAtOffer = -1;
    std::map<std::string, std::string> summary;
    float settledMoney = 0.0f;
    bool chargedAgain = true;
    int morningTime = -1;
    bool morningOpen = true;
    bool morningDayEnded = true;
    int morningDay = -1;
    float savedMoney = 0.0f;
    int savedDay = -1;
    // What the store told its listeners (objectives, the tutorial) as the day went, in order.
    std::vector<std::string> signals;
};

// Drives one day and can be played once, since the day's record and the customer sets are not
// cleared between plays.
class FirstDay {
public:
    explicit FirstDay(std::uint64_t seed) : game_(Seeded(seed)), keeper_(game_) {}

    // The order matters: listening starts before the prices are set, so that they are the first
    // signals logged, and settling needs the summary button that trading waits for. The steps
    // return void because a gtest ASSERT leaves the function it stands in with a plain return.
    Day Play() {
        keeper_.PastLoading();
        Listen();
        Opening();
        Trading();
        Settling();
        return day_;
    }

private:
    // Wraps the seed in the scene's options so that the scene can be built from it in the
    // constructor's initializer list.
    static test::TestScene::Options Seeded(std::uint64_t seed) {
        test::TestScene::Options options;
        options.seed = seed;
        return options;
    }

    DaySummaryUI& Summary() { return *game_.GetScene().FindComponent<DaySummaryUI>(); }

    // Each handler appends a short text to the one log, which keeps the order between signals of
    // different types. The log is a reference into day_, so day_ has to outlive these
    // subscriptions; it is declared before them and so destroyed after them.
    void Listen() {
        SignalHub& hub = game_.GetScene().Signals();
        std::vector<std::string>& log = day_.signals;
        heardSignals_.push_back(hub.On<PriceSet>(
            [&log](const PriceSet& p) { log.push_back("price " + std::to_string(p.productID)); }));
        heardSignals_.push_back(
            hub.On<CustomerCheckedOut>([&log](const CustomerCheckedOut&) { log.push_back("checkout"); }));
        heardSignals_.push_back(hub.On<DayEnded>(
            [&log](const DayEnded& d) { log.push_back("day ended " + std::to_string(d.nextDay)); }));
        heardSignals_.push_back(hub.On<DayStarted>(
            [&log](const DayStarted& d) { log.push_back("day started " + std::to_string(d.day)); }));
    }
    static CustomerController& Flow() { return *CustomerController::Instance(); }

    void Opening() {
        DayNightManager& clock = ShopKeeper::Clock();
        EXPECT_EQ(clock.CurrentTime(), DayNightManager::STARTING_TIME);
        EXPECT_EQ(clock.CurrentDay(), 0);
        EXPECT_FALSE(StoreStatus::Instance()->IsOpen());
        // Two products on the shelf a new store stands with, one cheap and one dear.
        const Display& shelf = keeper_.Hands().DefaultShelf();
        DisplaySlot& cheap = StockingPlayer::ChestSlot(shelf, 0);
        DisplaySlot& dear = StockingPlayer::ChestSlot(shelf, 1);
        keeper_.Hands().Fill(cheap, kSleeves, kStock);
        keeper_.Hands().Fill(dear, kBoosters, kStock);
        keeper_.SetPrice(cheap, kCheapTyped);
        keeper_.SetPrice(dear, kDearTyped);
        const PriceController& prices = *PriceController::Instance();
        ASSERT_NE(prices.GetPriceSetByPlayer(kSleeves, CardRarity::Basic), nullptr);
        ASSERT_NE(prices.GetPriceSetByPlayer(kBoosters, CardRarity::Basic), nullptr);
        EXPECT_FLOAT_EQ(prices.GetPriceSetByPlayer(kSleeves, CardRarity::Basic)->price, kCheapPrice);
        EXPECT_FLOAT_EQ(prices.GetPriceSetByPlayer(kBoosters, CardRarity::Basic)->price, kDearPrice);
        EXPECT_EQ(clock.CurrentTime(), DayNightManager::STARTING_TIME) << "a closed store's clock stands";

        day_.startMoney = ShopKeeper::Money();
        // Kept for the closing check, which can know the clock only to within one tick.
        day_.clockStep = clock.timeMultiplier;
        // Level-ups are counted because each pays a reward into the same money as the sales;
        // without the count neither a sale nor the day's revenues would add up.
        levelled_ =
            StoreLevelController::Instance()->OnStoreLevelUpdated.Subscribe([this] { ++day_.levelUps; });
        // A second counter beside the one the store stands with, so that there is a shorter line.
        counters_[0] = &ShopKeeper::Counter();
        Furniture* second = FurnitureGenerator::Instance()->SpawnFurniture(
            kCheckoutTable, counters_[0]->GetTransform().Position() + kSecondCounterOffset,
            counters_[0]->GetTransform().Rotation());
        ASSERT_NE(second, nullptr);
        second->EnableColliders(false); // set down in place
        counters_[1] = dynamic_cast<Checkout*>(second);
        ASSERT_NE(counters_[1], nullptr);
        ASSERT_EQ(CheckoutManager::Instance()->Checkouts().size(), 2u);
        // Built after the second counter is in place and before the sign lets customers in, so the
        // walkable area they use is the one with both counters.
        NavmeshManager::Instance()->BuildNavMesh();

        keeper_.TapSign();
        ASSERT_TRUE(StoreStatus::Instance()->IsOpen());
        keeper_.WorkCounter(*counters_[0]);
    }

    Checkout& Other(const Checkout& counter) const {
        return &counter == counters_[0] ? *counters_[1] : *counters_[0];
    }
    // Takes any counter that is not the first for the second, which holds because Opening has
    // checked that there are exactly two.
    int IndexOf(const Checkout& counter) const { return &counter == counters_[0] ? 0 : 1; }

    // Watches the street and the store every frame.
    void Watch() {
        const int time = ShopKeeper::Clock().CurrentTime();
        // Arrivals are the difference between this frame's active customers and the last frame's.
        // A customer who stays is in both sets and is not counted again.
        std::set<Customer*> now;
        for (Customer* customer : CustomerGenerator::Instance()->ActiveCustomers()) {
            now.insert(customer);
            if (!inside_.contains(customer)) {
                day_.arrivals.push_back(time);
                // Customers are pooled, so the same pointer can come back as a new visitor. Its
                // earlier place in a line is forgotten, so that it is counted again when it joins
                // one, but its subscription is kept: a second would count each complaint twice.
                queued_.erase(customer);
                if (!heard_.contains(customer)) {
                    heard_[customer] = customer->OnSpeak.Subscribe(
                        [this](const std::string& said) { day_.complaints += said == kTooDear ? 1 : 0; });
                }
            }
        }
        inside_ = std::move(now);
        for (Customer* customer : inside_) {
            const Checkout* chosen = customer->GetCheckout();
            if (chosen != nullptr && !queued_.contains(customer)) {
                // It has just joined: no other line was shorter than the one it joined.
                queued_.insert(customer);
                ++day_.queued[static_cast<std::size_t>(IndexOf(*chosen))];
                // The chosen line already includes the newcomer, hence the minus one. With lines
                // of 2 and 1 after joining, 1 <= 1 holds; with 3 and 1, 2 <= 1 fails, because the
                // other line was shorter.
                EXPECT_LE(chosen->CustomerCount() - 1, Other(*chosen).CustomerCount());
            }
        }
        if (StoreStatus::Instance()->IsOpen()) {
            // Overwritten on each open frame, so what remains after closing is the clock of the
            // last open one. The store was open before the first call, so the first closed frame
            // seen is the evening's closing.
            day_.lastTimeOpen = time;
        } else if (day_.dayWhenClosed < 0) {
            day_.dayWhenClosed = ShopKeeper::Clock().CurrentDay();
        }
        // Taken only on the first frame the summary button shows; the test expects nobody to be
        // left in the store by then.
        if (day_.customersAtOffer < 0 && Summary().DaySummaryButton().ActiveSelf()) {
            day_.customersAtOffer = Flow().CustomerCount();
        }
    }

    // Serves whoever stands at a counter, one step a frame; between customers the player goes
    // over to the other counter when somebody is waiting there and nobody here.
    void Serve() {
        Checkout& counter = keeper_.Working();
        Checkout& other = Other(counter);
        // The player changes counters only from Waiting with nothing laid out here, because the
        // leave button cannot be pressed while a sale is under way. Nothing else is done in that
        // frame.
        if (counter.CurrentState() == Checkout::State::Waiting && !ShopKeeper::GoodsLaidOut(counter) &&
            ShopKeeper::GoodsLaidOut(other)) {
            keeper_.Press(keeper_.Drawer().LeaveButton());
            keeper_.WorkCounter(other);
            return;
        }
        switch (counter.CurrentState()) {
        case Checkout::State::Waiting:
        case Checkout::State::Scanning:
            if (ShopKeeper::GoodsLaidOut(counter)) {
                Sale sale;
                // Counted afresh on each frame the goods lie there, so pending_ ends up with the
                // items seen just before the scan and not with a half-filled counter.
                for (const Product* item : counter.Products()) {
                    const int id = item->GetProductSO()->ID;
                    sale.sleeves += id == kSleeves ? 1 : 0;
                    sale.boosters += id == kBoosters ? 1 : 0;
                    EXPECT_FLOAT_EQ(item->CustomerPurchasePrice(), id == kSleeves ? kCheapPrice : kDearPrice);
                }
                pending_ = sale;
                // A negative time means no wait is running. The first frame with goods only notes
                // the time: goods noticed at 50.0 s are scanned on the first frame from 50.1 s
                // plus kProductFlight on.
                if (laidOutAt_ < 0.0) {
                    laidOutAt_ = game_.GetScene().GetTime().unscaledTime;
                    return;
                }
                if (game_.GetScene().GetTime().unscaledTime < laidOutAt_ + Checkout::kProductFlight + 0.1) {
                    return; // the last one lands and can be tapped
                }
                // Cleared before scanning so that the next goods start a wait of their own.
                laidOutAt_ = -1.0;
                keeper_.ScanLaidOut();
            }
            return;
        case Checkout::State::Prompt:
            keeper_.TakePayment();
            return;
        case Checkout::State::Payment: {
            Sale sale = pending_;
            // Total and received amount are read before the payment is completed, since completing
            // it puts the counter back to Waiting for the next customer.
            sale.payment = counter.GetPaymentType();
            sale.total = counter.CustomerTotalAmount();
            sale.received = counter.ReceivedAmount();
            const float before = ShopKeeper::Money();
            const int levelUps = day_.levelUps;
            const int served = DailyStatisticsManager::Instance()->TotalCustomers();
            keeper_.CompletePayment();
            EXPECT_EQ(game_.LastToast(), CheckoutInteraction::kCheckoutSuccess);
            EXPECT_EQ(counter.CurrentState(), Checkout::State::Waiting);
            // A sale can raise the store's level while it is booked. Only the level-ups since the
            // payment began count here: from 1 to 2 makes one reward on top of the total.
            const float reward =
                static_cast<float>((day_.levelUps - levelUps) * StoreLevelController::kLevelReward);
            EXPECT_NEAR(ShopKeeper::Money(), before + sale.total + reward, 1e-3f);
            EXPECT_EQ(DailyStatisticsManager::Instance()->TotalCustomers(), served + 1);
            day_.sales.push_back(sale);
            return;
        }
        }
    }

    void Trading() {
        // Long enough for the whole day and the last customers to walk out.
        const double limit = game_.GetScene().GetTime().unscaledTime + 400.0;
        // The summary button alone is not enough: both counters must be back at Waiting, so that
        // no payment is left half done when the player leaves to settle.
        const auto over = [this] {
            return ShopKeeper::Clock().DayEnded() && Summary().DaySummaryButton().ActiveSelf() &&
                   counters_[0]->CurrentState() == Checkout::State::Waiting &&
                   counters_[1]->CurrentState() == Checkout::State::Waiting;
        };
        while (game_.GetScene().GetTime().unscaledTime < limit) {
            // Watching comes before the test for the end, so the frame on which the summary is
            // first offered is still recorded before the loop breaks.
            Watch();
            if (over()) {
                break;
            }
            Serve();
            game_.Frame();
        }
        // Asked again because the loop also ends when the time limit runs out.
        ASSERT_TRUE(over()) << "the day never ended with the summary offered";
    }

    void Settling() {
        DaySummaryUI& summary = Summary();
        // Between customers the leave button is up; the player steps away from the counter.
        ASSERT_EQ(keeper_.Working().CurrentState(), Checkout::State::Waiting);
        keeper_.Press(keeper_.Drawer().LeaveButton());
        ASSERT_FALSE(ShopKeeper::Unit().InteractionEnabled());
        ASSERT_TRUE(summary.DaySummaryButton().ActiveInHierarchy());
        keeper_.Press(summary.DaySummaryButton());
        // The panel gets its whole fade and a little more before its texts are read and its button
        // is pressed.
        game_.RunFor(DaySummaryUI::kFadeSeconds + 0.1f);
        day_.summary = {{"day", summary.DayText().Text()},
                        {"customers", summary.CustomersText().Text()},
                        {"yesterday", summary.YesterdayBalanceText().Text()},
                        {"spending", summary.SpendingText().Text()},
                        {"revenues", summary.RevenuesText().Text()},
                        {"rent", summary.RentText().Text()},
                        {"taxLabel", summary.TaxLabelText().Text()},
                        {"tax", summary.TaxText().Text()},
                        {"balance", summary.BalanceText().Text()}};
        ASSERT_TRUE(summary.skipToMorning) << "closing the summary starts the next morning";
        keeper_.Press(summary.ContinueButton());
        // Read straight after the press, with no frames run on purpose in between, as the sum the
        // second press must leave alone.
        day_.settledMoney = ShopKeeper::Money();
        // A second press while the panel fades away charges nothing more.
        game_.TapWhere(summary.ContinueButton());
        day_.chargedAgain = ShopKeeper::Money() != day_.settledMoney;
        // Covers the panel's fade and the delay before the new day, with a margin, so the values
        // below belong to the morning.
        game_.RunFor(DaySummaryUI::kFadeSeconds + DayNightManager::kNewDayDelay + 0.2f);

        DayNightManager& clock = ShopKeeper::Clock();
        day_.morningTime = clock.CurrentTime();
        day_.morningOpen = StoreStatus::Instance()->IsOpen();
        day_.morningDayEnded = clock.DayEnded();
        day_.morningDay = clock.CurrentDay();

        // What was saved is what a restart finds.
        heard_.clear();
        // Released together with the customers' subscriptions before the restart, so levelUps and
        // complaints stay as the played day left them.
        levelled_.Reset();
        game_.Restart();
        keeper_.PastLoading();
        day_.savedMoney = ShopKeeper::Money();
        day_.savedDay = ShopKeeper::Clock().CurrentDay();
    }

    // The scene comes first because the keeper is built on it and the subscriptions below refer to
    // it; members are destroyed in reverse, so the scene goes last.
    test::TestScene game_;
    ShopKeeper keeper_;
    Day day_;
    Sale pending_;
    // Unscaled game time at which the present goods were noticed, or negative when none are being
    // waited for.
    double laidOutAt_ = -1.0;
    std::set<Customer*> inside_;
    std::set<Customer*> queued_;
    std::array<Checkout*, 2> counters_{};
    std::map<Customer*, Subscription> heard_;
    std::vector<Subscription> heardSignals_;
    Subscription levelled_;
};

// Expected figures go through the summary's own patterns, so they are compared as the text the
// player reads, with the same rounding.
std::string Money(const char* pattern, float amount) {
    return FormatText(pattern, {amount});
}

// The seed is fixed, and lower bounds such as three sales, one card payment and one complaint rest
// on the day it draws. A change in the number or order of random draws can move them without any
// rule being broken.
TEST(FirstDayScenarioTest, AWholeFirstDayFromOpeningTheSignToTheNextMorning) {
    const Day day = FirstDay(7).Play();

    // Customers came only in opening hours, and the player served them in both ways.
    ASSERT_FALSE(day.arrivals.empty());
    for (int time : day.arrivals) {
        EXPECT_GE(time, DayNightManager::STARTING_TIME);
        EXPECT_LT(time, CustomerController::CUSTOMER_END_TIME) << "nobody arrives from 20:00";
    }
    ASSERT_GE(day.sales.size(), 3u);
    const auto paidBy = [&](PaymentType type) {
        return std::count_if(day.sales.begin(), day.sales.end(),
                             [type](const Sale& s) { return s.payment == type; });
    };
    // Needs a cash payer who handed over more than the total, so the day has to include counting
    // out change and not just exact cash.
    EXPECT_TRUE(std::any_of(day.sales.begin(), day.sales.end(), [](const Sale& s) {
        return s.payment == PaymentType::Cash && s.received > s.total;
    })) << "change was counted out of the drawer";
    EXPECT_GE(paidBy(PaymentType::Card), 1);
    int sleeves = 0;
    int boosters = 0;
    float revenues = 0.0f;
    for (const Sale& sale : day.sales) {
        sleeves += sale.sleeves;
        boosters += sale.boosters;
        EXPECT_LE(sale.boosters, 1) << "a dear product is bought one at a time, if at all";
        // The total must follow from the items counted on the counter: two sleeves and one booster
        // make 2 x 2.00 + 10.00 = 14.00.
        EXPECT_NEAR(sale.total,
                    kCheapPrice * static_cast<float>(sale.sleeves) +
                        kDearPrice * static_cast<float>(sale.boosters),
                    1e-3f);
        EXPECT_GE(sale.received, sale.total);
        if (sale.payment == PaymentType::Card) {
            EXPECT_FLOAT_EQ(sale.received, sale.total);
        }
        revenues += sale.total;
    }
    // The summary's revenues include the level rewards, so they are added to the sales before the
    // comparison.
    revenues += static_cast<float>(day.levelUps * StoreLevelController::kLevelReward);
    EXPECT_GT(sleeves, boosters) << "the cheap one sells";
    EXPECT_GE(day.complaints, 1) << "the dear one is complained about";
    EXPECT_GE(day.queued[0], 1);
    EXPECT_GE(day.queued[1], 1) << "the second line is used when it is the shorter";

    // 21:00 closes the store and advances the day; the summary waits for the last customer.
    EXPECT_GE(day.lastTimeOpen + day.clockStep, DayNightManager::ENDING_TIME);
    // Closing has already moved the day counter from 0 to 1, while the summary opened afterwards
    // still reports the day just played, as "Day 00".
    EXPECT_EQ(day.dayWhenClosed, 1);
    EXPECT_EQ(day.customersAtOffer, 0);

    // The day's figures as the summary shows them.
    const float rent = SectionController::kBaseDailyRentCost;
    EXPECT_EQ(day.summary.at("day"), "Day 00");
    EXPECT_EQ(day.summary.at("customers"), std::to_string(day.sales.size()));
    EXPECT_EQ(day.summary.at("yesterday"), Money(DaySummaryUI::kMoneyText, day.startMoney));
    EXPECT_EQ(day.summary.at("spending"), Money(DaySummaryUI::kLossText, 0.0f));
    EXPECT_EQ(day.summary.at("revenues"), Money(DaySummaryUI::kGainText, revenues));
    EXPECT_EQ(day.summary.at("rent"), Money(DaySummaryUI::kLossText, rent));
    EXPECT_EQ(day.summary.at("tax"), Money(DaySummaryUI::kLossText, 0.0f)) << "the first days are tax free";
    EXPECT_EQ(day.summary.at("balance"), Money(DaySummaryUI::kMoneyText, day.startMoney + revenues - rent));

    // Settling books the rent once and saves; the next morning waits at 08:00, closed.
    EXPECT_NEAR(day.settledMoney, day.startMoney + revenues - rent, 1e-3f);
    EXPECT_FALSE(day.chargedAgain);
    EXPECT_EQ(day.morningTime, DayNightManager::STARTING_TIME);
    EXPECT_FALSE(day.morningOpen);
    EXPECT_FALSE(day.morningDayEnded);
    EXPECT_EQ(day.morningDay, 1);
    // After the restart, money and day come from the save alone, so these fail if settling saved
    // before the rent was booked or before the day advanced.
    EXPECT_FLOAT_EQ(day.savedMoney, day.settledMoney);
    EXPECT_EQ(day.savedDay, 1);

    // The signals a progress rule would count: both prices first, one checkout a sale (the last
    // customers may pay after 21:00 has ended the day), one day's end, and the next morning last.
    const std::vector<std::string>& heard = day.signals;
    // Four signals come whatever the sales: two prices, the day's end and the next day's start.
    // Checking this first also keeps the indexing below within the log.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[0], "price " + std::to_string(kSleeves));
    EXPECT_EQ(heard[1], "price " + std::to_string(kBoosters));
    EXPECT_EQ(static_cast<std::size_t>(std::count(heard.begin(), heard.end(), "checkout")), day.sales.size());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "day ended 1"), 1);
    EXPECT_EQ(heard.back(), "day started 1");
    // With the counts above this leaves no room for a stray signal: five sales must give exactly
    // nine entries.
    EXPECT_EQ(heard.size(), day.sales.size() + 4) << "nothing else was heard";
}

// Each day is built, played and destroyed within its own statement, so the two runs share no
// scene. The check for sales keeps two empty days from passing as equal.
TEST(FirstDayScenarioTest, TheSameSeedGivesTheSameDay) {
    const Day first = FirstDay(11).Play();
    const Day again = FirstDay(11).Play();
    ASSERT_FALSE(first.sales.empty());
    EXPECT_EQ(first.arrivals, again.arrivals);
    EXPECT_EQ(first.sales, again.sales);
    EXPECT_EQ(first.complaints, again.complaints);
    EXPECT_EQ(first.queued, again.queued);
    EXPECT_EQ(first.summary, again.summary);
    EXPECT_FLOAT_EQ(first.settledMoney, again.settledMoney);
}

// Draws that make a cash payer hand over a fixed banknote instead of the exact amount.
class BanknoteRandom : public Random {
public:
    explicit BanknoteRandom(int banknoteIndex) : index_(banknoteIndex) {}
    // High enough to miss the three-in-ten chance of paying the exact amount, so a cash payer goes
    // on to draw a banknote.
    float Value() override { return 0.99f; }
    // A span of eight is taken for the banknote draw and answered with the fixed index; other
    // spans are drawn as usual. Any other draw over eight values made meanwhile would get the
    // index too.
    int Range(int lo, int hi) override { return hi - lo == 8 ? index_ : Random::Range(lo, hi); }
    // Declaring the int version hides the base's float one from calls on this class, so it is
    // passed on here.
    float Range(float lo, float hi) override { return Random::Range(lo, hi); }

private:
    int index_;
};

// The player behind the counter of the open store, with a shopper's goods laid out before it.
class CounterMisstepTest : public ::testing::Test {
protected:
    void SetUp() override {
        keeper.PastLoading();
        DisplaySlot& slot = StockingPlayer::ChestSlot(keeper.Hands().DefaultShelf());
        keeper.Hands().Fill(slot, kSleeves, kStock);
        keeper.SetPrice(slot, "3.00");
        keeper.TapSign();
        ASSERT_TRUE(StoreStatus::Instance()->IsOpen());
        keeper.WorkCounter();
        ASSERT_TRUE(game.RunUntil([] { return ShopKeeper::GoodsLaidOut(ShopKeeper::Counter()); }, 120.0f))
            << "a shopper comes";
        // The last item is given time to land, since goods still in flight cannot be tapped.
        game.RunFor(Checkout::kProductFlight + 0.1f);
        shopper = dynamic_cast<Customer*>(ShopKeeper::Counter().GetCurrentCustomer());
        owed = 0.0f;
        for (const Product* item : ShopKeeper::Counter().Products()) {
            // Rounded to the cent after each item, so that float error does not build up in a sum
            // that is later typed on the terminal: two items at 3.00 give 3.00, then 6.00.
            owed = round2(owed + item->CustomerPurchasePrice());
        }
        ASSERT_GT(owed, 0.0f);
        // Taken with the goods laid out but nothing scanned, so a later difference comes from this
        // one sale.
        moneyBefore = ShopKeeper::Money();
        servedBefore = Served();
    }

    static int Served() { return DailyStatisticsManager::Instance()->TotalCustomers(); }
    // Scans, and the shopper hands over the payment of the given kind.
    void ScanAndTakePayment(PaymentType payment, int banknoteIndex = 5 /* a twenty */) {
        // Set before scanning, so the kind of payment depends on the test and not on what the
        // shopper drew when it came in.
        shopper->SetPaymentType(payment);
        keeper.ScanAll();
        ASSERT_EQ(ShopKeeper::Counter().CurrentState(), Checkout::State::Prompt);
        EXPECT_FALSE(game.CanPress(keeper.Drawer().LeaveButton())) << "no leaving with a sale under way";
        Scene& scene = game.GetScene();
        // The fixed draws are in place only while the payment is handed over. An ordinary seeded
        // generator follows, so the rest of the scene does not keep getting 0.99.
        scene.SetRandom(std::make_unique<BanknoteRandom>(banknoteIndex));
        keeper.TakePayment();
        scene.SetRandom(std::make_unique<Random>(3));
        EXPECT_FALSE(game.CanPress(keeper.Drawer().LeaveButton()));
    }
    // The sale went through once: the money, the head count, the customer on its way.
    void ExpectBookedOnce() {
        EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
        EXPECT_NEAR(ShopKeeper::Money(), moneyBefore + owed, 1e-3f);
        EXPECT_EQ(Served(), servedBefore + 1);
        EXPECT_EQ(ShopKeeper::Counter().CurrentState(), Checkout::State::Waiting);
        EXPECT_EQ(shopper->CurrentState(), Customer::State::MoveToExit);
    }
    // A refused payment must leave the sale open with the same shopper, which is what lets the
    // tests try again at once.
    void ExpectNothingBooked() {
        EXPECT_FLOAT_EQ(ShopKeeper::Money(), moneyBefore);
        EXPECT_EQ(Served(), servedBefore);
        EXPECT_EQ(ShopKeeper::Counter().CurrentState(), Checkout::State::Payment);
        EXPECT_EQ(ShopKeeper::Counter().GetCurrentCustomer(), shopper);
    }

    test::TestScene game;
    ShopKeeper keeper{game};
    Customer* shopper = nullptr;
    float owed = 0.0f;
    float moneyBefore = 0.0f;
    int servedBefore = 0;
};

TEST_F(CounterMisstepTest, TheTerminalTakesOnlyTheTotalToTheCent) {
    ScanAndTakePayment(PaymentType::Card);
    struct Typing {
        std::string keys;
        const char* message;
    };
    // A well-formed but wrong amount and text that is no amount get different messages. With 6.00
    // owed, 5.99 and 60.00 are incorrect, while a lone point, two points and an empty entry are
    // invalid.
    const Typing wrong[] = {{ShopKeeper::Typed(owed - 0.01f), CheckoutInteraction::kPaymentIncorrect},
                            {ShopKeeper::Typed(owed * 10.0f), CheckoutInteraction::kPaymentIncorrect},
                            {".", CheckoutInteraction::kInvalidAmount},
                            {"1..5", CheckoutInteraction::kInvalidAmount},
                            {"", CheckoutInteraction::kInvalidAmount}};
    for (const Typing& t : wrong) {
        keeper.Type(t.keys);
        keeper.Press(keeper.Drawer().CardOKButton());
        EXPECT_EQ(game.LastToast(), t.message) << "typed '" << t.keys << "'";
        ExpectNothingBooked();
        // A refused entry stays on the terminal, so it is undone key by key; otherwise the next
        // one would be typed onto its end.
        while (!keeper.Drawer().TotalAmount().empty()) {
            keeper.Press(keeper.Drawer().CardUndoButton());
        }
    }
    keeper.Type(ShopKeeper::Typed(owed));
    keeper.Press(keeper.Drawer().CardOKButton());
    ExpectBookedOnce();
    // The terminal is put away; a late press of its OK books nothing more.
    const std::size_t toasts = game.Toasts().size();
    EXPECT_FALSE(game.CanPress(keeper.Drawer().CardOKButton()));
    // Calls the counter directly, since the button can no longer be pressed, to show that the
    // refusal does not rest on the button alone. The unchanged toast count shows that it passes
    // silently.
    ShopKeeper::Unit().GiveCardChange(ShopKeeper::Typed(owed));
    game.RunFor(1.0f);
    EXPECT_EQ(game.Toasts().size(), toasts);
    EXPECT_NEAR(ShopKeeper::Money(), moneyBefore + owed, 1e-3f);
    EXPECT_EQ(Served(), servedBefore + 1);
}

TEST_F(CounterMisstepTest, TheDrawerRefusesLessThanTheChangeAndBooksTheSaleOnce) {
    ScanAndTakePayment(PaymentType::Cash);
    Checkout& counter = ShopKeeper::Counter();
    // Without a note above the total there would be no change to give short, and the rest of the
    // test would prove nothing.
    ASSERT_GT(counter.ReceivedAmount(), owed) << "a banknote larger than the total";
    const float change = counter.ChangeAmount();
    // One cent short, then one coin completes it. With 6.00 owed and a twenty, 13.99 is refused
    // and the added coin makes the 14.00 due; what was already counted out stays in the drawer's
    // sum.
    keeper.GiveChange(change - 0.01f);
    keeper.Press(keeper.Drawer().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kPaymentIncorrect);
    ExpectNothingBooked();
    keeper.Press(keeper.Drawer().CoinButton(Coin::One));
    EXPECT_FLOAT_EQ(counter.GiveAmount(), change);
    keeper.Press(keeper.Drawer().CashOKButton());
    ExpectBookedOnce();
    EXPECT_FALSE(game.CanPress(keeper.Drawer().CashOKButton())) << "the drawer is put away";
    ShopKeeper::Unit().GiveCashChange();
    game.RunFor(1.0f);
    EXPECT_NEAR(ShopKeeper::Money(), moneyBefore + owed, 1e-3f);
    EXPECT_EQ(Served(), servedBefore + 1);
}

TEST_F(CounterMisstepTest, LeavingTheCounterWithGoodsOnItAndComingBackLosesNothing) {
    Checkout& counter = ShopKeeper::Counter();
    // A copy of the item pointers, so the later comparison asks for the very same items in the
    // same order, not just as many.
    const std::vector<Product*> goods = counter.Products();
    ASSERT_EQ(counter.CurrentState(), Checkout::State::Waiting);
    keeper.Press(keeper.Drawer().LeaveButton());
    ASSERT_FALSE(ShopKeeper::Unit().InteractionEnabled());
    game.RunFor(3.0f);
    EXPECT_EQ(counter.Products(), goods) << "the goods wait on the counter";
    EXPECT_EQ(counter.ProductCount(), static_cast<int>(goods.size()));
    EXPECT_EQ(counter.GetCurrentCustomer(), shopper);
    EXPECT_FLOAT_EQ(ShopKeeper::Money(), moneyBefore);

    keeper.WorkCounter();
    ScanAndTakePayment(PaymentType::Card);
    // An item lost while the player was away, or scanned twice after the return, would make this
    // total differ from the sum taken in SetUp.
    EXPECT_FLOAT_EQ(counter.CustomerTotalAmount(), owed) << "every item scanned once";
    keeper.CompletePayment();
    ExpectBookedOnce();
    game.RunFor(3.0f);
    EXPECT_NEAR(ShopKeeper::Money(), moneyBefore + owed, 1e-3f);
}

} // namespace
} // namespace qm
