#pragma once

#include <cstdint>

struct btBroadphaseProxy;

namespace qm {

class Collider;

// Which colliders a ray or overlap may report: layer in the mask (read at query time), and
// triggers only when asked.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = false;

    bool Accepts(const Collider& collider) const;
    // A quick test before the narrow phase: false only when no collider of the object can pass.
    bool MayAccept(const btBroadphaseProxy& proxy) const;
};

} // namespace qm
