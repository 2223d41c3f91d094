#pragma once

#include "game/computer/PurchaseRowUI.hpp"

namespace qm {

struct FurnitureSO;

// One piece of furniture in the shop, at its base price per piece.
class FurniturePurchaseSingleUI : public PurchaseRowUI {
public:
    FurniturePurchaseSingleUI(std::string name, Scene& scene, const FurnitureSO& furniture);

    const FurnitureSO& Furniture() const { return furniture_; }
    int FurnitureAmount() const { return Amount(); }

protected:
    CartProductQuantity CartLine() const override;

private:
    const FurnitureSO& furniture_;
};

} // namespace qm
