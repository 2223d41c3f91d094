#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <tuple>
#include <vector>

namespace qm {

class Collider;

// Pairs of colliders that touch, kept from step to step so that every pair gets exactly one
// enter and one exit. Pairs are ordered by the colliders' ids, so events come out in the same
// order on every run.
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
    // Enters of new pairs, stays of trigger pairs still touching, exits of pairs no longer seen.
    std::vector<Event> FinishStep();
    // Ends every pair of a collider that leaves the world.
    std::vector<Event> Forget(std::uint64_t id);
    bool Has(const Key& key) const { return pairs_.count(key) != 0; }
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Pair {
        Collider* first = nullptr;
        Collider* second = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        std::uint64_t seen = 0;
        bool fresh = true;
    };

    std::map<Key, Pair> pairs_;
    std::uint64_t step_ = 0;
};

} // namespace qm
