#include "platform/physics/PairCache.hpp"

#include "platform/physics/CompoundAlgorithm.hpp"

#include <algorithm>

namespace qm {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before) {
        partners_[proxy0].push_back(proxy1);
        partners_[proxy1].push_back(proxy0);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() < before) {
        Unlink(proxy0, proxy1);
        Unlink(proxy1, proxy0);
    }
    return info;
}

void PairCache::Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner) {
    const auto found = partners_.find(proxy);
    if (found == partners_.end()) {
        return;
    }
    std::vector<btBroadphaseProxy*>& list = found->second;
    const auto at = std::find(list.begin(), list.end(), partner);
    if (at != list.end()) {
        *at = list.back();
        list.pop_back();
    }
}

std::vector<btBroadphaseProxy*> PairCache::PartnersOf(btBroadphaseProxy* proxy) {
    PlacesOf(proxy, places_);
    std::vector<btBroadphaseProxy*> partners;
    partners.reserve(places_.size());
    const btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int place : places_) {
        const btBroadphasePair& pair = pairs[place];
        partners.push_back(pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0);
    }
    return partners;
}

void PairCache::PlacesOf(btBroadphaseProxy* proxy, std::vector<int>& places) {
    places.clear();
    const auto found = partners_.find(proxy);
    if (found == partners_.end()) {
        return;
    }
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : found->second) {
        if (const btBroadphasePair* pair = findPair(proxy, partner)) {
            places.push_back(static_cast<int>(pair - first));
        }
    }
    std::sort(places.begin(), places.end());
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    PlacesOf(proxy, places_);
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (const int place : places_) {
        btBroadphasePair& pair = pairs[place];
        // A body's test against a solid that none of its parts reaches holds nothing to forget:
        // a fresh one would be the same, so it is kept rather than made again.
        const auto* compound = dynamic_cast<const CompoundAlgorithm*>(pair.m_algorithm);
        if (compound == nullptr || !compound->Idle()) {
            cleanOverlappingPair(pair, dispatcher);
        }
    }
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Bullet's walk takes out the first matching pair, whose place the last pair then fills,
    // and looks at that place again: pairs leave in that same order here.
    std::vector<int> places;
    PlacesOf(proxy, places);
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    std::size_t next = 0;
    while (next < places.size()) {
        const int place = places[next];
        const int last = pairs.size() - 1;
        btBroadphasePair& pair = pairs[place];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        if (place != last && places.back() == last && places.size() - 1 > next) {
            // The last pair was one of the proxy's too and now stands where this one was.
            places.pop_back();
        } else {
            ++next;
        }
    }
    partners_.erase(proxy);
}

} // namespace qm
