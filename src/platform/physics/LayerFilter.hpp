#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <array>
#include <cstdint>

namespace qm {

// Decides which pairs of collision objects the world tests: their layers must meet in the
// matrix, colliders of one body never meet, and at least one side must be a dynamic body or a
// trigger (static and kinematic solids resting against each other cost nothing).
class LayerFilter final : public btOverlapFilterCallback {
public:
    LayerFilter();

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    std::uint32_t Mask(int layer) const;
    // Filter values for a collision object on the layer.
    static int Group(int layer);
    int MaskBits(int layer) const;

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    std::array<std::uint32_t, 32> masks_;
};

} // namespace qm
