/*
 * Turns a catalog ID into a pooled furniture piece at a given pose, logging an error for an
 * unknown ID.
 */
#include "game/furniture/FurnitureGenerator.hpp"

#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureTemplates.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"

#include <string>

namespace qm {

Furniture* FurnitureGenerator::SpawnFurniture(int furnitureID, const glm::vec3& pos,
                                              const glm::quat& rot) const {
    // The catalog registry is made by the store scene; without it no piece is known.
    const IDManager* ids = IDManager::Instance();
    const FurnitureSO* so = ids != nullptr ? ids->GetFurnitureFromID(furnitureID) : nullptr;
    if (so == nullptr) {
        LogError("no furniture with ID " + std::to_string(furnitureID));
        return nullptr;
    }
    // Only the position is replaced, the rotation stays: a height of -12 goes to the delivery
    // point, while exactly -10 is kept.
    const glm::vec3 at = pos.y < kLostBelowY ? deliveryLocation_ : pos;
    GameObject* piece = GetScene().Pool().Take(FurnitureTemplateName(*so), at, rot);
    // Also null when the pool gives nothing or the object has no Furniture component, so callers
    // must check.
    return piece != nullptr ? piece->GetComponent<Furniture>() : nullptr;
}

} // namespace qm
