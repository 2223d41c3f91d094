#pragma once

#include "platform/physics/Collider.hpp"

namespace qm {

// A capsule standing along the object's y axis; height runs from tip to tip and is never less
// than the width.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             const glm::vec3& center = glm::vec3(0.0f));

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    ColliderShape Shape() const override;

private:
    float radius_;
    float height_;
};

} // namespace qm
