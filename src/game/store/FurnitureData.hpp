#pragma once

#include "game/store/SaveFields.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

// One piece of plain furniture (neither a display nor a storage rack).
struct FurnitureData {
    int furnitureID = -1;
    bool isThrown = false; // loose and moved by physics, not placed
    glm::vec3 pos{0.0f};
    glm::quat rot = glm::identity<glm::quat>();

    static constexpr auto SaveFields() {
        return std::tuple{Field("furnitureID", &FurnitureData::furnitureID),
                          Field("isThrown", &FurnitureData::isThrown), Field("pos", &FurnitureData::pos),
                          Field("rot", &FurnitureData::rot)};
    }
};

} // namespace qm
