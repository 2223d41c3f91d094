#include "game/store/PriceController.hpp"

#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/SoundController.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Format.hpp"

#include <algorithm>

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

PriceController::PricingTarget PriceController::TargetOf(const DisplaySlot& displaySlot) {
    PricingTarget target;
    target.product = displaySlot.GetProduct();
    target.itemCount = displaySlot.GetProductCount();
    if (const Product* first = displaySlot.GetActualProduct()) {
        target.isCard = first->IsCard();
        target.isBundleBox = first->IsBundleBox();
    }
    if (target.isCard) {
        target.rarity = displaySlot.GetDisplayProductQuantity()->cardRarity;
    }
    return target;
}

bool PriceController::SetPrice(DisplaySlot& displaySlot) {
    if (displaySlot.PersonalDisplay()) {
        return false;
    }
    priceViewTransform_ = &displaySlot.GetSetPriceTransform();
    return SetPrice(TargetOf(displaySlot));
}

bool PriceController::SetPrice(const PricingTarget& target) {
    if (target.product == nullptr) {
        return false;
    }
    if (target.isBundleBox) {
        if (NotificationController* notes = NotificationController::Instance()) {
            notes->DisplayMessage(kBundleRefusedText, MessageColors::Red);
        }
        PlayCue(true);
        return false;
    }
    target_ = target;
    ShowProductTexts();
    const ProductPrice* set = GetPriceSetByPlayer(target_.product->ID, TargetRarity());
    SetRange(set != nullptr ? set->price : target_.product->basePrice);
    terminalShown_ = false;
    screenShown_ = true;
    if (target_.isCard) {
        ShowTerminal();
    }
    OnScreenChanged.Raise();
    return true;
}

float PriceController::ReferenceValue() const {
    return target_.isCard ? target_.cardValue : target_.product->marketPrice;
}

void PriceController::ShowProductTexts() {
    const ProductSO& product = *target_.product;
    picture_ = target_.isCard ? target_.cardArt : product.gridLayoutInDisplay.productIcon;
    typeText_ = product.productType;
    nameText_ = target_.isCard ? target_.rarityName + " " + product.productName : product.productName;
    basePriceText_ = FormatText("${0}", {product.basePrice});
    marketPriceText_ = FormatText("${0}", {ReferenceValue()});
    countText_ = FormatText("x{0}", {target_.itemCount});
}

void PriceController::SetRange(float startPrice) {
    const float reference = ReferenceValue();
    sliderMin_ = target_.product->minPrice;
    sliderMax_ = target_.isCard ? kCardSliderMaxMultiplier * reference : target_.product->maxPrice;
    sliderValue_ = std::clamp(startPrice, sliderMin_, sliderMax_);
    currentMinIndicator_ = minIndicatorMultiplier * reference;
    currentMaxIndicator_ = maxIndicatorMultiplier * reference;
    SetCurrentPrice(startPrice);
}

void PriceController::SetCurrentPrice(float value) {
    if (target_.product == nullptr) {
        return;
    }
    currentPrice_ = std::clamp(value, sliderMin_, sliderMax_);
    const float profit = currentPrice_ - target_.product->basePrice;
    profitText_ = FormatText(kProfitPattern, {profit});
    profitColor_ = profit >= 0.0f ? kProfitColor : kLossColor;
    priceText_ = FormatText("${0:0.00}", {currentPrice_});
    // The band includes its lower edge and excludes its upper one.
    const bool inBand = currentMinIndicator_ <= currentPrice_ && currentPrice_ < currentMaxIndicator_;
    indicatorColor_ = inBand ? greenIndicatorColor : redIndicatorColor;
    OnScreenChanged.Raise();
}

void PriceController::SetSliderValue(float value) {
    sliderValue_ = std::clamp(value, sliderMin_, sliderMax_);
    SetCurrentPrice(sliderValue_);
}

void PriceController::DecreasePrice() {
    SetCurrentPrice(currentPrice_ - kPriceStep);
    PlayCue(false);
}

void PriceController::IncreasePrice() {
    SetCurrentPrice(currentPrice_ + kPriceStep);
    PlayCue(false);
}

void PriceController::ConfirmPrice() {
    if (target_.product == nullptr) {
        return;
    }
    const int productID = target_.product->ID;
    WritePrice(round2(currentPrice_));
    Return();
    HideTerminal();
    OnConfirmPrice.Raise(productID);
    if (DisplayManager* displays = DisplayManager::Instance()) {
        displays->RefreshPriceTags(productID);
    }
    PlayCue(false);
}

void PriceController::WritePrice(float rounded) {
    const int productID = target_.product->ID;
    const CardRarity rarity = TargetRarity();
    for (const auto& entry : *priceList_) {
        if (entry != nullptr && entry->productID == productID && entry->rarity == rarity) {
            entry->price = rounded;
            return;
        }
    }
    priceList_->push_back(std::make_shared<ProductPrice>(productID, rounded, rarity));
}

void PriceController::Return() {
    screenShown_ = false;
    OnScreenChanged.Raise();
}

void PriceController::ShowTerminal() {
    if (terminalShown_) {
        return;
    }
    totalAmount_.clear();
    RefreshAmountText();
    terminalShown_ = true;
    OnTerminalShown.Raise();
    OnScreenChanged.Raise();
}

void PriceController::HideTerminal() {
    terminalShown_ = false;
    OnScreenChanged.Raise();
}

void PriceController::AppendTerminalText(char c) {
    totalAmount_.push_back(c);
    RefreshAmountText();
    PlayCue(false);
}

void PriceController::UndoTerminalText() {
    if (!totalAmount_.empty()) {
        totalAmount_.pop_back();
        RefreshAmountText();
    }
    PlayCue(false);
}

void PriceController::SetTerminalPrice(const std::string& totalAmountText) {
    float typed = 0.0f;
    if (!ParsePriceInput(totalAmountText, typed)) {
        if (NotificationController* notes = NotificationController::Instance()) {
            notes->DisplayMessage(kInputIncorrectText, MessageColors::Red);
        }
        PlayCue(true);
        return;
    }
    SetSliderValue(typed);
    HideTerminal();
    PlayCue(false);
}

void PriceController::RefreshAmountText() {
    amountText_ = "$" + totalAmount_;
    OnScreenChanged.Raise();
}

void PriceController::PlayCue(bool error) {
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayAudioClip(error ? AudioName::Error : AudioName::ButtonClick);
    }
}

} // namespace qm
