/*
 * Turns a box size into a pooled box: the constructor maps sizes to template names, and both
 * SpawnBox overloads end in one lookup and one take from the scene's pool.
 */
#include "game/boxes/BoxGenerator.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxTemplates.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"

namespace qm {

BoxGenerator::BoxGenerator(const Catalog& catalog) {
    for (const BoxSO& box : catalog.boxList) {
        // The catalog ID doubles as the BoxSize value; if two entries share an ID, emplace keeps
        // the first.
        boxPrefabList_.emplace(static_cast<BoxSize>(box.ID), BoxTemplateName(box));
    }
}

glm::vec3 BoxGenerator::DeliveryPoint() const {
    const StoreLayout* layout = GetScene().GetService<const StoreLayout>();
    return layout != nullptr ? layout->points.deliveryPoint : glm::vec3(0.0f);
}

Box* BoxGenerator::SpawnBox(BoxSize boxSize) {
    return SpawnBox(boxSize, DeliveryPoint(), glm::identity<glm::quat>());
}

Box* BoxGenerator::SpawnBox(BoxSize boxSize, const glm::vec3& pos, const glm::quat& rot) {
    const auto it = boxPrefabList_.find(boxSize);
    if (it == boxPrefabList_.end()) {
        LogError("boxes: no box template of size " + std::string(ToString(boxSize)));
        return nullptr;
    }
    // Only the height is tested: y = -12 moves the box to the delivery point, y = -10 exactly
    // stays.
    const glm::vec3 at = pos.y < kLostBelowY ? DeliveryPoint() : pos;
    GameObject* object = GetScene().Pool().Take(it->second, at, rot);
    return object != nullptr ? object->GetComponent<Box>() : nullptr;
}

} // namespace qm
