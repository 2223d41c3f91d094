#pragma once

#include "game/computer/PurchaseRowUI.hpp"
#include "game/store/CatalogEnums.hpp"

namespace qm {

// Empty cardboard boxes of one size, a dollar each.
class BoxPurchaseSingleUI : public PurchaseRowUI {
public:
    static constexpr float kUnitPrice = 1.0f;

    BoxPurchaseSingleUI(std::string name, Scene& scene, BoxSize boxSize);

    BoxSize GetBoxSize() const { return boxSize_; }
    int BoxAmount() const { return Amount(); }

protected:
    CartProductQuantity CartLine() const override;

private:
    BoxSize boxSize_;
};

} // namespace qm
