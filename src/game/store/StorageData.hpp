#pragma once

#include "game/store/SaveFields.hpp"
#include "game/store/StorageBoxQuantity.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

// One storage rack with its boxes: one slot record per storage slot, in slot order.
struct StorageData {
    int furnitureID = -1;
    bool isThrown = false;
    glm::vec3 pos{0.0f};
    glm::quat rot = glm::identity<glm::quat>();
    std::vector<std::shared_ptr<StorageBoxQuantity>> storageBoxQuantityList{};

    static constexpr auto SaveFields() {
        // A damaged slot becomes an empty one, so later slots keep their places.
        return std::tuple{Field("furnitureID", &StorageData::furnitureID),
                          Field("isThrown", &StorageData::isThrown), Field("pos", &StorageData::pos),
                          Field("rot", &StorageData::rot),
                          Field("storageBoxQuantityList", &StorageData::storageBoxQuantityList,
                                BadElement::ResetToDefault)};
    }
};

} // namespace qm
