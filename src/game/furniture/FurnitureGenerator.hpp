#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

class Furniture;

// Makes furniture pieces from the pool by catalog ID, for deliveries, the saved game and every
// other system that needs a piece. The caller sets the piece up.
class FurnitureGenerator : public Component, public SceneInstance<FurnitureGenerator> {
public:
    // A position below this (a piece saved after it fell out of the world) means the delivery point.
    static constexpr float kLostBelowY = -10.0f;

    explicit FurnitureGenerator(const glm::vec3& deliveryLocation) : deliveryLocation_(deliveryLocation) {}

    // nullptr when no catalog piece has the ID.
    Furniture* SpawnFurniture(int furnitureID, const glm::vec3& pos, const glm::quat& rot) const;
    const glm::vec3& DeliveryLocation() const { return deliveryLocation_; }

private:
    glm::vec3 deliveryLocation_;
};

} // namespace qm
