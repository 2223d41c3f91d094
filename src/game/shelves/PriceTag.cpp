/*
 * Drives a slot's label by switching between a blank face and a product face, while count, price
 * and icon colour can be written whichever face is showing.
 */
#include "game/shelves/PriceTag.hpp"

#include "game/store/PriceController.hpp"
#include "game/store/ProductPrice.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <string>

namespace qm {

// The three texts are dereferenced here and must exist; only the icon may be null. Starting blank
// makes the widgets agree with productInfoShown_.
PriceTag::PriceTag(const Parts& parts)
    : priceText_(*parts.priceText), countText_(*parts.countText), emptyText_(*parts.emptyText),
      icon_(parts.icon) {
    HideProductInfo();
}

const ProductPrice* PriceTag::GetPriceSetByPlayer(int productID, CardRarity rarity) {
    const PriceController* prices = PriceController::Instance();
    // A null result means either no price set or no price controller; SetProductPrice treats both
    // as unpriced.
    return prices == nullptr ? nullptr : prices->GetPriceSetByPlayer(productID, rarity);
}

void PriceTag::SetProductCount(int count) {
    countText_.SetText(std::to_string(count));
}

void PriceTag::SetProductPrice(const ProductPrice* productPrice, const ProductSO& productSO) {
    // Picture name and colour are set before the early return below, so an unpriced product still
    // shows its own colour.
    productIcon_ = productSO.gridLayoutInDisplay.productIcon;
    if (icon_ != nullptr) {
        icon_->SetColor(glm::vec4(productSO.color, 1.0f));
    }
    if (productPrice == nullptr) {
        priceText_.SetText(kNoPriceText);
        priceText_.SetColor(kNoPriceColor);
        return;
    }
    priceText_.SetText("$" + FormatFixed2(productPrice->price));
    priceText_.SetColor(kPriceColor);
}

void PriceTag::ShowProductInfo() {
    productInfoShown_ = true;
    priceText_.SetVisible(true);
    countText_.SetVisible(true);
    emptyText_.SetVisible(false);
    if (icon_ != nullptr) {
        icon_->SetVisible(true);
    }
}

void PriceTag::HideProductInfo() {
    productInfoShown_ = false;
    priceText_.SetVisible(false);
    countText_.SetVisible(false);
    emptyText_.SetVisible(true);
    if (icon_ != nullptr) {
        icon_->SetVisible(false);
    }
}

} // namespace qm
