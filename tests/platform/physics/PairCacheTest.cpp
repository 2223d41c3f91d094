/*
 * Drives Bullet's stock pair cache and PairCache through one random run of box creations, moves,
 * cleans and removals, and requires both to agree after every round. Each Side puts one cache
 * under its own dispatcher and broad phase, and gives every new pair a NotedTest, whose destructor
 * writes the pair's ids into that side's list. Comparing the live pairs and that list, both in
 * order, shows any difference in walking order as well as in content.
 */
#include "platform/physics/PairCache.hpp"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <random>
#include <utility>
#include <vector>

namespace qm::test {
namespace {

using PairIds = std::vector<std::pair<int, int>>;

// Stands in for a pair's narrow-phase test, noting when the pair cache throws it away.
class NotedTest final : public btCollisionAlgorithm {
public:
    NotedTest(const btCollisionAlgorithmConstructionInfo& info, PairIds& gone, std::pair<int, int> ids)
        : btCollisionAlgorithm(info), gone_(gone), ids_(ids) {}
    // The cache runs this destructor when it drops a pair's test, so the list ends up in the order
    // of dropping.
    ~NotedTest() override { gone_.push_back(ids_); }

    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*,
                          const btDispatcherInfo&, btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray&) override {}

private:
    PairIds& gone_;
    // Kept by value, so the destructor need not look at proxies.
    std::pair<int, int> ids_;
};

// A broad phase over one pair cache, with the dispatcher that frees the pairs' tests.
struct Side {
    // A broad phase given a cache does not own it, so the cache must outlive the Side.
    explicit Side(btOverlappingPairCache* cache) : dispatcher(&configuration), broadphase(cache) {}

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    std::vector<btBroadphaseProxy*> proxies;
    PairIds gone;

    PairIds Pairs() {
        PairIds ids;
        const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            // Proxies differ by address between sides, but ids are handed out in order of
            // creation, so equal histories give equal ids.
            ids.emplace_back(pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid());
        }
        return ids;
    }

    // Every pair without a test gets one, as a step of the narrow phase would give it.
    void GiveTests() {
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            if (pair.m_algorithm == nullptr) {
                btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
                // The memory must come from the dispatcher, because the cache gives it back there
                // after destroying the test.
                void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(NotedTest));
                pair.m_algorithm =
                    new (memory) NotedTest(info, gone, {pair.m_pProxy0->getUid(), pair.m_pProxy1->getUid()});
            }
        }
    }

    // Removing the proxies here drops their pairs while the dispatcher and the list of gone tests
    // still exist.
    ~Side() {
        for (btBroadphaseProxy* proxy : proxies) {
            if (proxy != nullptr) {
                broadphase.destroyProxy(proxy, &dispatcher);
            }
        }
    }
};

btVector3 Corner(std::mt19937& random) {
    std::uniform_real_distribution<float> at(0.0f, 6.0f);
    return {at(random), at(random), at(random)};
}

// The same boxes made, moved, cleaned and taken out on a stock cache and on ours: the pairs,
// their order and the order their tests go in must not differ at any point.
TEST(PairCacheTest, PairsAndTheirTestsGoInTheOrderOfBulletsOwnWalk) {
    btHashedOverlappingPairCache stock;
    PairCache ours;
    Side a(&stock);
    Side b(&ours);
    std::mt19937 random(11);
    const btVector3 size(1.5f, 1.5f, 1.5f);
    auto make = [&](const btVector3& min) {
        for (Side* side : {&a, &b}) {
            side->proxies.push_back(side->broadphase.createProxy(min, min + size, BOX_SHAPE_PROXYTYPE,
                                                                 nullptr, 1, -1, &side->dispatcher));
        }
    };
    for (int i = 0; i < 60; ++i) {
        make(Corner(random));
    }
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<std::size_t> pick(0, a.proxies.size() - 1);
        // Box, action and corner are drawn once, before the loop over sides, so both get the same
        // change.
        const std::size_t k = pick(random);
        const int action = static_cast<int>(random() % 4);
        const btVector3 min = Corner(random);
        for (Side* side : {&a, &b}) {
            side->broadphase.calculateOverlappingPairs(&side->dispatcher);
            side->GiveTests();
            btBroadphaseProxy*& proxy = side->proxies[k];
            if (proxy == nullptr) {
                continue;
            }
            if (action == 0) {
                side->broadphase.destroyProxy(proxy, &side->dispatcher);
                // The slot stays, empty, so an index keeps naming the same box on both sides.
                proxy = nullptr;
            } else if (action == 1) {
                // Cleaning drops the tests but keeps the pairs, so the next round gives them new
                // ones.
                side->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &side->dispatcher);
            } else {
                side->broadphase.setAabb(proxy, min, min + size, &side->dispatcher);
            }
        }
        if (action == 0 && round % 3 == 0) {
            make(Corner(random));
        }
        ASSERT_EQ(a.Pairs(), b.Pairs()) << "round " << round;
        ASSERT_EQ(a.gone, b.gone) << "round " << round;
    }
    // Guards against a run that agrees only because hardly any test was thrown away.
    EXPECT_GT(a.gone.size(), 100u);
}

} // namespace
} // namespace qm::test
