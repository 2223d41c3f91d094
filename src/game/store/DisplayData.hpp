#pragma once

#include "game/store/DisplayProductQuantity.hpp"
#include "game/store/SaveFields.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

// One display with its contents: one slot record per display slot, in slot order.
struct DisplayData {
    int furnitureID = -1;
    bool isThrown = false;
    glm::vec3 pos{0.0f};
    glm::quat rot = glm::identity<glm::quat>();
    std::vector<std::shared_ptr<DisplayProductQuantity>> displayProductQuantityList{};

    static constexpr auto SaveFields() {
        // A damaged slot becomes an empty one, so later slots keep their places.
        return std::tuple{Field("furnitureID", &DisplayData::furnitureID),
                          Field("isThrown", &DisplayData::isThrown), Field("pos", &DisplayData::pos),
                          Field("rot", &DisplayData::rot),
                          Field("displayProductQuantityList", &DisplayData::displayProductQuantityList,
                                BadElement::ResetToDefault)};
    }
};

} // namespace qm
