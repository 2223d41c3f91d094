/*
 * Works out enters, stays and exits by comparing the touches reported in a step with the pairs
 * kept from earlier ones. A step runs as BeginStep, then Observe for each touch, then FinishStep,
 * with step_ as the stamp that tells seen pairs from unseen. A pair lives either in pairs_ or,
 * once at rest, in resting_, and restingOf_ must list every resting pair under both of its ids.
 * Wake and Forget bring resting pairs back into pairs_ first, so that ending a pair is decided
 * there.
 */
#include "platform/physics/ContactTracker.hpp"

namespace qm {

void ContactTracker::Observe(std::uint64_t idA, Collider& a, std::uint64_t idB, Collider& b, bool trigger,
                             const glm::vec3& point, const glm::vec3& normalTowardsA) {
    const bool swap = idB < idA;
    // The lower id goes first, so both report orders meet in one key. Ids 7 and 3 give {3, 7}: b
    // becomes the first collider, and the normal is turned round to point towards b.
    const Key key{swap ? idB : idA, swap ? idA : idB, trigger};
    auto [it, inserted] = pairs_.try_emplace(key);
    Pair& pair = it->second;
    // A new pair's stamp is 0, which would match step_ before the first BeginStep; hence the test
    // of inserted.
    if (!inserted && pair.seen == step_) {
        return;
    }
    if (inserted && !resting_.empty()) {
        // A resting pair seen again carries on; it is not new.
        if (auto rested = resting_.find(key); rested != resting_.end()) {
            // The stored pair brings its cleared fresh flag along, which keeps FinishStep from
            // making a second enter.
            pair = Unrest(rested);
        }
    }
    pair.first = swap ? &b : &a;
    pair.second = swap ? &a : &b;
    pair.point = point;
    pair.normal = swap ? -normalTowardsA : normalTowardsA;
    pair.seen = step_;
}

std::vector<ContactTracker::Event> ContactTracker::FinishStep(const SatOut& satOut) {
    std::vector<Event> enters;
    std::vector<Event> stays;
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const Key& key = it->first;
        // Trigger pairs never rest, since they owe a stay in every step; unseen, they end.
        if (pair.seen != step_ && !key.trigger && !pair.fresh && satOut(*pair.first, *pair.second)) {
            // The next place is taken beforehand, because Rest pulls this node out of pairs_.
            const auto next = std::next(it);
            Rest(it);
            it = next;
            continue;
        }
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
    // Enters come first, then stays, then exits, each group in key order.
    enters.insert(enters.end(), stays.begin(), stays.end());
    enters.insert(enters.end(), exits.begin(), exits.end());
    return enters;
}

void ContactTracker::Rest(std::map<Key, Pair>::iterator it) {
    // Copied, as the iterator is no longer usable once the node is extracted.
    const Key key = it->first;
    resting_.insert(pairs_.extract(it));
    restingOf_[key.first].push_back(key);
    restingOf_[key.second].push_back(key);
}

ContactTracker::Pair ContactTracker::Unrest(std::map<Key, Pair>::iterator it) {
    const Key key = it->first;
    // Key and pair are both copied out before erase destroys them.
    Pair pair = it->second;
    resting_.erase(it);
    Unlist(key.first, key);
    Unlist(key.second, key);
    return pair;
}

void ContactTracker::Unlist(std::uint64_t id, const Key& key) {
    auto list = restingOf_.find(id);
    if (list == restingOf_.end()) {
        return;
    }
    // Key has no equality operator; two keys are equal when neither sorts before the other.
    std::erase_if(list->second, [&key](const Key& k) { return !(k < key) && !(key < k); });
    if (list->second.empty()) {
        restingOf_.erase(list);
    }
}

void ContactTracker::Wake(std::uint64_t id) {
    const auto list = restingOf_.find(id);
    if (list == restingOf_.end()) {
        return;
    }
    // Unrest shortens this very list and may erase it from the map, so the loop walks a copy.
    const std::vector<Key> keys = list->second;
    for (const Key& key : keys) {
        if (auto it = resting_.find(key); it != resting_.end()) {
            // Not seen in this step yet: the coming look decides whether it still touches.
            Pair pair = Unrest(it);
            // If step_ is 10 the stamp becomes 9, so without a new Observe the pair counts as
            // unseen in FinishStep. No underflow: a pair can't rest before step 1.
            pair.seen = step_ - 1;
            pairs_.emplace(key, pair);
        }
    }
}

std::vector<ContactTracker::Event> ContactTracker::Forget(std::uint64_t id) {
    // Resting pairs must be back in pairs_ before the walk, or they would miss their exit and keep
    // pointers to the leaving collider.
    Wake(id);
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
