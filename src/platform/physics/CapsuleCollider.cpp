/*
 * Keeps a capsule's radius and tip-to-tip height non-negative, with the height held to at least
 * twice the radius whichever of the two is set.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

CapsuleCollider::CapsuleCollider(float radius, float height, const glm::vec3& center)
    : radius_(std::fabs(radius)), height_(std::max(std::fabs(height), 2.0f * std::fabs(radius))) {
    SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    // Widening can lengthen the capsule: radius 1.5 turns height 2 into 3, and narrowing it later
    // leaves 3.
    height_ = std::max(height_, 2.0f * radius_);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(std::fabs(height), 2.0f * radius_);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center();
    shape.radius = radius_;
    shape.height = height_;
    return shape;
}

} // namespace qm
