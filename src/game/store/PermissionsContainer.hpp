#pragma once

#include "game/store/SaveFields.hpp"

namespace qm {

struct PermissionsContainer {
    bool AllowAnalytics = false; // the player's consent to usage statistics
    bool HasRated = false;       // the review prompt has been handled

    static constexpr auto SaveFields() {
        return std::tuple{Field("AllowAnalytics", &PermissionsContainer::AllowAnalytics),
                          Field("HasRated", &PermissionsContainer::HasRated)};
    }
};

} // namespace qm
