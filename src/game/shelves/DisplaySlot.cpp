/*
 * Holds the items of one product on a display and keeps three things in step: the record of filled
 * places, the pointers to the items standing there, and the price tag. Place k means the same grid
 * position in the record's arrays and in productArray_. Items arrive one at a time through
 * AddProduct, which assigns the slot to a product when needed, or together when
 * SetDisplayProductQuantity rebuilds them from a saved record. The Remove methods all end in
 * RemoveProductAtIndex, which frees the place but keeps the assignment. Clear gives the items back
 * to the pool and ends the assignment too.
 */
#include "game/shelves/DisplaySlot.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardRarityTable.hpp"
#include "game/cards/CardValue.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/feedback/ArcFlight.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <cmath>

namespace qm {

namespace {

const Card* CardOf(const Product& item) {
    return item.IsCard() ? item.Object().GetComponent<Card>() : nullptr;
}

// A rarity from the save that names none is read as the plainest one.
CardRarity Bounded(CardRarity rarity) {
    return CardRarityTable::IsRarity(rarity) ? rarity : CardRarity::Basic;
}

// What a bundle box held, as the save gives it: a value that is no amount counts as empty.
float BoundedValue(float value) {
    // Infinity would pass the comparison with zero, so it needs the isfinite test; NaN and
    // negative amounts also become 0, while 3.5 stays 3.5.
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

} // namespace

// The product area and the price-camera transform must be given, as they are dereferenced here.
// The outline and the price tag may be null and are tested before use.
DisplaySlot::DisplaySlot(const Parts& parts)
    : outline_(parts.outline), productAreaTransform_(*parts.productArea), priceTag_(parts.priceTag),
      setPriceTransform_(*parts.setPriceTransform), displayHeight_(parts.displayHeight),
      displayProductQuantity_(std::make_shared<DisplayProductQuantity>()) {}

const ProductSO* DisplaySlot::GetProduct() const {
    const IDManager* ids = IDManager::Instance();
    const int id = displayProductQuantity_->productID;
    // An ID of -1 marks a slot assigned to no product.
    return ids == nullptr || id == -1 ? nullptr : ids->GetProductFromID(id);
}

const GridLayout* DisplaySlot::Layout() const {
    const ProductSO* product = GetProduct();
    return product == nullptr ? nullptr : &product->gridLayoutInDisplay;
}

void DisplaySlot::Register(bool add) {
    DisplayManager* manager = DisplayManager::Instance();
    // Works on the product ID the record holds at the moment of the call, so a slot must be
    // removed before its ID changes and added after.
    const int id = displayProductQuantity_->productID;
    if (manager == nullptr || id == -1 || PersonalDisplay()) {
        return;
    }
    if (add) {
        manager->AddDisplaySlot(id, *this);
    } else {
        manager->RemoveDisplaySlot(id, *this);
    }
}

// For a slot with no items left: it zeroes the places and drops the item pointers without giving
// anything back.
void DisplaySlot::AssignProduct(const ProductSO& product, const Product& item) {
    Register(false);
    DisplayProductQuantity& record = *displayProductQuantity_;
    const auto places = static_cast<std::size_t>(std::max(0, product.gridLayoutInDisplay.productCount));
    record.productID = product.ID;
    record.displayProductArray.assign(places, 0);
    // Only bundle boxes have a value per place; for other products the array is left empty.
    record.bundleBoxValueArray.assign(item.IsBundleBox() ? places : 0, 0.0f);
    const Card* card = CardOf(item);
    record.cardRarity = card != nullptr ? card->GetCardRarity() : CardRarity::Basic;
    productArray_.assign(places, nullptr);
    // On a loose display the slot is assigned but not indexed. Display::SetIsAvailable(true)
    // indexes it when the piece is put in service.
    if (IsAvailable()) {
        Register(true);
    }
    ShowPrice();
}

bool DisplaySlot::RefusesRarity(const Product& productToAdd) const {
    const Card* card = CardOf(productToAdd);
    const ProductSO* product = productToAdd.GetProductSO();
    // Only a card of the slot's own product is refused here, and only while cards stand in the
    // slot. An emptied slot accepts another rarity.
    return card != nullptr && product != nullptr && !IsEmpty() &&
           product->ID == displayProductQuantity_->productID &&
           card->GetCardRarity() != displayProductQuantity_->cardRarity;
}

std::string DisplaySlot::OtherRarityText() const {
    return FormatText(kOtherRarityPattern, {CardRarityTable::Name(displayProductQuantity_->cardRarity)});
}

bool DisplaySlot::AddProduct(Product& productToAdd, bool interact) {
    const ProductSO* product = productToAdd.GetProductSO();
    if (product == nullptr) {
        return false;
    }
    if (RefusesRarity(productToAdd)) {
        Toast(GetScene(), OtherRarityText(), MessageColors::Red);
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    const Card* card = CardOf(productToAdd);
    // An empty card slot takes the rarity of the next card put on it, with that rarity's price.
    const bool newRarity = card != nullptr && card->GetCardRarity() != displayProductQuantity_->cardRarity;
    // A filled slot of this product with another rarity has been refused above, so for the same
    // product newRarity means the slot is empty. If its last cards were Basic and this one is not,
    // the slot is assigned again, which resets the places and shows the price of the new rarity.
    if (product->ID != displayProductQuantity_->productID || newRarity) {
        AssignProduct(*product, productToAdd);
    }
    const int place = GetFirstAvailableSlot();
    if (place < 0) {
        return false; // a full slot: the callers refuse before this
    }
    const auto at = static_cast<std::size_t>(place);
    displayProductQuantity_->displayProductArray[at] = 1;
    if (const auto* bundle = productToAdd.Object().GetComponent<BundleBox>();
        bundle != nullptr && productToAdd.IsBundleBox()) {
        std::vector<float>& values = displayProductQuantity_->bundleBoxValueArray;
        // The value array may be shorter than the places, so it is stretched with zeros before
        // place `at` is written.
        values.resize(displayProductQuantity_->displayProductArray.size(), 0.0f);
        values[at] = bundle->BundleBoxValue();
    }
    productArray_[at] = &productToAdd;
    const GridLayout& layout = product->gridLayoutInDisplay;
    // The item is parented before the flight starts because the goal pose is given in the product
    // area's space. It is the same pose SpawnProducts sets directly on a rebuilt item.
    productToAdd.GetTransform().SetParent(&productAreaTransform_, true);
    ArcFlight::Start(GetScene().GetScheduler(), productToAdd.GetTransform(),
                     layout.GetPositionFromIndex(place), QuatFromEuler(layout.productRotation),
                     glm::vec3(layout.scaleMultiplier));
    if (interact) {
        productToAdd.StartInteraction(Product::kHighlightColor);
    }
    ShowCount();
    return true;
}

Product* DisplaySlot::RemoveProduct() {
    // Adding fills the lowest free place and this empties the highest filled one. With places 1,
    // 1, 0, 1 the next item goes to place 2, while a removal takes the one at place 3.
    return RemoveProductAtIndex(GetLastOccupiedSlot());
}

Product* DisplaySlot::RemoveRandomProduct() {
    // The index searches return -1 when they find nothing, which RemoveProductAtIndex turns into
    // nullptr.
    return RemoveProductAtIndex(GetRandomOccupiedSlot());
}

Product* DisplaySlot::RemoveProduct(const Product& product) {
    return RemoveProductAtIndex(GetIndexFromProduct(product));
}

Product* DisplaySlot::RemoveProductAtIndex(int index) {
    std::vector<int>& places = displayProductQuantity_->displayProductArray;
    // The index is checked against both arrays, since the item array is empty when the record's
    // product could not be found.
    if (IsEmpty() || index < 0 || index >= static_cast<int>(places.size()) ||
        index >= static_cast<int>(productArray_.size()) || places[static_cast<std::size_t>(index)] == 0) {
        return nullptr;
    }
    const auto place = static_cast<std::size_t>(index);
    // A place can be marked filled and still have no item, if none could be made while loading. It
    // is freed like the others, and the caller gets nullptr.
    Product* item = productArray_[place];
    places[place] = 0;
    if (place < displayProductQuantity_->bundleBoxValueArray.size()) {
        displayProductQuantity_->bundleBoxValueArray[place] = 0.0f;
    }
    productArray_[place] = nullptr;
    // The slot keeps its product, arrays and price while empty: it stays offered under its ID.
    ShowCount();
    if (item != nullptr) {
        item->StopInteraction();
        // Whoever takes the item moves it on from where it is.
        GetScene().GetScheduler().CancelTarget(&item->Object());
    }
    return item;
}

int DisplaySlot::GetFirstAvailableSlot() const {
    if (displayProductQuantity_->productID == -1) {
        return -1;
    }
    const std::vector<int>& places = displayProductQuantity_->displayProductArray;
    // Stops at the shorter of the two arrays, so a place returned here can be written in both.
    for (std::size_t k = 0; k < places.size() && k < productArray_.size(); ++k) {
        if (places[k] == 0) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

int DisplaySlot::GetLastOccupiedSlot() const {
    if (IsEmpty()) {
        return -1;
    }
    const std::vector<int>& places = displayProductQuantity_->displayProductArray;
    for (std::size_t k = places.size(); k > 0; --k) {
        if (places[k - 1] != 0) {
            return static_cast<int>(k - 1);
        }
    }
    return -1;
}

int DisplaySlot::GetRandomOccupiedSlot() const {
    if (IsEmpty()) {
        return -1;
    }
    std::vector<int> occupied;
    const std::vector<int>& places = displayProductQuantity_->displayProductArray;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k] != 0) {
            occupied.push_back(static_cast<int>(k));
        }
    }
    // The draw is over the filled places, not over the grid: with places 1, 0, 1 the candidates
    // are 0 and 2, and drawing the second returns place 2.
    const int pick = GetScene().Rand().Range(0, static_cast<int>(occupied.size()));
    return occupied[static_cast<std::size_t>(pick)];
}

int DisplaySlot::GetIndexFromProduct(const Product& product) const {
    for (std::size_t k = 0; k < productArray_.size(); ++k) {
        // Compares addresses, so another item of the same product does not match.
        if (productArray_[k] == &product) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

bool DisplaySlot::IsFull() const {
    const GridLayout* layout = Layout();
    // An unassigned slot, or one whose product is unknown, counts as not full because it has no
    // capacity to compare with.
    if (displayProductQuantity_->productID == -1 || layout == nullptr) {
        return false;
    }
    return GetProductCount() >= layout->productCount;
}

Product* DisplaySlot::GetActualProduct() const {
    // Gives the item at the lowest place that has one. The result is nullptr for a slot marked as
    // filled whose items could not be made.
    for (Product* item : productArray_) {
        if (item != nullptr) {
            return item;
        }
    }
    return nullptr;
}

FurnitureType DisplaySlot::GetFurnitureType() const {
    return display_ != nullptr ? display_->GetFurnitureType() : FurnitureType::Shelf;
}

Furniture* DisplaySlot::GetFurniture() const {
    return display_ != nullptr ? display_->GetFurniture() : nullptr;
}

bool DisplaySlot::PersonalDisplay() const {
    return display_ != nullptr && display_->PersonalDisplay();
}

bool DisplaySlot::IsAvailable() const {
    return display_ != nullptr && display_->IsAvailable();
}

glm::vec3 DisplaySlot::DisplayPosition() const {
    // Customers and restockers are sent to the standing point before the furniture; a slot with no
    // display offers its own position.
    return display_ != nullptr ? display_->PurchasePositionTransform().Position() : GetTransform().Position();
}

void DisplaySlot::SetDisplayProductQuantity(std::shared_ptr<DisplayProductQuantity> quantity) {
    // The given record is adopted, not copied, so later changes to the slot show in the display's
    // saved record. A null record becomes a new, unassigned one.
    displayProductQuantity_ =
        quantity != nullptr ? std::move(quantity) : std::make_shared<DisplayProductQuantity>();
    // Old item pointers are dropped without returning the items to the pool, so the slot should
    // hold none when a record is set.
    productArray_.clear();
    if (displayProductQuantity_->productID == -1) {
        return;
    }
    SpawnProducts();
    ShowCount();
    // Shown after SpawnProducts, which may correct the rarity in the record that the price is
    // looked up by.
    ShowPrice();
    // Start shows the items of a slot that has not started yet. It will not run again for one that
    // has, so they are shown here.
    if (Started()) {
        ShowProducts();
    }
}

void DisplaySlot::SpawnProducts() {
    const ProductSO* product = GetProduct();
    if (product == nullptr) {
        return;
    }
    const GridLayout& layout = product->gridLayoutInDisplay;
    const auto places = static_cast<std::size_t>(std::max(0, layout.productCount));
    // A saved record of another grid size is fitted to the grid, so place i stays place i.
    displayProductQuantity_->displayProductArray.resize(places, 0);
    productArray_.assign(places, nullptr);
    for (std::size_t k = 0; k < places; ++k) {
        if (displayProductQuantity_->displayProductArray[k] == 0) {
            continue;
        }
        Product* item = TakeProductItem(GetScene(), *product, productAreaTransform_);
        if (item == nullptr) {
            // The place stays marked as filled in the record although nothing stands there.
            continue;
        }
        Transform& t = item->GetTransform();
        t.SetLocalPosition(layout.GetPositionFromIndex(static_cast<int>(k)));
        t.SetLocalEulerAngles(layout.productRotation);
        t.SetLocalScale(glm::vec3(layout.scaleMultiplier));
        DressSpawnedItem(*item, k);
        // Shown when the slot starts, once the display stands where it was saved.
        item->Object().SetActive(false);
        productArray_[k] = item;
    }
}

// A rebuilt card is the slot's rarity at that rarity's value; a rebuilt bundle box is worth
// what was saved for its place.
void DisplaySlot::DressSpawnedItem(Product& item, std::size_t place) {
    DisplayProductQuantity& record = *displayProductQuantity_;
    if (auto* card = item.IsCard() ? item.Object().GetComponent<Card>() : nullptr) {
        // The corrected rarity is written back, so that the card, its value and the price on the
        // tag all follow the same one.
        record.cardRarity = Bounded(record.cardRarity);
        card->SetCardRarity(record.cardRarity);
        // A card without its card data is worth 0, as there is nothing to work a value out from.
        card->SetCardValue(card->GetCardSO() != nullptr ? CardValue(*card->GetCardSO(), record.cardRarity)
                                                        : 0.0f);
    }
    if (auto* bundle = item.IsBundleBox() ? item.Object().GetComponent<BundleBox>() : nullptr) {
        std::vector<float>& values = record.bundleBoxValueArray;
        // Sized to the places first, so that a record with a short or missing value array can be
        // indexed by place; the added values are 0.
        values.resize(record.displayProductArray.size(), 0.0f);
        values[place] = BoundedValue(values[place]);
        bundle->SetBundleBoxValue(values[place]);
    }
}

void DisplaySlot::ShowProducts() const {
    for (Product* item : productArray_) {
        if (item != nullptr) {
            item->Object().SetActive(true);
        }
    }
}

void DisplaySlot::ShowPrice() {
    const ProductSO* product = GetProduct();
    // A personal display, an unassigned slot and an unknown product have no price to show, so the
    // tag is left as it is.
    if (priceTag_ == nullptr || PersonalDisplay() || product == nullptr) {
        return;
    }
    const DisplayProductQuantity& record = *displayProductQuantity_;
    // The price is looked up by product and rarity together, which is why a slot holds cards of
    // one rarity at a time.
    priceTag_->SetProductPrice(PriceTag::GetPriceSetByPlayer(record.productID, record.cardRarity), *product);
    priceTag_->ShowProductInfo();
}

void DisplaySlot::ShowCount() const {
    if (priceTag_ != nullptr && !PersonalDisplay()) {
        priceTag_->SetProductCount(GetProductCount());
    }
}

void DisplaySlot::RefreshPriceTag(int productID) {
    if (productID == displayProductQuantity_->productID && !IsEmpty()) {
        ShowPrice();
    }
}

void DisplaySlot::SetOutlineEnabled(bool enabled) const {
    if (outline_ != nullptr) {
        outline_->SetOutline(enabled);
    }
}

void DisplaySlot::OutlineItems(const glm::vec4& color) const {
    for (Product* item : productArray_) {
        if (item != nullptr) {
            item->StartInteraction(color);
        }
    }
}

void DisplaySlot::StartBoxInteraction(BoxSize heldBoxSize, int heldProductID) const {
    // An empty slot has no items to light up, so its board is outlined instead.
    if (IsEmpty()) {
        SetOutlineEnabled(true);
        return;
    }
    const ProductSO* product = GetProduct();
    const int id = displayProductQuantity_->productID;
    // A held product ID of -1 matches any slot, so only the box size decides. When the slot holds
    // product 7, a box of product 9 is refused even if its size fits.
    const bool fits = product != nullptr && product->ContainsBoxSize(heldBoxSize) &&
                      (heldProductID == -1 || heldProductID == id);
    OutlineItems(fits ? kFitsColor : kRefusedColor);
}

void DisplaySlot::StartPriceInteraction() const {
    if (!IsEmpty()) {
        OutlineItems(kPriceColor);
    }
}

void DisplaySlot::StopInteraction(const Product* aimedAt) const {
    if (IsEmpty()) {
        SetOutlineEnabled(false);
        return;
    }
    for (Product* item : productArray_) {
        // The item now aimed at keeps its highlight, so moving the aim from the slot to one of its
        // own items does not switch that item off.
        if (item != nullptr && item != aimedAt) {
            item->StopInteraction();
        }
    }
}

void DisplaySlot::StopPriceInteraction(const IInteractable* aimedAt) const {
    // The cast gives null when the new target is no Product or there is none, and then every item
    // loses its highlight.
    StopInteraction(dynamic_cast<const Product*>(aimedAt));
}

bool DisplaySlot::OpenPriceScreen() {
    SlotPricer* prices = SlotPricer::Instance();
    // Without a price screen in the scene the answer is false, as when the screen turns the slot
    // down.
    return prices != nullptr && prices->SetPrice(*this);
}

bool DisplaySlot::CanTakeItem() const {
    if (IsEmpty()) {
        return false;
    }
    const Product* front = GetActualProduct();
    return front != nullptr && front->CanInteract();
}

IInteractable* DisplaySlot::TakeItem() {
    return RemoveProduct();
}

void DisplaySlot::Clear() {
    // Hidden items are shown first: only an item in the world can be given back to the pool.
    ShowProducts();
    // The slot is emptied before the items go back, so nothing that happens while they are
    // returned finds them here. The record is reset in place because the display's saved record
    // shares it. The slot must have left the product index before this, since the product ID is
    // lost; Display::ClearDisplay sees to that order.
    const std::vector<Product*> items = productArray_;
    productArray_.clear();
    *displayProductQuantity_ = DisplayProductQuantity{};
    for (Product* item : items) {
        if (item != nullptr) {
            GetScene().Pool().Give(item->Object());
        }
    }
    if (priceTag_ != nullptr && !PersonalDisplay()) {
        priceTag_->HideProductInfo();
    }
}

void DisplaySlot::Start() {
    if (priceTag_ != nullptr && !PersonalDisplay()) {
        // The tag is built inactive, like the slot, and is switched on once the slot runs.
        priceTag_->Object().SetActive(true);
    }
    ShowProducts();
}

void DisplaySlot::OnPoolReset() {
    // A new record is made here, unlike in Clear, so that a saved record still holding the old one
    // is not wiped. Items are not given back at this point, only forgotten; that is the work of
    // Clear.
    displayProductQuantity_ = std::make_shared<DisplayProductQuantity>();
    productArray_.clear();
    // A claim left by a restocker would keep the slot out of the stocking lookup in its next use.
    markedForStocking_ = false;
    SetOutlineEnabled(false);
    if (priceTag_ != nullptr) {
        priceTag_->HideProductInfo();
    }
}

} // namespace qm
