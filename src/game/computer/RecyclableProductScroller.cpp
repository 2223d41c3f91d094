/*
 * Turns the catalog into pairs of product and box size and feeds them to a ScrollList that reuses
 * its cells. The constructor fixes the set of pairs and one amount per position; Start sorts them
 * and then binds the list. Display order and amounts are parallel lists read with the same index:
 * SetCell joins them for a cell, and the cell writes its changes back through SetProductAmount. A
 * license purchase reorders the pairs, and the end of the PC interaction resets the amounts.
 */
#include "game/computer/RecyclableProductScroller.hpp"

#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ProductPurchaseSingleUI.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/CatalogLoader.hpp"
#include "platform/ui/ScrollList.hpp"

#include <algorithm>

namespace qm {

namespace {
// Cards and the bundle box are not bought from the shop: they come out of packs and off the
// workbench.
bool IsOffered(const ProductSO& product) {
    return product.cardID < 0 && product.ID != CatalogLoader::kBundleProductID;
}

std::vector<RecyclableProductScroller::ProductIDAndBoxSize> OfferedPairs(const Catalog& catalog) {
    std::vector<RecyclableProductScroller::ProductIDAndBoxSize> pairs;
    for (const ProductSO& product : catalog.productList) {
        if (!IsOffered(product)) {
            continue;
        }
        // A product packed in sizes A, B and A again gives two pairs, A and B, in that order.
        for (const GridLayout& packaging : product.gridLayoutInBoxList) {
            const RecyclableProductScroller::ProductIDAndBoxSize pair{product.ID, packaging.boxSize};
            // A second packaging of the same size is never the one a box is made with.
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
                pairs.push_back(pair);
            }
        }
    }
    return pairs;
}
} // namespace

// The initializers build on one another in the order the members are declared: pairs, their count,
// then an amount of 1 for each. Reordering the declarations would break this.
RecyclableProductScroller::RecyclableProductScroller(const Catalog& catalog, ScrollList& list)
    : catalog_(catalog), list_(list), productIDAndBoxSizeList_(OfferedPairs(catalog)),
      totalProductCount_(static_cast<int>(productIDAndBoxSizeList_.size())),
      productAmountList_(static_cast<std::size_t>(totalProductCount_), 1),
      productIDAndBoxSizeRearrangedList_(productIDAndBoxSizeList_) {}

void RecyclableProductScroller::Start() {
    if (ComputerInteraction* pc = ComputerInteraction::Instance()) {
        modeEnded_ = pc->OnInteractionEnd.Subscribe([this](Interaction&) { ResetAmounts(); });
    }
    if (LicenseController* licenses = LicenseController::Instance()) {
        licensePurchased_ = licenses->OnLicensePurchased.Subscribe([this] { Rearrange(); });
    }
    // Sorting comes before binding, so cells are filled from the final order. listBound_ is still
    // false here, which keeps Rearrange from reloading a list without a data source.
    Rearrange();
    list_.SetDataSource(
        GetItemCount(),
        [this](Widget& content) -> Widget& {
            return content.AddChild<ProductPurchaseSingleUI>("Cell", *this);
        },
        [this](Widget& row, int index) {
            if (auto* cell = dynamic_cast<ProductPurchaseSingleUI*>(&row)) {
                SetCell(*cell, index);
            }
        });
    listBound_ = true;
}

void RecyclableProductScroller::Rearrange() {
    const LicenseController* licenses = LicenseController::Instance();
    std::vector<ProductIDAndBoxSize> unlocked;
    std::vector<ProductIDAndBoxSize> locked;
    for (const ProductIDAndBoxSize& pair : productIDAndBoxSizeList_) {
        // Without a license controller each pair counts as locked, which leaves plain catalog
        // order.
        const bool open = licenses != nullptr && licenses->IsProductUnlocked(pair.ID);
        (open ? unlocked : locked).push_back(pair);
    }
    // Appending one group to the other keeps the order inside both: A locked, B open, C locked, D
    // open becomes B, D, A, C.
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    productIDAndBoxSizeRearrangedList_ = std::move(unlocked);
    if (listBound_) {
        list_.ReloadData();
    }
}

// An index out of range or an ID the catalog does not hold leaves the cell unchanged.
void RecyclableProductScroller::SetCell(ProductPurchaseSingleUI& cell, int index) {
    if (index < 0 || index >= GetItemCount() ||
        index >= static_cast<int>(productIDAndBoxSizeRearrangedList_.size())) {
        return;
    }
    const ProductIDAndBoxSize& pair = productIDAndBoxSizeRearrangedList_[static_cast<std::size_t>(index)];
    if (const ProductSO* product = FindProduct(pair.ID)) {
        cell.ConfigureCell(*product, productAmountList_[static_cast<std::size_t>(index)], index,
                           pair.boxSize);
    }
}

void RecyclableProductScroller::SetProductAmount(int index, int amount) {
    if (index >= 0 && index < GetItemCount()) {
        productAmountList_[static_cast<std::size_t>(index)] = amount;
    }
}

void RecyclableProductScroller::ResetAmounts() {
    std::fill(productAmountList_.begin(), productAmountList_.end(), 1);
    // The fill also covers positions that have no cell at the moment; the reload brings the new
    // amounts to those on screen.
    if (listBound_) {
        list_.ReloadData();
    }
}

// Gives null when there is still no row after scrolling, or when the row is of another type.
ProductPurchaseSingleUI* RecyclableProductScroller::CellAt(int index) {
    if (list_.RowFor(index) == nullptr) {
        list_.ScrollToIndex(index);
    }
    return dynamic_cast<ProductPurchaseSingleUI*>(list_.RowFor(index));
}

const ProductSO* RecyclableProductScroller::FindProduct(int id) const {
    for (const ProductSO& product : catalog_.productList) {
        if (product.ID == id) {
            return &product;
        }
    }
    return nullptr;
}

void RecyclableProductScroller::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    modeEnded_.Reset();
    licensePurchased_.Reset();
}

} // namespace qm
