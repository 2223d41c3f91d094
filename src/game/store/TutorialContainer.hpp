/*
 * Holds the tutorial's progress, a step and a count of checkouts, and names both for the save.
 */
#pragma once

#include "game/store/SaveFields.hpp"

namespace qm {

struct TutorialContainer {
    int Step = -1; // -1 for a new store
    int Checkouts = 0;

    static constexpr auto SaveFields() {
        return std::tuple{Field("Step", &TutorialContainer::Step),
                          Field("Checkouts", &TutorialContainer::Checkouts)};
    }
};

} // namespace qm
