/*
 * Audits a running store against its own books and keeps each mismatch as a line of text. Start
 * records the opening items and money and subscribes to money changes; from then on LateUpdate
 * runs CheckNow once per game second, while OnMoneyUpdated keeps a second account between checks
 * and tests the day's charge as it is paid. DayDone adds a last check and the pool sizes, which
 * are measured against the largest seen in the early days. The item, money and pool checks
 * remember the last gap or size, so a lasting fault doesn't fill the list, and all findings go
 * through Fail.
 */
#include "autoplay/SoakChecker.hpp"

#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/MoneyController.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace qm {

namespace {

constexpr double kCheckInterval = 1.0;
// Sums of float amounts drift by a little over hundreds of changes; a cent is a real gap.
constexpr float kCent = 0.01f;
// A pool may still grow a little after the store found its pace (a busier hour than any before).
constexpr float kPoolGrowth = 1.25f;
// The fixed part matters for small pools, where a quarter more rounds away to nothing: a pool of 1
// may reach 1 + 6 = 7, one of 10 may reach 12 + 6 = 18.
constexpr std::size_t kPoolSlack = 6;

std::string Money2(float amount) {
    return (amount < 0.0f ? "-$" : "$") + FormatFixed2(std::abs(amount));
}

// The tolerance grows with the amounts, as float rounding does: at 10000 a cent becomes about
// 0.11, while near zero it stays a cent.
bool Near(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance + 1e-5f * std::max(std::abs(a), std::abs(b));
}

} // namespace

SoakChecker& SoakChecker::Attach(Scene& scene) {
    return scene.CreateObject("SoakChecker").AddComponent<SoakChecker>();
}

// The delivered count is taken out of the opening balance so that later deliveries can simply be
// added back. With 40 items in the store, 5 gone and 10 delivered the balance is 35; after 20 more
// deliveries 35 + 30 = 65 must be found. The money controller must already exist here.
void SoakChecker::Start() {
    const ItemLedger::Count items = ItemLedger::Take(GetScene());
    itemBalance_ = items.places.Total() + items.gone.Total() - items.delivered;
    lastItems_ = items;
    MoneyController& money = *MoneyController::Instance();
    startMoney_ = money.Money();
    announcedMoney_ = startMoney_;
    moneyUpdated_ = money.OnMoneyUpdated.Subscribe([this](float change) { OnMoneyUpdated(change); });
    nextCheck_ = GetScene().GetTime().time + kCheckInterval;
}

// The callback holds a bare pointer to this checker, so the subscription must end with it.
void SoakChecker::OnDestroy() {
    moneyUpdated_.Reset();
}

void SoakChecker::LateUpdate(float /*dt*/) {
    // Summed frame steps can fall a hair short of a whole second; the small allowance keeps the
    // check from slipping to the next frame.
    if (GetScene().GetTime().time + 1e-9 < nextCheck_) {
        return;
    }
    // The due time moves on by a fixed interval instead of restarting from now, so lateness
    // doesn't add up. It is moved before the checks and the hook run.
    nextCheck_ += kCheckInterval;
    CheckNow();
    if (onSecond) {
        onSecond();
    }
}

void SoakChecker::CheckNow() {
    ++checks_;
    CheckItems();
    CheckMoney();
    CheckCustomers();
}

// Works without a clock too, giving day -1 and "--:--", so a failure can be recorded at any
// moment.
std::string SoakChecker::When() const {
    const DayNightManager* clock = DayNightManager::Instance();
    char text[96];
    std::snprintf(
        text, sizeof text, "day %d, %s%s (game second %.0f)", clock != nullptr ? clock->CurrentDay() : -1,
        clock != nullptr ? clock->GetDisplayTime().c_str() : "--:--",
        clock != nullptr && clock->DayEnded() ? " after the day end" : "", GetScene().GetTime().time);
    return text;
}

// Once the list is full later findings are dropped, which keeps the earliest ones, nearest the
// cause.
void SoakChecker::Fail(const std::string& what) {
    if (failures_.size() < kMaxFailures) {
        failures_.push_back(When() + ": " + what);
    }
}

void SoakChecker::CheckItems() {
    const ItemLedger::Count items = ItemLedger::Take(GetScene());
    lastItems_ = items;
    const int expected = itemBalance_ + items.delivered;
    const int found = items.places.Total() + items.gone.Total();
    // Only a changed gap is reported. If one item vanishes the gap goes from 0 to -1 and gives one
    // line, then stays silent at -1; a second loss gives another. A return to 0 is stored without
    // a line, so the same gap can be reported anew later.
    if (found - expected != itemGap_) {
        itemGap_ = found - expected;
        if (itemGap_ != 0) {
            Fail("items: expected " + std::to_string(expected) + " (" + std::to_string(itemBalance_) +
                 " at the start + " + std::to_string(items.delivered) + " delivered), found " +
                 std::to_string(found) + " = " + ItemLedger::Describe(items));
        }
    }
    if (items.strayObjects != strayGap_) {
        strayGap_ = items.strayObjects;
        if (strayGap_ != 0) {
            Fail("items: " + std::to_string(strayGap_) +
                 " item object(s) out of the pool that no display, box, hand, counter or customer holds");
        }
    }
    if (items.slotMismatches != slotGap_) {
        slotGap_ = items.slotMismatches;
        if (slotGap_ != 0) {
            Fail("items: " + std::to_string(slotGap_) +
                 " display slot(s) whose saved count differs from the items lying in them");
        }
    }
}

void SoakChecker::CheckMoney() {
    const float money = MoneyController::Instance()->Money();
    // A difference within tolerance is set to exactly zero. Without that, the exact comparison
    // with the last gap would take each bit of rounding drift for a new fault.
    const float gap = Near(money, announcedMoney_, kCent) ? 0.0f : money - announcedMoney_;
    if (gap != moneyGap_) {
        moneyGap_ = gap;
        if (gap != 0.0f) {
            Fail("money: expected " + Money2(announcedMoney_) + " (" + Money2(startMoney_) +
                 " at the start + " + std::to_string(moneyEvents_) + " announced changes), found " +
                 Money2(money));
        }
    }
    // The day's figures follow the money: what it was in the morning, plus gains, less losses.
    if (const DailyStatisticsManager* stats = DailyStatisticsManager::Instance()) {
        // For example, 1000 yesterday plus 250 revenues less 300 spending must leave 950 in hand.
        const float followed = stats->YesterdayBalance() + stats->TotalRevenues() - stats->TotalSpending();
        const float figures = Near(money, followed, kCent) ? 0.0f : money - followed;
        if (figures != figuresGap_) {
            figuresGap_ = figures;
            if (figures != 0.0f) {
                Fail("day figures: expected money " + Money2(followed) + " (yesterday " +
                     Money2(stats->YesterdayBalance()) + " + revenues " + Money2(stats->TotalRevenues()) +
                     " - spending " + Money2(stats->TotalSpending()) + "), found " + Money2(money));
            }
        }
    }
}

// Runs inside the controller's announcement. Any change that arrives while the statistics show a
// rent above zero is taken to be the day's charge.
void SoakChecker::OnMoneyUpdated(float change) {
    announcedMoney_ += change;
    ++moneyEvents_;
    const DailyStatisticsManager* stats = DailyStatisticsManager::Instance();
    // The summary has worked out the day's charge and it is being paid now.
    if (stats != nullptr && stats->Rent() > 0.0f) {
        CheckCharge(change);
    }
}

// Expects the money and the day's spending to include the change already. Worked example used
// below: yesterday 1000, revenues 400, other spending 250, rent 100, tax 20, refund 30.
void SoakChecker::CheckCharge(float change) {
    ++charges_;
    const DailyStatisticsManager& stats = *DailyStatisticsManager::Instance();
    const float money = MoneyController::Instance()->Money();
    const float charge = stats.Rent() + stats.Tax();
    // The refund counts as waived only if the payment matches the reduced charge and not the full
    // one. In the example -90 gives 30 and -120 gives 0; with no refund both match and nothing is
    // waived.
    const float waived = Near(change, -(charge - stats.Refund()), kCent) && !Near(change, -charge, kCent)
                             ? stats.Refund()
                             : 0.0f;
    if (!Near(change, -(charge - waived), kCent)) {
        Fail("settlement: the day's charge was " + Money2(change) + ", expected " + Money2(-charge) +
             " (rent " + Money2(stats.Rent()) + " + tax " + Money2(stats.Tax()) +
             ") or that less the refund " + Money2(stats.Refund()));
    }
    // Rent and tax are worked out again from their sources, so a wrong figure is caught even when
    // the payment agrees with it.
    const float expectedRent = DailyStatisticsManager::CurrentRent() + DailyStatisticsManager::CurrentWages();
    if (!Near(stats.Rent(), expectedRent, kCent)) {
        Fail("settlement: rent " + Money2(stats.Rent()) + ", expected " + Money2(expectedRent) +
             " (sections' rent and wages)");
    }
    // The statistics have already counted the charge itself among the day's spending.
    const float spending = stats.TotalSpending() - std::abs(change);
    const bool taxed = DailyStatisticsManager::CurrentDay() >= DailyStatisticsManager::kFirstTaxDay;
    const float expectedTax = taxed ? stats.TotalRevenues() * stats.TAX_PERCENTAGE : 0.0f;
    if (!Near(stats.Tax(), expectedTax, kCent)) {
        Fail("settlement: tax " + Money2(stats.Tax()) + ", expected " + Money2(expectedTax));
    }
    // The example gives 1000 - 250 + 400 - 100 - 20 = 1030. The summary's balance knows nothing of
    // a waived refund, so after a payment of 90 the money must be 1030 + 30 = 1060.
    const float projected =
        stats.YesterdayBalance() - spending + stats.TotalRevenues() - stats.Rent() - stats.Tax();
    if (!Near(stats.Balance(), projected, kCent)) {
        Fail("settlement: the summary's balance " + Money2(stats.Balance()) + ", expected " +
             Money2(projected) + " (yesterday - spending + revenues - rent - tax)");
    }
    if (!Near(money, stats.Balance() + waived, kCent)) {
        Fail("settlement: money after the charge " + Money2(money) + ", expected the summary's balance " +
             Money2(stats.Balance() + waived));
    }
}

void SoakChecker::CheckCustomers() {
    // The store can change under the customers (a display placed, a counter moved): the bounds
    // follow it.
    customers_.SetBounds(CustomerWatch::DeriveBounds(GetScene()));
    // No earlier result is compared here, so each line the watch returns is recorded as it comes.
    for (const std::string& line : customers_.Check(GetScene().GetTime().time)) {
        Fail(line);
    }
}

// This extra check counts in the total but leaves the once-a-second schedule alone.
void SoakChecker::DayDone(int day) {
    CheckNow();
    CheckPools(day);
}

// The names are matched against pool names. Without a catalog the set is empty, and item pools are
// then held to the growth bound like the others.
std::set<std::string> SoakChecker::ItemTemplates() const {
    std::set<std::string> names;
    if (const Catalog* catalog = GetScene().GetService<const Catalog>()) {
        for (const ProductSO& product : catalog->productList) {
            names.insert(product.product);
        }
    }
    return names;
}

void SoakChecker::CheckPools(int day) {
    const std::map<std::string, std::size_t> sizes = GetScene().Pool().Sizes();
    // Setting the variable to any value turns the trace on. It stands before the early return, so
    // the first days are traced as well.
    if (std::getenv("QM_SOAK_TRACE") != nullptr) {
        std::fprintf(stderr, "soak: day %d pools:", day);
        for (const auto& [name, size] : sizes) {
            std::fprintf(stderr, " %s %zu", name.c_str(), size);
        }
        const CustomerWatch::Bounds& b = customers_.GetBounds();
        std::fprintf(
            stderr,
            "\nsoak: day %d customer bounds: walk %.0f s, queue %.0f s, gesture %.0f s, idle %.0f s\n", day,
            static_cast<double>(b.walk), static_cast<double>(b.queue), static_cast<double>(b.gesture),
            static_cast<double>(b.idle));
    }
    // The early days only raise each pool's high mark and report nothing; a name seen for the
    // first time starts at 0.
    if (day < kSteadyFromDay) {
        for (const auto& [name, size] : sizes) {
            steadyPools_[name] = std::max(steadyPools_[name], size);
        }
        return;
    }
    // Items are stock, which grows with the business; the ledger proves every item object out
    // of the pool lies somewhere in the store. Customers come as the store's allowance lets
    // them and are held to it instead.
    const std::set<std::string> items = ItemTemplates();
    std::set<std::string> characters;
    if (const CustomerGenerator* generator = CustomerGenerator::Instance()) {
        characters.insert(generator->CustomerPrefabArray().begin(), generator->CustomerPrefabArray().end());
    }
    std::size_t allowance = 0;
    if (const CustomerController* flow = CustomerController::Instance()) {
        // A negative allowance is lifted to 0 first, since converting it to an unsigned size would
        // give a huge bound.
        allowance = static_cast<std::size_t>(std::max(0, flow->CurrentMaxCustomersInStore()));
    }
    for (const auto& [name, size] : sizes) {
        if (items.count(name) > 0) {
            continue;
        }
        const bool character = characters.count(name) > 0;
        // An allowance of 5 customers gives 2 * 5 + 6 = 16 for each character pool. A pool that
        // first appears after the early days has a mark of 0 and may hold 6.
        const std::size_t bound =
            character
                ? 2 * allowance + kPoolSlack
                : static_cast<std::size_t>(static_cast<float>(steadyPools_[name]) * kPoolGrowth) + kPoolSlack;
        // A pool over its bound is reported again only when it outgrows the size last reported:
        // after a line at 20, 20 stays silent and 21 gives a new one.
        if (size > bound && reported_[name] < size) {
            reported_[name] = size;
            Fail("pool '" + name + "' holds " + std::to_string(size) + " objects, expected at most " +
                 std::to_string(bound) +
                 (character ? " (twice the customers the store allows, " + std::to_string(allowance) + ")"
                            : " (" + std::to_string(steadyPools_[name]) + " by day " +
                                  std::to_string(kSteadyFromDay - 1) + ")"));
        }
    }
}

} // namespace qm
