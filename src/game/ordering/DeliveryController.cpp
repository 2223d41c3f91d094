#include "game/ordering/DeliveryController.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/Storage.hpp"
#include "game/core/AudioName.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/DeliveryArrived.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/ordering/DeliveryBannerUI.hpp"
#include "game/shelves/Display.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <string>

namespace qm {

void DeliveryController::Awake() {
    deliveryOrders_ = save_.Progression.DeliveryOrders;
}

void DeliveryController::Start() {
    CheckIfDeliveryPending();
}

void DeliveryController::OnDestroy() {
    GetScene().GetScheduler().CancelTarget(this);
}

int DeliveryController::DeliveryCount() const {
    return save_.Progression.DeliveryCount;
}

void DeliveryController::SetDeliveryItems(const std::vector<OrderLine>& productQuantityList) {
    const bool wasEmpty = deliveryOrders_->empty();
    deliveryOrders_->insert(deliveryOrders_->end(), productQuantityList.begin(), productQuantityList.end());
    if (wasEmpty) {
        CheckIfDeliveryPending();
    }
}

void DeliveryController::Update(float /*dt*/) {
    Deliver();
}

bool DeliveryController::IsStarted(const OrderLine& line) const {
    return std::ranges::find(startedLines_, line) != startedLines_.end();
}

void DeliveryController::Deliver() {
    // Started lines stay queued until their last object exists, so the oldest line not yet
    // started is the one to take on.
    const auto it =
        std::ranges::find_if(*deliveryOrders_, [this](const OrderLine& l) { return !IsStarted(l); });
    if (it != deliveryOrders_->end()) {
        const OrderLine line = *it; // a line with nothing owed leaves the queue inside StartLine
        StartLine(line);
    }
}

void DeliveryController::StartLine(const OrderLine& line) {
    startedLines_.push_back(line);
    Scheduler& scheduler = GetScene().GetScheduler();
    const ProductSO* product =
        line->productType == CartProduct::PRODUCT ? ids_.GetProductFromID(line->productID) : nullptr;
    const int owed = line->quantity;
    for (int i = 0; i < owed; ++i) {
        scheduler.DelayedCall(
            static_cast<float>(i) * kSpawnInterval,
            [this, line, product] {
                switch (line->productType) {
                case CartProduct::BOX:
                    MakeEmptyBox(*line);
                    break;
                case CartProduct::FURNITURE:
                    MakeFurniture(line->productID);
                    break;
                case CartProduct::PRODUCT:
                    MakeProductBox(*line, product);
                    break;
                }
                WorkOffOne(line);
            },
            this);
    }
    if (owed <= 0) {
        WorkOffOne(line);
    }
    CheckIfDeliveryPending();
    // Told once per line: a line resumed after a reload only makes what it still owes.
    if (line->deliveryStarted) {
        return;
    }
    line->deliveryStarted = true;
    Cue(GetScene(), AudioName::Pop);
    Toast(GetScene(), kDeliveredText, MessageColors::White);
    GetScene().Signals().Raise(DeliveryArrived{});
}

void DeliveryController::WorkOffOne(const OrderLine& line) {
    if (--line->quantity > 0) {
        return;
    }
    // Counted when its last object exists: a line cut short by a restart is finished, and
    // counted, once, after the reload.
    ++save_.Progression.DeliveryCount;
    std::erase(*deliveryOrders_, line);
    std::erase(startedLines_, line);
    CheckIfDeliveryPending();
}

void DeliveryController::MakeEmptyBox(const CartProductQuantity& line) {
    Box* box =
        boxes_.SpawnBox(static_cast<BoxSize>(line.productID), deliveryLocation_, glm::identity<glm::quat>());
    if (box == nullptr) {
        return;
    }
    box->Setup(nullptr, false);
    level_.UpdateStoreExperience(kEmptyBoxExperience);
}

void DeliveryController::MakeProductBox(const CartProductQuantity& line, const ProductSO* product) {
    Box* box = boxes_.SpawnBox(line.boxSize, deliveryLocation_, glm::identity<glm::quat>());
    if (box == nullptr) {
        return;
    }
    box->Setup(product, false);
    deliveredItems_ += box->GetProductCount();
    GrantStoreExperience();
}

void DeliveryController::MakeFurniture(int furnitureID) {
    // The generator belongs to the furniture system, which hands it to nobody; without it the
    // piece is reported missing like one the catalog does not know.
    const FurnitureGenerator* generator = FurnitureGenerator::Instance();
    Furniture* piece = generator != nullptr ? generator->SpawnFurniture(furnitureID, deliveryLocation_,
                                                                        glm::identity<glm::quat>())
                                            : nullptr;
    if (piece == nullptr) {
        LogError("delivery: no furniture piece " + std::to_string(furnitureID));
        return;
    }
    // Each kind is kept by its own manager, loose until the player places it.
    if (Display* display = piece->IsDisplayFurniture() ? piece->Object().GetComponent<Display>() : nullptr) {
        display->Setup();
    } else if (Storage* rack =
                   piece->IsStorageFurniture() ? piece->Object().GetComponent<Storage>() : nullptr) {
        rack->Setup();
    } else {
        piece->Setup();
    }
    GrantStoreExperience();
}

void DeliveryController::GrantStoreExperience() {
    level_.UpdateStoreExperience(std::max(50, 10 * level_.StoreLevel()));
}

void DeliveryController::SetBannerSuppressed(bool suppressed) {
    bannerSuppressed_ = suppressed;
    CheckIfDeliveryPending();
}

void DeliveryController::CheckIfDeliveryPending() {
    bannerVisible_ = !deliveryOrders_->empty() && !bannerSuppressed_;
    if (DeliveryBannerUI* banner = DeliveryBannerUI::Instance()) {
        banner->SetShown(bannerVisible_);
    }
}

} // namespace qm
