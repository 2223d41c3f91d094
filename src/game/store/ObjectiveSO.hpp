#pragma once

#include "game/store/CatalogEnums.hpp"

#include <string>

namespace qm {

// Addressed by its position in the chain; it has no ID.
struct ObjectiveSO {
    std::string objective;
    std::string info;
    ObjectiveType type = ObjectiveType::Other;
    int count = 1;
    int energy = 0;
};

} // namespace qm
