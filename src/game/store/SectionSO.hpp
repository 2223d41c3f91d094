/*
 * Plain record of a store section's unlock conditions, price and daily rent.
 */
#pragma once

namespace qm {

struct SectionSO {
    int ID = -1;
    int requiredStoreLevel = 1;
    int requiredSectionID = -1;
    float cost = 0.0f;
    float dailyRentCost = 0.0f;
    bool isDefault = false;
};

} // namespace qm
