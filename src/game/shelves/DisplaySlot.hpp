#pragma once

#include "game/core/IShelfSlot.hpp"
#include "game/store/CatalogEnums.hpp"
#include "game/store/DisplayProductQuantity.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class Display;
class Furniture;
class MeshRenderer;
class PriceTag;
class Product;
class Transform;
struct GridLayout;
struct ProductSO;

// One place of a display for items of a single product, laid out on the product's display
// grid. Place i of the slot's record and of its item array describe the same item.
class DisplaySlot : public Component, public IShelfSlot {
public:
    static constexpr glm::vec4 kFitsColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kRefusedColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kPriceColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    struct Parts {
        MeshRenderer* outline = nullptr; // the empty slot's own highlight
        Transform* productArea = nullptr;
        PriceTag* priceTag = nullptr; // none on personal displays
        Transform* setPriceTransform = nullptr;
        DisplayHeight displayHeight = DisplayHeight::MID;
    };

    explicit DisplaySlot(const Parts& parts);

    static constexpr const char* kOtherRarityPattern = "Only {0} cards can go on this slot";

    // The caller has checked that the slot is empty or of the item's product, and not full.
    // A card of another rarity than the cards already on the slot is refused (red toast, Error
    // cue, false): the slot keeps one rarity for all its cards, and a reload gives every card
    // that rarity and its value.
    bool AddProduct(Product& productToAdd, bool interact);
    // Whether a card of that rarity would be refused by a slot holding cards of another.
    bool RefusesRarity(const Product& productToAdd) const;
    // What the player is told when a card of another rarity is refused.
    std::string OtherRarityText() const;
    // The item at the highest occupied place: the player takes the last one put down.
    Product* RemoveProduct();
    Product* RemoveRandomProduct();
    Product* RemoveProduct(const Product& product);
    Product* RemoveProductAtIndex(int index);

    int GetFirstAvailableSlot() const;
    int GetLastOccupiedSlot() const;
    int GetRandomOccupiedSlot() const;
    int GetIndexFromProduct(const Product& product) const;
    int GetProductCount() const { return displayProductQuantity_->Quantity(); }
    bool IsEmpty() const override { return GetProductCount() == 0; }
    bool IsFull() const;
    // The first item in place order, for the kind flags of the slot's items.
    Product* GetActualProduct() const;
    const std::vector<Product*>& ProductArray() const { return productArray_; }

    const ProductSO* GetProduct() const;
    Display* GetDisplay() const { return display_; }
    FurnitureType GetFurnitureType() const;
    Furniture* GetFurniture() const;
    bool PersonalDisplay() const override;
    bool IsAvailable() const;
    // Where customers and restockers stand to use the slot.
    glm::vec3 DisplayPosition() const;
    DisplayHeight GetDisplayHeight() const { return displayHeight_; }
    Transform& GetSetPriceTransform() const { return setPriceTransform_; }
    Transform& ProductAreaTransform() const { return productAreaTransform_; }
    PriceTag* GetPriceTag() const { return priceTag_; }
    bool MarkedForStocking() const { return markedForStocking_; }
    void SetMarkedForStocking(bool marked) { markedForStocking_ = marked; }

    const std::shared_ptr<DisplayProductQuantity>& GetDisplayProductQuantity() const {
        return displayProductQuantity_;
    }
    // Loading: takes the saved record and rebuilds its items, hidden until the slot starts.
    void SetDisplayProductQuantity(std::shared_ptr<DisplayProductQuantity> quantity);

    // A confirmed price for the product: the tag shows it if the slot holds that product.
    void RefreshPriceTag(int productID);
    void SetOutlineEnabled(bool enabled) const;
    // The player aims an open box at the slot: an empty slot lights itself, a stocked one lights
    // its items green when the box could take them (its size packs the product and it is empty
    // or of the same product), red otherwise. An empty box has heldProductID -1.
    void StartBoxInteraction(BoxSize heldBoxSize, int heldProductID) const;
    // The player aims at the slot with free hands, to set its price.
    void StartPriceInteraction() const override;
    // Lights go off, except on the item the player is aiming at.
    void StopInteraction(const Product* aimedAt = nullptr) const;

    // IShelfSlot
    GameObject& SlotObject() const override { return Object(); }
    void StopPriceInteraction(const IInteractable* aimedAt) const override;
    bool OpenPriceScreen() override;
    bool CanTakeItem() const override;
    IInteractable* TakeItem() override;
    // The display is thrown away: its items go back to the pool and the slot forgets its product.
    void Clear();

    // The display the slot belongs to; set by the display when it wakes.
    void SetDisplay(Display& display) { display_ = &display; }

protected:
    void Start() override;
    // A display taken from the pool again starts with empty slots of its own.
    void OnPoolReset() override;

private:
    const GridLayout* Layout() const;
    void AssignProduct(const ProductSO& product, const Product& item);
    void DressSpawnedItem(Product& item, std::size_t place);
    void ShowPrice();
    void ShowCount() const;
    void SpawnProducts();
    void ShowProducts() const;
    void Register(bool add);
    void OutlineItems(const glm::vec4& color) const;

    Display* display_ = nullptr;
    MeshRenderer* outline_;
    Transform& productAreaTransform_;
    PriceTag* priceTag_;
    Transform& setPriceTransform_;
    DisplayHeight displayHeight_;
    std::shared_ptr<DisplayProductQuantity> displayProductQuantity_;
    std::vector<Product*> productArray_;
    bool markedForStocking_ = false;
};

} // namespace qm
