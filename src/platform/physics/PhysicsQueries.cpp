/*
 * Answers ray and overlap questions by running Bullet's world tests with a collector and turning
 * what it gathered into the game's own types. Both ray queries let RayLength refuse unusable rays,
 * test from the origin to an end point at that length, and convert with MakeHit. Overlap tests a
 * temporary object instead.
 */
#include "platform/physics/PhysicsQueries.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/BodyProxy.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/OverlapCollector.hpp"
#include "platform/physics/RayCollector.hpp"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Caps unlimited rays: an infinite maxDistance becomes 100000, which keeps the end point finite.
constexpr float kLongestRay = 1.0e5f;

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far a query ray reaches, or nothing for a ray that cannot hit anything.
std::optional<float> RayLength(const Ray& ray, float maxDistance) {
    const float length = std::min(maxDistance, kLongestRay);
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones. A zero direction has to be refused too, since it can't be normalized.
    if (!(length > 0.0f) || !IsFinite(ray.origin) || !IsFinite(ray.direction) ||
        glm::length(ray.direction) == 0.0f) {
        return std::nullopt;
    }
    return length;
}

RaycastHit MakeHit(const Ray& ray, float length, const RayCollector::Hit& found) {
    RaycastHit hit;
    hit.collider = found.collider;
    hit.object = &found.collider->Object();
    hit.rigidbody = found.body != nullptr ? &found.body->Owner() : nullptr;
    hit.distance = found.fraction * length;
    hit.point = ray.origin + glm::normalize(ray.direction) * hit.distance;
    hit.normal = glm::normalize(ToGlm(found.normal));
    return hit;
}

} // namespace

std::optional<RaycastHit> PhysicsQueries::Raycast(const Ray& ray, float maxDistance,
                                                  const QueryFilter& filter) const {
    const std::optional<float> length = RayLength(ray, maxDistance);
    if (!length) {
        return std::nullopt;
    }
    RayCollector collector(filter, false);
    world_.rayTest(ToBullet(ray.origin), ToBullet(ray.origin + glm::normalize(ray.direction) * *length),
                   collector);
    if (collector.Hits().empty()) {
        return std::nullopt;
    }
    return MakeHit(ray, *length, collector.Hits().front());
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Ray& ray, float maxDistance,
                                                   const QueryFilter& filter) const {
    std::vector<RaycastHit> hits;
    const std::optional<float> length = RayLength(ray, maxDistance);
    if (!length) {
        return hits;
    }
    RayCollector collector(filter, true);
    world_.rayTest(ToBullet(ray.origin), ToBullet(ray.origin + glm::normalize(ray.direction) * *length),
                   collector);
    for (const RayCollector::Hit& found : collector.Hits()) {
        hits.push_back(MakeHit(ray, *length, found));
    }
    // Nearest first; the stable sort leaves hits at equal distances in the order the collector
    // held them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsQueries::Overlap(btCollisionShape& shape, const btTransform& pose,
                                               const QueryFilter& filter) const {
    // The probe lives only for this call and is never added to the world. It keeps a pointer to
    // the shape, and the collector a reference to the probe, so both must last until contactTest
    // returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(probe, filter);
    world_.contactTest(&probe, collector);
    return collector.TakeFound();
}

} // namespace qm
