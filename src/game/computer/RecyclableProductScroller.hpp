#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class ProductPurchaseSingleUI;
class ScrollList;
struct Catalog;
struct ProductSO;

// Feeds the shop's recycled product list: every ordinary product in each of its packagings, in
// catalog order, with the products a license unlocks listed before the locked ones. The
// amounts typed belong to cell positions, not to products, and all go back to 1 when the PC
// mode ends.
class RecyclableProductScroller : public Component, public SceneInstance<RecyclableProductScroller> {
public:
    struct ProductIDAndBoxSize {
        int ID = -1;
        BoxSize boxSize = BoxSize::_15x15x15;
        bool operator==(const ProductIDAndBoxSize&) const = default;
    };

    RecyclableProductScroller(const Catalog& catalog, ScrollList& list);

    int GetItemCount() const { return static_cast<int>(productAmountList_.size()); }
    void SetCell(ProductPurchaseSingleUI& cell, int index);
    void SetProductAmount(int index, int amount);
    // Unlocked products first, each group in catalog order.
    void Rearrange();

    const std::vector<ProductIDAndBoxSize>& ProductIDAndBoxSizeList() const {
        return productIDAndBoxSizeList_;
    }
    const std::vector<ProductIDAndBoxSize>& ProductIDAndBoxSizeRearrangedList() const {
        return productIDAndBoxSizeRearrangedList_;
    }
    const std::vector<int>& ProductAmountList() const { return productAmountList_; }
    ScrollList& List() const { return list_; }
    // The cell showing display position index, scrolling the list to it when needed.
    ProductPurchaseSingleUI* CellAt(int index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const ProductSO* FindProduct(int id) const;
    void ResetAmounts();

    const Catalog& catalog_;
    ScrollList& list_;
    std::vector<ProductIDAndBoxSize> productIDAndBoxSizeList_;
    int totalProductCount_ = 0;
    std::vector<int> productAmountList_;
    std::vector<ProductIDAndBoxSize> productIDAndBoxSizeRearrangedList_;
    bool listBound_ = false;
    Subscription modeEnded_;
    Subscription licensePurchased_;
};

} // namespace qm
