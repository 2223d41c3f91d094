/*
 * Keeps the save record of objective progress: the current step and four counters, all zero in a
 * new record. SaveFields pairs each member with its saved name, so a new member needs an entry
 * there too.
 */
#pragma once

#include "game/store/SaveFields.hpp"

namespace qm {

struct ObjectiveContainer {
    int Step = 0; // 0 while the tutorial runs
    int Checkouts = 0;
    int ProductOrdered = 0;
    int FurnitureOrdered = 0;
    int CardPacksOpened = 0;

    static constexpr auto SaveFields() {
        using O = ObjectiveContainer;
        return std::tuple{Field("Step", &O::Step), Field("Checkouts", &O::Checkouts),
                          Field("ProductOrdered", &O::ProductOrdered),
                          Field("FurnitureOrdered", &O::FurnitureOrdered),
                          Field("CardPacksOpened", &O::CardPacksOpened)};
    }
};

} // namespace qm
