#pragma once

#include "autoplay/CustomerWatch.hpp"
#include "autoplay/ItemLedger.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm {

// Watches a store play for a long time and checks, once every game second, what must always
// hold: every item delivered is somewhere in the store or has left it (sold, thrown away,
// carried off unpaid); the money is the starting money plus every change the money controller
// announced, and the day's figures follow it; no customer stays in a state longer than that
// state can last. At each settled day it checks the day's charge and that the object pools
// stop growing once the store has found its pace. Every broken rule is kept as a line naming
// what was expected, what was found, and the day and time it happened.
class SoakChecker : public Component {
public:
    static constexpr int kSteadyFromDay = 2; // pools may grow over the first two days, 00 and 01
    static constexpr std::size_t kMaxFailures = 50;

    // A new object in the scene carrying the checker; it starts watching with the next frame.
    static SoakChecker& Attach(Scene& scene);

    // Checks now, outside the once-a-second rhythm.
    void CheckNow();
    // A day has been settled: the pools are measured against the days before.
    void DayDone(int day);
    // A broken rule found outside the checker (a reload that changed the store).
    void Fail(const std::string& what);

    const std::vector<std::string>& Failures() const { return failures_; }
    bool Passed() const { return failures_.empty(); }
    int ChecksRun() const { return checks_; }
    int ChargesChecked() const { return charges_; } // settled days whose charge was checked
    const ItemLedger::Count& LastItems() const { return lastItems_; }
    // Called after each second's checks (a run hangs its own checks here).
    std::function<void()> onSecond;

protected:
    void Start() override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    void CheckItems();
    void CheckMoney();
    void CheckCustomers();
    void OnMoneyUpdated(float change);
    void CheckCharge(float change);
    std::set<std::string> ItemTemplates() const;
    void CheckPools(int day);
    std::string When() const;

    std::vector<std::string> failures_;
    int checks_ = 0;
    int charges_ = 0;
    double nextCheck_ = 0.0;
    // What the store held when the watch began: items present and gone, less those delivered.
    int itemBalance_ = 0;
    ItemLedger::Count lastItems_;
    float startMoney_ = 0.0f;
    float announcedMoney_ = 0.0f; // the start plus every announced change, added as the game adds
    int moneyEvents_ = 0;
    Subscription moneyUpdated_;
    CustomerWatch customers_{CustomerWatch::Bounds{}};
    std::map<std::string, std::size_t> steadyPools_; // sizes when the store found its pace
    std::map<std::string, std::size_t> reported_;    // a pool's size when last reported
    // A broken rule stays broken: it is reported again only when the gap changes.
    int itemGap_ = 0;
    int strayGap_ = 0;
    int slotGap_ = 0;
    float moneyGap_ = 0.0f;
    float figuresGap_ = 0.0f;
};

} // namespace qm
