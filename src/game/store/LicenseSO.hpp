#pragma once

#include <vector>

namespace qm {

struct ProductSO;

struct LicenseSO {
    int ID = -1;
    std::vector<const ProductSO*> products; // resolved by the loader, never null
    int requiredStoreLevel = 1;
    float cost = 0.0f;
    bool isDefault = false; // owned from the start of a new game
};

} // namespace qm
