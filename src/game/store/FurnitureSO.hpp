#pragma once

#include "game/store/CatalogEnums.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

struct FurnitureSO {
    int ID = -1;
    std::string furniture; // template
    std::string typeName;
    std::string furnitureName;
    std::string productIcon;
    float basePrice = 0.0f;
    FurnitureType furnitureType = FurnitureType::Shelf;
    glm::vec3 size{1.0f}; // footprint and height in metres, for building and drawing
    glm::vec3 color{0.4f, 0.26f, 0.15f};
};

} // namespace qm
