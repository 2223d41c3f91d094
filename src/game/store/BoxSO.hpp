#pragma once

#include "game/store/GridLayout.hpp"

#include <string>

namespace qm {

// One kind of cardboard box. The ID is the BoxSize value of the kind.
struct BoxSO {
    int ID = -1;
    GridLayout gridLayoutInStorage;
    std::string box;      // template
    glm::vec3 size{0.2f}; // metres, from the size name
};

} // namespace qm
