/*
 * Holds the layer matrix as 32 rows of 32 bits and uses it to choose the pairs Bullet may test.
 * Group and MaskBits turn a layer into the filter values that needBroadphaseCollision later reads
 * from the proxies; the cheap bit tests run before the objects and their entries are looked at.
 */
#include "platform/physics/LayerFilter.hpp"

#include "platform/physics/PhysicsEntry.hpp"

namespace qm {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

std::uint32_t Bit(int layer) {
    // The layer must be 0 to 31; the shift is unsigned so that layer 31 can use the top bit.
    return 1u << static_cast<unsigned>(layer);
}

bool Moves(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject();
}

} // namespace

LayerFilter::LayerFilter() {
    masks_.fill(0xFFFFFFFFu);
}

// Both rows change together to keep the matrix symmetric: parting 3 and 5 clears bit 5 in row 3
// and bit 3 in row 5. Values already handed out by MaskBits don't follow the change.
void LayerFilter::SetCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        return;
    }
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    if (collide) {
        masks_[ia] |= Bit(b);
        masks_[ib] |= Bit(a);
    } else {
        masks_[ia] &= ~Bit(b);
        masks_[ib] &= ~Bit(a);
    }
}

bool LayerFilter::Collides(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (masks_[static_cast<std::size_t>(a)] & Bit(b)) != 0;
}

std::uint32_t LayerFilter::Mask(int layer) const {
    return ValidLayer(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
}

int LayerFilter::Group(int layer) {
    // An invalid layer gets no bits, so it meets no mask and its object is paired with nothing.
    return ValidLayer(layer) ? static_cast<int>(Bit(layer)) : 0;
}

int LayerFilter::MaskBits(int layer) const {
    return static_cast<int>(Mask(layer));
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    // Most pairs met in a stocked store are two solids that cannot move: the objects' flags
    // settle those before their entries are looked at.
    const bool sensing = !a->hasContactResponse() || !b->hasContactResponse();
    if (!sensing && !Moves(*a) && !Moves(*b)) {
        return false;
    }
    const PhysicsEntry* ea = PhysicsEntry::Of(a);
    const PhysicsEntry* eb = PhysicsEntry::Of(b);
    if (ea == nullptr || eb == nullptr) {
        return false;
    }
    // One null check is enough: if only the second has no body, the two owners differ and the pair
    // is kept.
    return ea->OwnerBody() == nullptr || ea->OwnerBody() != eb->OwnerBody();
}

} // namespace qm
