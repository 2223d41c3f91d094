#include "platform/physics/ContactTracker.hpp"

namespace qm {

void ContactTracker::Observe(std::uint64_t idA, Collider& a, std::uint64_t idB, Collider& b, bool trigger,
                             const glm::vec3& point, const glm::vec3& normalTowardsA) {
    const bool swap = idB < idA;
    const Key key{swap ? idB : idA, swap ? idA : idB, trigger};
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair& pair = it->second;
    if (!inserted && pair.seen == step_) {
        return;
    }
    pair.first = swap ? &b : &a;
    pair.second = swap ? &a : &b;
    pair.point = point;
    pair.normal = swap ? -normalTowardsA : normalTowardsA;
    pair.seen = step_;
}

std::vector<ContactTracker::Event> ContactTracker::FinishStep() {
    std::vector<Event> enters;
    std::vector<Event> stays;
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const Key& key = it->first;
        if (pair.seen != step_) {
            exits.push_back({Phase::Exit, key, pair.first, pair.second, {}, {}});
            it = pairs_.erase(it);
            continue;
        }
        if (pair.fresh) {
            enters.push_back({Phase::Enter, key, pair.first, pair.second, pair.point, pair.normal});
            pair.fresh = false;
        } else if (key.trigger) {
            stays.push_back({Phase::Stay, key, pair.first, pair.second, pair.point, pair.normal});
        }
        ++it;
    }
    enters.insert(enters.end(), stays.begin(), stays.end());
    enters.insert(enters.end(), exits.begin(), exits.end());
    return enters;
}

std::vector<ContactTracker::Event> ContactTracker::Forget(std::uint64_t id) {
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            // A pair that never got its enter ends silently.
            if (!it->second.fresh) {
                exits.push_back({Phase::Exit, it->first, it->second.first, it->second.second, {}, {}});
            }
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return exits;
}

} // namespace qm
