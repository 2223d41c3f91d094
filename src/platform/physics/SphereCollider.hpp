/*
 * A collider that adds a radius to its base and describes itself as a sphere.
 */
#pragma once

#include "platform/physics/Collider.hpp"

namespace qm {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f));

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float radius_;
};

} // namespace qm
