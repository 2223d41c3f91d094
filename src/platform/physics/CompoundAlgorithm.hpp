#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace qm {

// Bullet's test of a body's shape (a compound of its solid colliders) against a single solid,
// which looks at every part of the body in every step, even when the solid is nowhere near any
// of them. A shelf's body holds all the items on it, and the slot volumes of the shelves around
// stay paired with it for a while after it grew (an item flying in from afar): with none of the
// parts touching and the solid clear of them all, the step ends as Bullet's would, at once.
class CompoundAlgorithm final : public btCompoundCollisionAlgorithm {
public:
    CompoundAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool swapped);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;

    // No part is under test: nothing is kept between steps but the shape's revision, which a
    // fresh test would take afresh.
    bool Idle() const { return idle_; }

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    // Puts this test in place of Bullet's for a compound against every kind of single solid.
    static void Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                         CreateFunc& direct, CreateFunc& swapped);

private:
    bool ClearOfParts(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                      const btManifoldResult& result) const;

    bool idle_ = true;
};

} // namespace qm
