/*
 * Keeps a box's size non-negative, hands it out as half extents, and reports a change only when
 * the new absolute size differs from the stored one.
 */
#include "platform/physics/BoxCollider.hpp"

namespace qm {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : size_(glm::abs(size)) {
    SetCenter(center);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size_ != glm::abs(size)) {
        size_ = glm::abs(size);
        ShapeChanged();
    }
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Center();
    shape.halfExtents = size_ * 0.5f;
    return shape;
}

} // namespace qm
