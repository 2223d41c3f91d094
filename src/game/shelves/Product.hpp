#pragma once

#include "game/core/IBinnable.hpp"
#include "game/core/IInteractable.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class BoxCollider;
class MeshRenderer;
struct ProductSO;

// One physical item of a product, wherever it is: in a box, on a display, in the hand or on the
// counter. Item templates are shared by every product drawn alike, so the product is given to
// the item each time it is taken from the pool, and its look follows the product.
class Product : public Component, public IInteractable, public IBinnable {
public:
    static constexpr glm::vec4 kHighlightColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr const char* kInteractionText = "Tap to pick up";
    static constexpr float kSwapSpeed = 10.0f;

    void SetProductSO(const ProductSO& productSO);
    const ProductSO* GetProductSO() const { return productSO_; }

    bool IsCard() const { return isCard_; }
    bool IsCardPack() const { return isCardPack_; }
    bool IsBundleBox() const { return isBundleBox_; }
    int ProductIndexInBox() const { return productIndexInBox_; }
    int HoldCount() const { return holdCount_; }
    bool CanInteract() const { return canInteract_; }
    bool Opened() const { return opened_; }
    float CustomerPurchasePrice() const { return customerPurchasePrice_; }
    void SetCustomerPurchasePrice(float price) { customerPurchasePrice_ = price; }

    // The pose in the hand (anchor space, Euler degrees) and the step between stacked items.
    const glm::vec3& PositionOffset() const { return positionOffset_; }
    const glm::vec3& RotationOffset() const { return rotationOffset_; }
    const glm::vec3& HoldOffset() const { return holdOffset_; }
    void SetHoldPose(const glm::vec3& positionOffset, const glm::vec3& rotationOffset);

    void Open() { opened_ = true; }
    // The stack closes up when the front item leaves the hand.
    void MoveForward();
    void EnableColliders();
    void DisableColliders();

    void StartInteraction(const glm::vec4& color);
    bool Outlined() const;

    // IInteractable
    InteractionType GetInteractionType() const override { return interactionType_; }
    void SetInteractionType(InteractionType type) override { interactionType_ = type; }
    void StartInteraction() override { StartInteraction(kHighlightColor); }
    void StopInteraction() override;
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Tap; }
    GameObject& InteractableObject() override { return Object(); }

    // IBinnable: a binned card is gone for good, it does not go back to the collection.
    GameObject& BinnedObject() override { return Object(); }
    int ItemsBinned() const override { return 1; }
    void LeaveWorld() override { DisableColliders(); }
    void Bin() override;

protected:
    void Awake() override;
    // A pack taken from the pool again is a fresh, unopened one.
    void OnEnable() override { opened_ = false; }
    void OnPoolReset() override;

private:
    static int CountHeldProducts();
    void DressCardParts(const ProductSO& productSO);

    const ProductSO* productSO_ = nullptr;
    MeshRenderer* outline_ = nullptr;
    BoxCollider* productCollider_ = nullptr;
    glm::vec3 positionOffset_{0.0f, 0.1f, 0.05f};
    glm::vec3 rotationOffset_{0.0f};
    glm::vec3 holdOffset_{0.0f, 0.01f, 0.03f};
    bool canInteract_ = true;
    int holdCount_ = 1;
    bool isCard_ = false;
    bool isCardPack_ = false;
    bool isBundleBox_ = false;
    int productIndexInBox_ = -1;
    bool opened_ = false;
    float customerPurchasePrice_ = 0.0f;
    InteractionType interactionType_ = InteractionType::Product;
};

} // namespace qm
