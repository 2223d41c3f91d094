#pragma once

#include "game/core/IBinnable.hpp"
#include "game/core/IInteractable.hpp"
#include "game/core/IPackedBox.hpp"
#include "game/store/BoxData.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class BoxCollider;
class ClipPlayer;
class MeshRenderer;
class Product;
class Rigidbody;
class StorageSlot;
struct BoxSO;
struct GridLayout;
struct ProductSO;

// A cardboard box of one size holding at most one product kind. While the lid is closed its
// contents are only the product ID and count of its record; opening makes the item objects,
// closing gives them back to the pool once the lid is down. Items inside have their colliders
// off: the box is their shell, and a carried box must push nothing whenever it was opened.
class Box : public Component, public IInteractable, public IBinnable, public IPackedBox {
public:
    static constexpr const char* kInteractionText = "Tap to pick up";
    static constexpr const char* ANIMATION_OPEN = "Open";
    static constexpr const char* ANIMATION_CLOSE = "Close";
    static constexpr const char* LAYER_NAME = "Box";
    static constexpr float kSwapSpeed = 10.0f;

    // The parts of the template a box drives.
    struct Parts {
        Rigidbody* body = nullptr;
        BoxCollider* collider = nullptr;
        ClipPlayer* lid = nullptr;
        Transform* productArea = nullptr;
        std::vector<MeshRenderer*> outline;  // highlighted together
        std::vector<MeshRenderer*> labelled; // show the product's colour on their label
    };

    Box(const BoxSO& boxSO, Parts parts);

    // A box fresh from the generator: full of the product (none: empty); a gift box stays out
    // of the saved list until it is first picked up.
    void Setup(const ProductSO* product, bool giftBox);
    void Open();
    void Close();
    void SpawnProducts();
    void DespawnProducts();
    // The caller has checked that the item fits (not full, same product or empty, size packed).
    void AddProduct(Product& item);
    // The top item, still parented to the box; nullptr when empty.
    Product* RemoveProduct();
    bool IsEmpty() const;
    bool IsFull() const;
    int GetProductCount() const;
    Product* GetActualProduct() const;
    void Discard();
    void ResetBox();
    void SetDefaultLayer();

    BoxCollider& GetBoxCollider() const { return *parts_.collider; }

    // IBinnable
    GameObject& BinnedObject() override { return Object(); }
    int ItemsBinned() const override { return GetProductCount(); }
    void LeaveWorld() override;
    void Bin() override { Discard(); }

    // IPackedBox
    bool IsGift() const override { return GiftBox(); }
    bool InRackSlot() const override { return CurrentStorageSlot() != nullptr; }
    bool CanTakeItem() const override;
    IInteractable* TakeItem() override;
    Rigidbody& GetRigidbody() const { return *parts_.body; }
    const BoxSO& GetBoxSO() const { return boxSO_; }
    BoxSize GetBoxSize() const { return boxSize_; }
    bool GiftBox() const { return giftBox_; }
    bool IsPicked() const { return isPicked_; }
    void SetIsPicked(bool picked) { isPicked_ = picked; }
    bool MarkedForPicking() const { return markedForPicking_; }
    void SetMarkedForPicking(bool marked) { markedForPicking_ = marked; }
    bool IsOpen() const { return boxData_->isOpen; }
    bool InAnimation() const { return inAnimation_; }
    // The product of the record; nullptr for an empty box.
    const ProductSO* GetProduct() const;
    const std::shared_ptr<BoxData>& GetBoxData() const { return boxData_; }
    // Takes the record itself (shared with the saved lists); a record saying open opens the box.
    void SetBoxData(std::shared_ptr<BoxData> boxData);
    StorageSlot* CurrentStorageSlot() const { return currentStorageSlot_; }
    // On a slot the rack holds the box (kinematic, trigger); off it the box falls and collides.
    void SetCurrentStorageSlot(StorageSlot* slot);
    const std::vector<Product*>& ProductList() const { return productList_; }
    Transform& ProductArea() const { return *parts_.productArea; }
    const glm::vec3& PositionOffset() const { return positionOffset_; }
    const glm::vec3& RotationOffset() const { return rotationOffset_; }

    // IInteractable
    InteractionType GetInteractionType() const override { return interactionType_; }
    void SetInteractionType(InteractionType type) override { interactionType_ = type; }
    void StartInteraction() override { SetOutline(true); }
    void StopInteraction() override { SetOutline(false); }
    bool Interact(InteractType interactType) override;
    std::string GetInteractionText() const override { return kInteractionText; }
    InteractType GetInteractType() const override { return InteractType::Tap; }
    GameObject& InteractableObject() override { return Object(); }

protected:
    // The saved pose follows the box while it lies loose or is carried.
    void FixedUpdate(float dt) override;

private:
    const GridLayout* Packaging() const;
    void SetOutline(bool on) const;
    void RefreshLabel() const;
    void FlyIn(Product& item, const GridLayout& layout, int place);
    void FinishLid(float seconds, bool closing);
    void ShowLidClosed() const;

    const BoxSO& boxSO_;
    const BoxSize boxSize_;
    Parts parts_;
    glm::vec3 positionOffset_{0.0f, 0.05f, 0.0f};
    glm::vec3 rotationOffset_{0.0f};
    std::shared_ptr<BoxData> boxData_;
    std::vector<Product*> productList_;
    bool inAnimation_ = false;
    bool lidOpen_ = false; // where the lid is headed, whatever the record says
    bool giftBox_ = false;
    StorageSlot* currentStorageSlot_ = nullptr;
    bool isPicked_ = false;
    bool markedForPicking_ = false;
    InteractionType interactionType_ = InteractionType::Box;
};

} // namespace qm
