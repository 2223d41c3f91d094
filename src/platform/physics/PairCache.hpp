#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <unordered_map>
#include <vector>

namespace qm {

// Bullet's hashed pair cache, which also knows the pairs of each broad-phase proxy. Bullet finds
// the pairs of one proxy (to forget their contacts, or when the proxy leaves) by walking every
// pair in the world; in a stocked store a shelf changes whenever an item is taken or put back,
// and the walk grows with the whole store. Here only the proxy's own pairs are visited, in the
// order the walk would meet them, so that everything downstream (which contacts go first, which
// pair moves into a freed place) stays as it was.
class PairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    // The proxies the given one is paired with, in the order of their pairs in the pair array.
    std::vector<btBroadphaseProxy*> PartnersOf(btBroadphaseProxy* proxy);

private:
    void Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner);
    // The proxy's pairs' places in the pair array, in ascending order.
    void PlacesOf(btBroadphaseProxy* proxy, std::vector<int>& places);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
    std::vector<int> places_;
};

} // namespace qm
