/*
 * Describes a sphere by a centre and a radius stored without its sign.
 */
#include "platform/physics/SphereCollider.hpp"

#include <cmath>

namespace qm {

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : radius_(std::fabs(radius)) {
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    // Signs are dropped before comparing: with 2 stored, setting -2 reports no shape change.
    if (radius_ != std::fabs(radius)) {
        radius_ = std::fabs(radius);
        ShapeChanged();
    }
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Center();
    shape.radius = radius_;
    return shape;
}

} // namespace qm
