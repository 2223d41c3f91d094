/*
 * Fills a reusable shop row with one product in one box size and covers it with a lock while no
 * license unlocks it. The scroller calls ConfigureCell whenever the cell takes a list position,
 * handing in the stored amount, and button presses send the new amount back through AmountChanged.
 * The lock state is asked of the license controller each time, so after a purchase it is enough to
 * run LockCheck again.
 */
#include "game/computer/ProductPurchaseSingleUI.hpp"

#include "game/computer/PortalWidgets.hpp"
#include "game/computer/RecyclableProductScroller.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/LicenseController.hpp"
#include "game/store/CartProductQuantity.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kLockShade{0.05f, 0.07f, 0.1f, 0.78f};
constexpr glm::vec4 kLockText{1.0f, 0.82f, 0.4f, 1.0f};
} // namespace

ProductPurchaseSingleUI::ProductPurchaseSingleUI(std::string name, RecyclableProductScroller& scroller)
    : PurchaseRowUI(std::move(name), scroller.GetScene()), scroller_(scroller) {
    itemsPerBoxText_ = &AddValue("ItemsPerBox", "Per box", 480.0f, 100.0f);
    displayKindText_ = &AddValue("DisplayKind", "Display", 580.0f, 140.0f);
    // Over everything but the picture and the name, so a locked row still says what it is.
    lockOverlay_ = &AddChild<Image>("Lock");
    lockOverlay_->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    lockOverlay_->SetPivot({1.0f, 0.5f});
    // Under stretched anchors the size is relative to the row: 470 narrower, and the right-hand
    // pivot puts the whole gap on the left, clear of the name, which ends at 134 + 330 = 464.
    lockOverlay_->SetSize({-470.0f, 0.0f});
    lockOverlay_->SetColor(kLockShade);
    lockOverlay_->SetCornerRadius(ScreenStyle::CornerRadius);
    lockOverlay_->SetRaycastTarget(true);
    PortalWidgets::AddText(*lockOverlay_, "Text", kLockedText, {{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 60.0f}},
                           ScreenStyle::ButtonSize, true)
        .SetColor(kLockText);
    if (LicenseController* licenses = LicenseController::Instance()) {
        licensePurchased_ = licenses->OnLicensePurchased.Subscribe([this] { LockCheck(); });
    }
}

void ProductPurchaseSingleUI::ConfigureCell(const ProductSO& product, int amount, int index,
                                            BoxSize boxSize) {
    product_ = &product;
    productBoxSize_ = boxSize;
    cellIndex_ = index;
    const GridLayout* found = product.GridLayoutInBox(boxSize);
    const GridLayout& layout = found != nullptr ? *found : product.GridLayoutInBox();
    // The row's unit is a whole box: a base price of 2.50 with 12 products in the layout gives
    // 30.00.
    SetUnitPrice(product.basePrice * static_cast<float>(layout.productCount));
    // SetAmount does not call AmountChanged, so restoring a stored amount is not reported back to
    // the scroller.
    SetAmount(amount);
    Picture().SetSprite(layout.productIcon);
    Picture().SetColor(glm::vec4(product.color, 1.0f));
    TypeText().SetText(FormatText("{0} ({1})", {std::string_view(product.productType), layout.productCount}));
    NameText().SetText(product.productName);
    itemsPerBoxText_->SetText(FormatText("{0}", {layout.productCount}));
    displayKindText_->SetText(std::string(ToString(product.furnitureType)));
    LockCheck();
}

// A cell with no product yet, or a missing license controller, counts as locked.
bool ProductPurchaseSingleUI::IsLocked() const {
    const LicenseController* licenses = LicenseController::Instance();
    return product_ == nullptr || licenses == nullptr || !licenses->IsProductUnlocked(product_->ID);
}

void ProductPurchaseSingleUI::LockCheck() {
    const bool locked = IsLocked();
    lockOverlay_->SetActive(locked);
    AddButton().SetActive(!locked);
}

bool ProductPurchaseSingleUI::CanAdd() const {
    return !IsLocked();
}

CartProductQuantity ProductPurchaseSingleUI::CartLine() const {
    return {product_ != nullptr ? product_->ID : -1, Amount(), CartProduct::PRODUCT, productBoxSize_};
}

// Before the first ConfigureCell the index is -1, which the scroller ignores.
void ProductPurchaseSingleUI::AmountChanged() {
    scroller_.SetProductAmount(cellIndex_, Amount());
}

} // namespace qm
