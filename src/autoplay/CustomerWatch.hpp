#pragma once

#include "game/customers/Customer.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qm {

class Scene;

// How long each customer out in the store has been in its present state, against the longest
// that state can rightly last. Walking is bounded by the store's size at the agent's speed,
// waiting in a queue by the time the customers ahead take, a sequence by its longest gesture
// or, at the counter, by the time the whole queue takes to be served.
class CustomerWatch {
public:
    struct Bounds {
        float walk = 0.0f;  // one walk across the store, with detours and jostling
        float queue = 0.0f; // a whole queue served, front to back
        float gesture = 0.0f;
        float idle = 0.0f; // a blocked path
        float For(Customer::State state) const;
    };

    // Derives the bounds from the store as it stands (its points, displays and counters, the
    // agents' speed, the queue lengths).
    static Bounds DeriveBounds(Scene& scene);

    explicit CustomerWatch(Bounds bounds) : bounds_(bounds) {}

    // Looks at every customer out now; one line per customer over its bound.
    std::vector<std::string> Check(double now);
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

private:
    struct Seen {
        Customer::State state = Customer::State::None;
        double since = 0.0;
        bool reported = false;
    };
    Bounds bounds_;
    std::map<std::uint64_t, Seen> seen_; // by object id
};

} // namespace qm
