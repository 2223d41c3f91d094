/*
 * Does the geometry of the three solids: scaling, world bounds and volume. Scaled returns a new
 * shape, and BoundsAt and Volume apply no scale of their own, so callers scale first.
 */
#include "platform/physics/ColliderShape.hpp"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace qm {
namespace {

// Smaller solids make Bullet's collision margins meaningless.
constexpr float kMinExtent = 1e-3f;

} // namespace

ColliderShape ColliderShape::Scaled(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape out = *this;
    // The center takes the signed scale so that mirroring moves it across, while sizes use the
    // absolute one: under x scale -2, center 1 becomes -2 and half extent 0.5 becomes 1.
    out.center = center * scale;
    out.halfExtents = glm::max(halfExtents * s, glm::vec3(kMinExtent));
    if (kind == Kind::Sphere) {
        out.radius = std::max(radius * std::max({s.x, s.y, s.z}), kMinExtent);
    } else if (kind == Kind::Capsule) {
        out.radius = std::max(radius * std::max(s.x, s.z), kMinExtent);
        // Uses the radius just scaled: radius 0.5 and height 2 under scale (3, 1, 1) give radius
        // 1.5, so the height rises to 3.
        out.height = std::max(height * s.y, 2.0f * out.radius);
    }
    return out;
}

float ColliderShape::CapsuleHalfSegment() const {
    return std::max(0.0f, 0.5f * height - radius);
}

Aabb ColliderShape::BoundsAt(const glm::vec3& position, const glm::quat& rotation) const {
    const glm::vec3 mid = position + rotation * center;
    glm::vec3 reach(radius);
    if (kind == Kind::Box) {
        const glm::mat3 r = glm::mat3_cast(rotation);
        // Absolute columns add up each axis's farthest reach: a unit half-extent cube turned 45
        // degrees about y reaches about 1.41 along x.
        const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
        reach = a * halfExtents;
    } else if (kind == Kind::Capsule) {
        reach += glm::abs(rotation * glm::vec3(0.0f, CapsuleHalfSegment(), 0.0f));
    }
    return {mid - reach, mid + reach};
}

float ColliderShape::Volume() const {
    const float pi = glm::pi<float>();
    switch (kind) {
    case Kind::Sphere:
        return 4.0f / 3.0f * pi * radius * radius * radius;
    case Kind::Capsule:
        return 4.0f / 3.0f * pi * radius * radius * radius +
               pi * radius * radius * 2.0f * CapsuleHalfSegment();
    case Kind::Box:
        break;
    }
    return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
}

} // namespace qm
