/*
 * Measures how long each active customer has stayed in its present state and writes a line of text
 * when that exceeds a limit. DeriveBounds turns the distances between the store's points, the
 * agents' speed and the longest checkout line into limits in seconds, and Bounds::For picks the
 * limit for a state. Check polls the customers and keeps state, start time and a reported flag in
 * seen_ from one call to the next. The measured times are therefore only as fine as the spacing of
 * the calls, and the time passed in must not run backwards.
 */
#include "autoplay/CustomerWatch.hpp"

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"
#include "platform/navigation/NavAgent.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

namespace qm {

namespace {

// A walk may wind around shelves and wait for others to pass: three times the straight line,
// and some seconds of being stood in the way.
constexpr float kDetour = 3.0f;
constexpr float kJostle = 20.0f;
// The longest sequence a shopper plays between two states: turn, reach in, look, reach out,
// a remark's anger; twice that, for slack.
constexpr float kLongestSequence =
    2.0f * (Customer::kTurnToItem + Customer::kItemToHand + Customer::kEnterLow + Customer::kLook +
            Customer::kExitLow + Customer::kAngry + Customer::kCheer + Customer::kStand);
// How long one customer may take at the counter, from handing over to paying, however many
// items it brings: the player scans one item at a time.
constexpr float kServiceAllowance = 60.0f;

// A manager that does not exist adds no points. With none at all the list is empty, Span gives 0
// and the walking limit shrinks to kJostle alone.
std::vector<glm::vec3> StorePoints() {
    std::vector<glm::vec3> points;
    if (const CustomerController* flow = CustomerController::Instance()) {
        points.push_back(flow->GetDoorLocation());
        points.push_back(flow->GetExitPoint());
    }
    if (const DisplayManager* displays = DisplayManager::Instance()) {
        // A slot listed under two products adds its point twice, which does not matter because
        // only the largest distance is used.
        for (const auto& [productId, slots] : displays->DisplayProductDictionary()) {
            for (const DisplaySlot* slot : slots) {
                points.push_back(slot->DisplayPosition());
            }
        }
    }
    if (const CheckoutManager* checkouts = CheckoutManager::Instance()) {
        for (const Checkout* counter : checkouts->Checkouts()) {
            for (const Transform* point : counter->GetPoints().checkoutPositionTransformArray) {
                points.push_back(point->Position());
            }
        }
    }
    return points;
}

// Straight-line distance between the two points farthest apart, found by trying each pair. An
// empty list or a single point gives 0.
float Span(const std::vector<glm::vec3>& points) {
    float span = 0.0f;
    for (const glm::vec3& a : points) {
        for (const glm::vec3& b : points) {
            span = std::max(span, glm::distance(a, b));
        }
    }
    return span;
}

// Starts at one place, so without counters or queue points the queue limit still allows for one
// customer being served.
int LongestQueue() {
    std::size_t longest = 1;
    if (const CheckoutManager* checkouts = CheckoutManager::Instance()) {
        for (const Checkout* counter : checkouts->Checkouts()) {
            longest = std::max(longest, counter->GetPoints().checkoutPositionTransformArray.size());
        }
    }
    return static_cast<int>(longest);
}

// There is no default label, so a compiler that checks switches over enums can point out a state
// added later. A value outside the enum falls through to "?".
const char* StateName(Customer::State state) {
    switch (state) {
    case Customer::State::None:
        return "None";
    case Customer::State::Idle:
        return "Idle";
    case Customer::State::MoveToStore:
        return "MoveToStore";
    case Customer::State::MoveToDisplaySlot:
        return "MoveToDisplaySlot";
    case Customer::State::MoveToTable:
        return "MoveToTable";
    case Customer::State::MoveToCheckout:
        return "MoveToCheckout";
    case Customer::State::MoveToWaiting:
        return "MoveToWaiting";
    case Customer::State::MoveToExit:
        return "MoveToExit";
    }
    return "?";
}

} // namespace

float CustomerWatch::Bounds::For(Customer::State state) const {
    switch (state) {
    case Customer::State::MoveToStore:
    case Customer::State::MoveToDisplaySlot:
    case Customer::State::MoveToTable:
    case Customer::State::MoveToCheckout:
    case Customer::State::MoveToExit:
        return walk;
    case Customer::State::MoveToWaiting:
        return queue;
    case Customer::State::None:
        // At the counter a customer stands in None while it is served, after all those ahead.
        return std::max(gesture, queue);
    case Customer::State::Idle:
        return idle;
    }
    return walk;
}

CustomerWatch::Bounds CustomerWatch::DeriveBounds(Scene& scene) {
    // Starts from an agent's default speed and lets slower customers lower it; a faster customer
    // never raises it, so the limit fits the slowest walker.
    float speed = NavAgent{}.speed;
    if (const CustomerGenerator* generator = CustomerGenerator::Instance()) {
        for (const Customer* customer : generator->Customers()) {
            speed = std::min(speed, customer->Agent().speed);
        }
    }
    (void)scene;
    Bounds bounds;
    // A span of 20 at speed 2 gives 3 * 20 / 2 + 20 = 50 s. The floor of 0.1 keeps a speed of zero
    // from dividing by zero.
    bounds.walk = kDetour * Span(StorePoints()) / std::max(speed, 0.1f) + kJostle;
    // With five places and a walk of 50 s this is 5 * 60 + 50 = 350 s; the walk is added on top of
    // the service time.
    bounds.queue = static_cast<float>(LongestQueue()) * kServiceAllowance + bounds.walk;
    bounds.gesture = kLongestSequence;
    bounds.idle = bounds.walk;
    return bounds;
}

std::vector<std::string> CustomerWatch::Check(double now) {
    std::vector<std::string> failures;
    // Built anew on each call, so a customer who is no longer active drops out and starts from
    // zero on coming back.
    std::map<std::uint64_t, Seen> next;
    const CustomerGenerator* generator = CustomerGenerator::Instance();
    if (generator == nullptr) {
        seen_.clear();
        return failures;
    }
    for (const Customer* customer : generator->ActiveCustomers()) {
        const std::uint64_t id = customer->Object().Id();
        // Assumes a stay that begins now; the lookup below replaces it with the stored entry,
        // start time and flag included, when the state has not changed.
        Seen entry{customer->CurrentState(), now, false};
        // A customer not out at the last look is a new visit, whatever its state.
        if (const auto it = seen_.find(id); it != seen_.end() && it->second.state == entry.state) {
            entry = it->second;
        }
        const float bound = bounds_.For(entry.state);
        // One line per stay: the flag is kept until the state changes or the customer leaves. With
        // a limit of 50 s and a start at 100, a look at 150 stays silent and one at 150.1 reports.
        if (!entry.reported && now - entry.since > static_cast<double>(bound)) {
            entry.reported = true;
            const glm::vec3 p = customer->GetTransform().Position();
            char line[256];
            // snprintf cuts a long customer name off at the buffer's size and still ends the text
            // with a zero.
            std::snprintf(line, sizeof line,
                          "customer %s #%llu stuck in %s for %.0f s (bound %.0f s) at (%.2f, %.2f, %.2f)",
                          customer->Object().Name().c_str(), static_cast<unsigned long long>(id),
                          StateName(entry.state), now - entry.since, static_cast<double>(bound),
                          static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
            failures.emplace_back(line);
        }
        next[id] = entry;
    }
    seen_ = std::move(next);
    return failures;
}

} // namespace qm
