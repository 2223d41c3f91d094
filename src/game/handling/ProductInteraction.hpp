#pragma once

#include "game/core/Layers.hpp"
#include "game/player/Interaction.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace qm {

class Box;
class DisplaySlot;
class Product;
class TrashBin;
struct RaycastHit;

// The mode of single items in the hand: from the first item picked up until the hand is empty.
// Items of a product held alone fill the hand by themselves; packs and cards stack up to their
// product's hold count. Every frame it aims at what the player looks at (a display slot, an open
// box, a trash bin); the screen's buttons place the top item, take one more of the same product,
// throw the top item away, open the first item (a pack goes to the reveal, a box of items spills
// them into the hand) or return a held card to the collection. Every refusal is told in red with
// the Error cue and changes nothing.
class ProductInteraction : public Interaction, public SceneInstance<ProductInteraction> {
public:
    static constexpr const char* kHandFull = "Hand is full!";
    static constexpr const char* kProductMismatch = "Product type doesn't match!";
    static constexpr const char* kWrongDisplayPattern = "Can only display in {0}!";
    static constexpr const char* kDisplayFull = "Display Full!";
    static constexpr const char* kBoxFull = "Box is full!";
    static constexpr const char* kBoxSizeIncorrect = "Box size incorrect!";
    static constexpr float kIntoBinSeconds = 0.5f;
    static constexpr int kSpillCount = 8;
    static constexpr float kSpillInterval = 0.15f;
    static constexpr float kSpillDepth = 4.0f;
    static constexpr float kOpenedSinkDepth = 2.0f;
    static constexpr float kOpenedSinkSeconds = 1.0f;
    static constexpr float kReturnSinkDepth = 0.5f;
    static constexpr float kReturnSinkSeconds = 0.5f;

    struct Settings {
        float raycastDistance = 3.0f;
        // Display slots, the furniture they stand in, bins and boxes. Items are left out, so the
        // ones in the hand never hide the view.
        std::uint32_t interactableLayer = Layers::DisplaySlotMask | Layers::Mask(Layers::Furniture) |
                                          Layers::Mask(Layers::Interactable) | Layers::Mask(Layers::Box);
    };

    explicit ProductInteraction(const Settings& settings) : settings_(settings) {}

    InteractionType HandledType() const override { return InteractionType::Product; }
    // The first item in the hand.
    IInteractable* GetInteractionObject() const override;
    // An item handed over by the dispatcher joins the hand (anything else is ignored).
    void SetInteractionObject(IInteractable* object) override;

    void TakeProduct();
    void PlaceProduct();
    void ThrowProduct();
    void OpenProduct();
    void ReturnProduct();
    // The hand is empty: the mode ends; otherwise the screen is told that items remain.
    void EndInteraction();

    // A slot is aimed whose front item may be taken, or else an open box whose front item may.
    bool CanTakeProduct() const;
    // The first item opens into something: a pack into its cards, a box of items into its items.
    bool CanOpenProduct() const;
    bool IsCard() const;
    bool IsBundleBox() const;
    float GetBundleBoxValue() const;
    bool IsProductInteractable() const;
    // A pack is at the reveal or a box of items is still spilling: nothing else is aimed meanwhile.
    bool IsOpening() const { return opening_; }

    Product* FirstProduct() const { return productList_.empty() ? nullptr : productList_.front(); }
    Product* LastProduct() const { return productList_.empty() ? nullptr : productList_.back(); }
    int ProductCount() const { return static_cast<int>(productList_.size()); }
    const std::vector<Product*>& ProductList() const { return productList_; }

    void SetCurrentDisplaySlot(DisplaySlot* slot);
    void SetCurrentBox(Box* box);
    void SetCurrentTrashBin(TrashBin* bin);
    DisplaySlot* CurrentDisplaySlot() const { return currentDisplaySlot_; }
    Box* CurrentBox() const { return currentBox_; }
    TrashBin* CurrentTrashBin() const { return currentTrashBin_; }
    const Settings& GetSettings() const { return settings_; }

    // Raised for display slots and for boxes alike.
    Event<> OnDisplaySlotInteractionStarted;
    Event<> OnDisplaySlotInteractionEnded;
    Event<> OnTrashBinInteractionStarted;
    Event<> OnTrashBinInteractionEnded;
    // An action left items in the hand.
    Event<> OnInteractionContinued;

protected:
    // Subscribed from the first, so a reveal that closes always finds the hand listening.
    void Awake() override;
    void Update(float dt) override;

private:
    void Aim();
    const RaycastHit* AimedHit(const std::vector<RaycastHit>& hits) const;
    void AimAt(GameObject& object);
    void ClearAim();
    // Into the hand: stacked (or held alone), unlit, out of the world's way.
    void IntoHand(Product& item);
    // Out of the hand, left where it is for the caller to move on.
    void Release(Product& item);
    void PlaceOnSlot(Product& item, DisplaySlot& slot);
    void PlaceInBox(Product& item, Box& box);
    void FinishPlacing(Product& item);
    bool TakeFrom(DisplaySlot* slot, Box* box);
    void OpenPack(Product& pack);
    void SpillBox(Product& box);
    void SpillOne(int productID, glm::vec3 at);
    void Refuse(const std::string& message);

    Settings settings_;
    std::vector<Product*> productList_;
    DisplaySlot* currentDisplaySlot_ = nullptr;
    Box* currentBox_ = nullptr;
    TrashBin* currentTrashBin_ = nullptr;
    bool opening_ = false;
    Subscription revealClosed_;
};

} // namespace qm
