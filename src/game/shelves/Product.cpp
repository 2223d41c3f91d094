#include "game/shelves/Product.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardPack.hpp"
#include "game/cards/CardValue.hpp"
#include "game/player/HoldController.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <string>

namespace qm {

void Product::Awake() {
    outline_ = Object().GetComponent<MeshRenderer>();
    productCollider_ = Object().GetComponent<BoxCollider>();
}

void Product::SetProductSO(const ProductSO& productSO) {
    productSO_ = &productSO;
    canInteract_ = productSO.canInteract;
    holdCount_ = productSO.holdCount;
    productIndexInBox_ = productSO.productIndexInBox;
    isCard_ = productSO.cardID != -1;
    isCardPack_ = productSO.packType.has_value();
    isBundleBox_ = productSO.ID == CatalogLoader::kBundleProductID;
    if (outline_ != nullptr) {
        outline_->SetSize(productSO.size);
        outline_->SetColor(glm::vec4(productSO.color, 1.0f));
    }
    if (productCollider_ != nullptr) {
        productCollider_->SetSize(productSO.size);
    }
    DressCardParts(productSO);
}

// A pack knows what it draws and a card which card it shows, from the product they were made as.
// A pack's wrapper is printed for its element and kind ("pack:<element>:<type>"), so packs
// of different elements differ on the shelf.
void Product::DressCardParts(const ProductSO& productSO) {
    if (auto* pack = Object().GetComponent<CardPack>(); pack != nullptr && productSO.packType.has_value()) {
        pack->Set(productSO.packElement, *productSO.packType);
        if (outline_ != nullptr) {
            outline_->SetTexture("pack:" + std::to_string(static_cast<int>(productSO.packElement)) + ":" +
                                 std::to_string(static_cast<int>(*productSO.packType)));
        }
    }
    auto* card = Object().GetComponent<Card>();
    if (card == nullptr || productSO.cardID == -1) {
        return;
    }
    if (const IDManager* ids = IDManager::Instance(); ids != nullptr) {
        if (const CardSO* cardSO = ids->GetCardFromID(productSO.cardID); cardSO != nullptr) {
            // A card item taken from the pool again starts as the plain card; whoever makes it
            // (the album, a slot rebuilt from a save) gives it its rarity and value next.
            card->SetCardSO(*cardSO);
            card->SetCardRarity(CardRarity::Basic);
            card->SetCardValue(CardValue(*cardSO, CardRarity::Basic));
        }
    }
}

void Product::SetHoldPose(const glm::vec3& positionOffset, const glm::vec3& rotationOffset) {
    positionOffset_ = positionOffset;
    rotationOffset_ = rotationOffset;
}

void Product::MoveForward() {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() - holdOffset_);
}

void Product::EnableColliders() {
    if (productCollider_ != nullptr) {
        productCollider_->SetEnabled(true);
    }
}

void Product::Bin() {
    GetScene().Pool().Give(Object());
}

void Product::DisableColliders() {
    if (productCollider_ != nullptr) {
        productCollider_->SetEnabled(false);
    }
}

void Product::StartInteraction(const glm::vec4& color) {
    if (outline_ != nullptr) {
        outline_->SetOutline(true, color);
    }
}

void Product::StopInteraction() {
    if (outline_ != nullptr) {
        outline_->SetOutline(false);
    }
}

bool Product::Outlined() const {
    return outline_ != nullptr && outline_->Outlined();
}

int Product::CountHeldProducts() {
    // The hands come with the player, which a scene without a store has not got.
    const HoldController* hold = HoldController::Instance();
    const Transform* hand = hold != nullptr ? hold->GetSettings().holderTransform : nullptr;
    if (hand == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Transform* child : hand->Children()) {
        if (child->Owner().GetComponent<Product>() != nullptr) {
            ++count;
        }
    }
    return count;
}

bool Product::Interact(InteractType /*interactType*/) {
    HoldController* hold = HoldController::Instance();
    if (hold == nullptr) {
        return false;
    }
    if (holdCount_ == 1) {
        hold->PickUpItem(Object(), positionOffset_, rotationOffset_, kSwapSpeed);
    } else {
        // Stackable items line up behind those already in the hand.
        const float held = static_cast<float>(CountHeldProducts());
        hold->AddItem(Object(), positionOffset_ + holdOffset_ * held, rotationOffset_);
    }
    return true;
}

void Product::OnPoolReset() {
    StopInteraction();
    EnableColliders();
    if (productCollider_ != nullptr) {
        productCollider_->SetTrigger(false);
    }
    customerPurchasePrice_ = 0.0f;
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

} // namespace qm
