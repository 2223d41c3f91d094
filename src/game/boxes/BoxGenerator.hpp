#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

namespace qm {

class Box;
struct Catalog;

// Makes boxes for every part of the game that needs one: deliveries, the save being loaded,
// racks, gift boxes. The templates (one per box size) must be registered first.
class BoxGenerator : public Component, public SceneInstance<BoxGenerator> {
public:
    // Positions below this come from a box that fell out of the world.
    static constexpr float kLostBelowY = -10.0f;

    explicit BoxGenerator(const Catalog& catalog);

    // An empty, unregistered box from the pool at the pose; a position below kLostBelowY means
    // the delivery point (the rotation is kept). nullptr (and an error) for a size without a
    // template.
    Box* SpawnBox(BoxSize boxSize, const glm::vec3& pos, const glm::quat& rot);
    // At the delivery point, upright.
    Box* SpawnBox(BoxSize boxSize);
    // The store's delivery point; the origin of an empty lot.
    glm::vec3 DeliveryPoint() const;

private:
    std::map<BoxSize, std::string> boxPrefabList_;
};

} // namespace qm
