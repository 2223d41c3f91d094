#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

// One box and its contents. The same object is shared by the box in the world, the saved list
// of loose boxes and, while racked, its storage place.
struct BoxData {
    int productID = -1; // -1: an empty box
    int productCount = 0;
    bool isOpen = false;
    BoxSize boxSize = BoxSize::_15x15x15;
    glm::vec3 pos{0.0f};
    glm::quat rot = glm::identity<glm::quat>();

    static constexpr auto SaveFields() {
        return std::tuple{Field("productID", &BoxData::productID),
                          Field("productCount", &BoxData::productCount),
                          Field("isOpen", &BoxData::isOpen),
                          Field("boxSize", &BoxData::boxSize),
                          Field("pos", &BoxData::pos),
                          Field("rot", &BoxData::rot)};
    }
};

} // namespace qm
