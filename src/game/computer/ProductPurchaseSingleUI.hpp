#pragma once

#include "game/computer/PurchaseRowUI.hpp"
#include "game/store/CatalogEnums.hpp"

namespace qm {

class RecyclableProductScroller;
struct ProductSO;

// One cell of the shop's product list: one product in one packaging, with the amount of boxes
// typed into it. A product no owned license covers shows the lock and no add button. The list
// recycles cells, so the amount is kept by the scroller for the cell's position.
class ProductPurchaseSingleUI : public PurchaseRowUI {
public:
    static constexpr const char* kLockedText = "License required";

    ProductPurchaseSingleUI(std::string name, RecyclableProductScroller& scroller);

    void ConfigureCell(const ProductSO& product, int amount, int index, BoxSize boxSize);
    // Lock overlay and add button by whether a license covers the product.
    void LockCheck();

    const ProductSO* Product() const { return product_; }
    BoxSize ProductBoxSize() const { return productBoxSize_; }
    int CellIndex() const { return cellIndex_; }
    int ProductAmount() const { return Amount(); }
    bool IsLocked() const;

    Image& LockOverlay() const { return *lockOverlay_; }
    Label& ItemsPerBoxText() const { return *itemsPerBoxText_; }
    Label& DisplayKindText() const { return *displayKindText_; }

protected:
    bool CanAdd() const override;
    CartProductQuantity CartLine() const override;
    void AmountChanged() override;

private:
    RecyclableProductScroller& scroller_;
    const ProductSO* product_ = nullptr;
    BoxSize productBoxSize_ = BoxSize::_15x15x15;
    int cellIndex_ = -1;
    Image* lockOverlay_ = nullptr;
    Label* itemsPerBoxText_ = nullptr;
    Label* displayKindText_ = nullptr;
    Subscription licensePurchased_;
};

} // namespace qm
