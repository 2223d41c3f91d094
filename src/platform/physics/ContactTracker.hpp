#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qm {

class Collider;

// Pairs of colliders that touch, kept from step to step so that every pair gets exactly one
// enter and one exit. Pairs are ordered by the colliders' ids, so events come out in the same
// order on every run.
//
// A solid pair whose colliders both sat out a step (asleep, or static and unmoved) is put to
// rest: it keeps touching without being looked at, so a pile of boxes at rest costs nothing per
// step. It comes back when either collider is woken or seen touching again, and only then may
// it end.
class ContactTracker {
public:
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool trigger = false;
        bool operator<(const Key& other) const {
            return std::tie(first, second, trigger) < std::tie(other.first, other.second, other.trigger);
        }
    };
    enum class Phase { Enter, Stay, Exit };
    // The normal points from the second collider towards the first.
    struct Event {
        Phase phase = Phase::Enter;
        Key key;
        Collider* first = nullptr;
        Collider* second = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
    };

    void BeginStep() { ++step_; }
    // A touch seen in this step; the first report of a pair in a step is the one kept.
    void Observe(std::uint64_t idA, Collider& a, std::uint64_t idB, Collider& b, bool trigger,
                 const glm::vec3& point, const glm::vec3& normalTowardsA);
    // Tells whether both colliders of a pair sat this step out, so that not seeing it says
    // nothing about whether it still touches.
    using SatOut = std::function<bool(const Collider& first, const Collider& second)>;
    // Enters of new pairs, stays of trigger pairs still touching, exits of pairs no longer seen;
    // an unseen solid pair whose colliders sat out goes to rest instead.
    std::vector<Event> FinishStep(const SatOut& satOut);
    std::vector<Event> FinishStep() {
        return FinishStep([](const Collider&, const Collider&) { return false; });
    }
    // The collider takes part in the coming look again: its resting pairs are followed once more
    // and end unless they are seen.
    void Wake(std::uint64_t id);
    // Ends every pair of a collider that leaves the world.
    std::vector<Event> Forget(std::uint64_t id);
    bool Has(const Key& key) const { return pairs_.count(key) != 0 || resting_.count(key) != 0; }
    std::size_t PairCount() const { return pairs_.size() + resting_.size(); }
    std::size_t RestingCount() const { return resting_.size(); }

private:
    struct Pair {
        Collider* first = nullptr;
        Collider* second = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        std::uint64_t seen = 0;
        bool fresh = true;
    };

    void Rest(std::map<Key, Pair>::iterator it);
    // Takes the pair out of the resting ones and out of both colliders' lists.
    Pair Unrest(std::map<Key, Pair>::iterator it);
    void Unlist(std::uint64_t id, const Key& key);

    std::map<Key, Pair> pairs_;
    std::map<Key, Pair> resting_;
    // The resting pairs of each collider, to wake or forget them without a walk over all.
    std::unordered_map<std::uint64_t, std::vector<Key>> restingOf_;
    std::uint64_t step_ = 0;
};

} // namespace qm
