#pragma once

#include "platform/physics/Collider.hpp"

namespace qm {

// A box of the given full size, centred on center in the object's space.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    ColliderShape Shape() const override;

private:
    glm::vec3 size_;
};

} // namespace qm
