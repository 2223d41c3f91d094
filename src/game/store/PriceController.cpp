/*
 * Looks up and edits player prices by scanning one shared list, matching on product ID and rarity
 * together and skipping null entries. Awake swaps in the save's list, so a price set before it
 * would stay behind in the discarded one.
 */
#include "game/store/PriceController.hpp"

#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"

namespace qm {

void PriceController::Awake() {
    // Adopting the container's list object keeps every confirmed price in the next save.
    if (SaveController* save = SaveController::Instance()) {
        priceList_ = save->Price.PlayerProductPriceList;
    }
}

const ProductPrice* PriceController::GetPriceSetByPlayer(int productID, CardRarity cardRarity) const {
    for (const auto& entry : *priceList_) {
        if (entry != nullptr && entry->productID == productID && entry->rarity == cardRarity) {
            return entry.get();
        }
    }
    return nullptr;
}

// Static, so callers need no price book of their own; a missing instance and a missing entry both
// fall through to minPrice.
float PriceController::ShelfPrice(const ProductSO& product, CardRarity cardRarity) {
    const PriceController* prices = Instance();
    const ProductPrice* set =
        prices != nullptr ? prices->GetPriceSetByPlayer(product.ID, cardRarity) : nullptr;
    return set != nullptr ? set->price : product.minPrice;
}

void PriceController::SetPriceByPlayer(int productID, CardRarity cardRarity, float price) {
    for (const auto& entry : *priceList_) {
        if (entry != nullptr && entry->productID == productID && entry->rarity == cardRarity) {
            // Edited in place, since lookups stop at the first match and would not reach a second
            // entry.
            entry->price = price;
            return;
        }
    }
    priceList_->push_back(std::make_shared<ProductPrice>(productID, price, cardRarity));
}

} // namespace qm
