/*
 * Runs one pricing session at a time, from opening the screen on a target to writing the confirmed
 * price. SetPrice copies the target, fills the texts and derives the slider range and indicator
 * band; the slider, step buttons and keypad then all end in SetCurrentPrice, which clamps the
 * price and rebuilds what depends on it. ConfirmPrice stores the result, closes the screen and
 * announces it. Views follow through OnScreenChanged and read the state back through getters.
 */
#include "game/shelves/SlotPricer.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardRarityTable.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/PriceScreenReturned.hpp"
#include "game/core/signals/PriceSet.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"

#include <algorithm>

namespace qm {

// An empty slot still yields its product and a count, but the card and bundle flags stay false
// because they come from the first item.
SlotPricer::PricingTarget SlotPricer::TargetOf(const DisplaySlot& displaySlot) {
    PricingTarget target;
    target.product = displaySlot.GetProduct();
    target.itemCount = displaySlot.GetProductCount();
    const Product* first = displaySlot.GetActualProduct();
    if (first == nullptr) {
        return target;
    }
    target.isCard = first->IsCard();
    target.isBundleBox = first->IsBundleBox();
    // A card is priced against what it is worth: its own value, in its rarity, with its face.
    if (const Card* card = target.isCard ? first->Object().GetComponent<Card>() : nullptr) {
        target.rarity = card->GetCardRarity();
        target.cardValue = card->CardValue();
        target.rarityName = std::string(CardRarityTable::Name(card->GetCardRarity()));
        target.cardArt = card->FaceTexture();
    }
    return target;
}

// Personal displays are refused before anything changes, so an open session keeps its state.
bool SlotPricer::SetPrice(DisplaySlot& displaySlot) {
    if (displaySlot.PersonalDisplay()) {
        return false;
    }
    priceViewTransform_ = &displaySlot.GetSetPriceTransform();
    return SetPrice(TargetOf(displaySlot));
}

// All refusals come before target_ is assigned, so a failed call leaves the previous target and
// texts alone. After that the order matters: the texts, the rarity lookup and the range all read
// target_.
bool SlotPricer::SetPrice(const PricingTarget& target) {
    // Without the store's price book there is nowhere to keep a price, so the screen stays shut.
    const PriceController* book = PriceController::Instance();
    if (target.product == nullptr || book == nullptr) {
        return false;
    }
    if (target.isBundleBox) {
        Toast(GetScene(), kBundleRefusedText, MessageColors::Red);
        PlayCue(true);
        return false;
    }
    target_ = target;
    ShowProductTexts();
    const ProductPrice* set = book->GetPriceSetByPlayer(target_.product->ID, TargetRarity());
    // Starts from the player's earlier price for this product and rarity, or from the base price
    // when there is none.
    SetRange(set != nullptr ? set->price : target_.product->basePrice);
    // ShowTerminal does nothing while this flag is set, so clearing it first makes each card start
    // with an empty keypad.
    terminalShown_ = false;
    screenShown_ = true;
    if (target_.isCard) {
        ShowTerminal();
    }
    OnScreenChanged.Raise();
    return true;
}

// Needs a target with a product, as it dereferences the pointer for anything but a card.
float SlotPricer::ReferenceValue() const {
    return target_.isCard ? target_.cardValue : target_.product->marketPrice;
}

void SlotPricer::ShowProductTexts() {
    const ProductSO& product = *target_.product;
    picture_ = target_.isCard ? target_.cardArt : product.gridLayoutInDisplay.productIcon;
    typeText_ = product.productType;
    nameText_ = target_.isCard ? target_.rarityName + " " + product.productName : product.productName;
    basePriceText_ = FormatText("${0}", {product.basePrice});
    marketPriceText_ = FormatText("${0}", {ReferenceValue()});
    countText_ = FormatText("x{0}", {target_.itemCount});
}

// For a card worth 10 the slider ends at 25 and, with the default multipliers, the band runs from
// 9 to 13. SetCurrentPrice comes last because it reads the limits and band set here.
void SlotPricer::SetRange(float startPrice) {
    const float reference = ReferenceValue();
    sliderMin_ = target_.product->minPrice;
    sliderMax_ = target_.isCard ? kCardSliderMaxMultiplier * reference : target_.product->maxPrice;
    sliderValue_ = std::clamp(startPrice, sliderMin_, sliderMax_);
    currentMinIndicator_ = minIndicatorMultiplier * reference;
    currentMaxIndicator_ = maxIndicatorMultiplier * reference;
    SetCurrentPrice(startPrice);
}

// Every price change passes through here, which keeps the price within the slider limits. With a
// base price of 4, a price of 5.50 shows a profit of 1.50 in the profit colour; breaking even uses
// that colour too.
void SlotPricer::SetCurrentPrice(float value) {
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
    // With a reference value of 10 and the default multipliers, a price of 12 is green and 14 is
    // red.
    indicatorColor_ = inBand ? greenIndicatorColor : redIndicatorColor;
    OnScreenChanged.Raise();
}

void SlotPricer::SetSliderValue(float value) {
    sliderValue_ = std::clamp(value, sliderMin_, sliderMax_);
    SetCurrentPrice(sliderValue_);
}

// At the lower limit the clamp holds the price still, but the click is played all the same.
void SlotPricer::DecreasePrice() {
    SetCurrentPrice(currentPrice_ - kPriceStep);
    PlayCue(false);
}

void SlotPricer::IncreasePrice() {
    SetCurrentPrice(currentPrice_ + kPriceStep);
    PlayCue(false);
}

void SlotPricer::ConfirmPrice() {
    PriceController* book = PriceController::Instance();
    if (target_.product == nullptr || book == nullptr) {
        return;
    }
    // The ID and rounded price are copied before Return raises an event, so the book, the signal
    // and the tag refresh all use the same values.
    const int productID = target_.product->ID;
    const float rounded = round2(currentPrice_);
    // The book is written first, so whoever reacts to PriceSet or redraws a tag can already read
    // the new price.
    book->SetPriceByPlayer(productID, TargetRarity(), rounded);
    Return();
    HideTerminal();
    // The dispatcher, waiting below for the pricing to end, hears it here.
    GetScene().Signals().Raise(PriceSet{productID, rounded});
    if (DisplayManager* displays = DisplayManager::Instance()) {
        displays->RefreshPriceTags(productID);
    }
    PlayCue(false);
}

void SlotPricer::Awake() {
    // The dispatcher, below this folder, says when the player leaves the screen.
    returned_ =
        GetScene().Signals().On<PriceScreenReturned>([this](const PriceScreenReturned&) { Return(); });
}

// Leaves the keypad flag alone: ConfirmPrice calls HideTerminal itself, and SetPrice resets the
// flag for the next target.
void SlotPricer::Return() {
    screenShown_ = false;
    OnScreenChanged.Raise();
}

// A second call while the keypad is open keeps what has been typed; only a real opening clears it.
void SlotPricer::ShowTerminal() {
    if (terminalShown_) {
        return;
    }
    totalAmount_.clear();
    RefreshAmountText();
    terminalShown_ = true;
    OnTerminalShown.Raise();
    OnScreenChanged.Raise();
}

void SlotPricer::HideTerminal() {
    terminalShown_ = false;
    OnScreenChanged.Raise();
}

// Takes any character; the text is checked as a whole in SetTerminalPrice.
void SlotPricer::AppendTerminalText(char c) {
    totalAmount_.push_back(c);
    RefreshAmountText();
    PlayCue(false);
}

void SlotPricer::UndoTerminalText() {
    if (!totalAmount_.empty()) {
        totalAmount_.pop_back();
        RefreshAmountText();
    }
    PlayCue(false);
}

void SlotPricer::SetTerminalPrice(const std::string& totalAmountText) {
    float typed = 0.0f;
    // On bad input the keypad stays open with its text, so the player can correct it.
    if (!ParsePriceInput(totalAmountText, typed)) {
        Toast(GetScene(), kInputIncorrectText, MessageColors::Red);
        PlayCue(true);
        return;
    }
    // Goes through the slider so that handle and price agree. The typed amount is clamped as well:
    // 500 with an upper limit of 25 becomes 25.
    SetSliderValue(typed);
    HideTerminal();
    PlayCue(false);
}

// Called after each change to totalAmount_ to keep the shown text in step; with nothing typed it
// shows just "$".
void SlotPricer::RefreshAmountText() {
    amountText_ = "$" + totalAmount_;
    OnScreenChanged.Raise();
}

void SlotPricer::PlayCue(bool error) {
    Cue(GetScene(), error ? AudioName::Error : AudioName::ButtonClick);
}

} // namespace qm
