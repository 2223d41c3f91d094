/*
 * Spares Bullet's compound test for pairs whose other object is clear of all the compound's parts.
 * Register puts this algorithm in the dispatcher's table, CreateFunc builds one when Bullet asks
 * for it, and processCollision then chooses between returning early and running Bullet's full
 * pass. The early return needs both idle_, left by the last full pass, and a fresh box test by
 * ClearOfParts.
 */
#include "platform/physics/CompoundAlgorithm.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <new>

namespace qm {

CompoundAlgorithm::CompoundAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* body0,
                                     const btCollisionObjectWrapper* body1, bool swapped)
    : btCompoundCollisionAlgorithm(info, body0, body1, swapped) {}

bool CompoundAlgorithm::ClearOfParts(const btCollisionObjectWrapper* body0,
                                     const btCollisionObjectWrapper* body1,
                                     const btManifoldResult& result) const {
    const btCollisionObjectWrapper* compoundWrap = m_isSwapped ? body1 : body0;
    const btCollisionObjectWrapper* otherWrap = m_isSwapped ? body0 : body1;
    const auto* compound = static_cast<const btCompoundShape*>(compoundWrap->getCollisionShape());
    const btDbvt* tree = compound->getDynamicAabbTree();
    if (tree == nullptr) {
        // Without a tree there is no cheap box around the parts, so the answer is the cautious one
        // and the full pass runs.
        return false;
    }
    if (tree->m_root == nullptr) {
        return true;
    }
    // The very box Bullet's test looks the parts up with: if no part's box meets it, that test
    // visits none of them.
    const btTransform otherInCompound =
        compoundWrap->getWorldTransform().inverse() * otherWrap->getWorldTransform();
    btVector3 min;
    btVector3 max;
    otherWrap->getCollisionShape()->getAabb(otherInCompound, min, max);
    // Widened by the distance at which contacts already count: a reach of 0.02 moves each face out
    // by 0.02, so a near pair is not skipped.
    const btScalar reach = result.m_closestPointDistanceThreshold;
    const btVector3 extra(reach, reach, reach);
    min -= extra;
    max += extra;
    const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    // The root's volume encloses the boxes of all parts, so one test answers for them all. Meeting
    // it does not prove that a part is met; the full pass finds that out.
    return !Intersect(tree->m_root->volume, bounds);
}

void CompoundAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1,
                                         const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
    // With no part under test there is nothing to refresh or to drop; a changed shape only
    // resets the tests of the parts, which are all unmade, and the next full pass does that.
    if (idle_ && ClearOfParts(body0, body1, *result)) {
        return;
    }
    btCompoundCollisionAlgorithm::processCollision(body0, body1, dispatchInfo, result);
    // Stays true if every child slot is null, or there are none, and turns false at the first live
    // child algorithm. While one lives, the full pass must keep running so that it can refresh or
    // drop that child's contacts.
    idle_ = true;
    for (int i = 0; i < m_childCollisionAlgorithms.size() && idle_; ++i) {
        idle_ = m_childCollisionAlgorithms[i] == nullptr;
    }
}

btCollisionAlgorithm*
CompoundAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                        const btCollisionObjectWrapper* body0,
                                                        const btCollisionObjectWrapper* body1) {
    // The memory must come from the dispatcher, because Bullet destroys algorithms in place and
    // gives their memory back to it.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundAlgorithm));
    return new (memory) CompoundAlgorithm(info, body0, body1, m_swapped);
}

void CompoundAlgorithm::Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                                 CreateFunc& direct, CreateFunc& swapped) {
    // Box pairs serve as the sample of Bullet's plain compound handling in each order. Entries
    // that differ from the sample, such as compound against compound in Bullet's default
    // configuration, keep their own function.
    btCollisionAlgorithmCreateFunc* bulletDirect =
        configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    btCollisionAlgorithmCreateFunc* bulletSwapped =
        configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE);
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        if (configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other) == bulletDirect) {
            // The dispatcher stores bare pointers, so direct and swapped must outlive its use of
            // them, and swapped must have m_swapped set for ClearOfParts to take the right side as
            // the compound.
            dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, &direct);
        }
        if (configuration.getCollisionAlgorithmCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE) == bulletSwapped) {
            dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, &swapped);
        }
    }
}

} // namespace qm
