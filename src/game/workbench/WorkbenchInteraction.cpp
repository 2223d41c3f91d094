#include "game/workbench/WorkbenchInteraction.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/CardManager.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/CardQuantity.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <algorithm>

namespace qm {

void WorkbenchInteraction::Received(Workbench& /*workbench*/) {
    Cue(GetScene(), AudioName::ButtonClick);
}

bool WorkbenchInteraction::BundleCards(int cardsToBundle, float maxPrice, int minCardsToKeep) {
    CardManager* cards = CardManager::Instance();
    Workbench* workbench = CurrentWorkbench();
    // An empty bundle would be a box worth nothing; a second press while packing would pack
    // the same bench twice.
    if (workbench == nullptr || cards == nullptr || Packing() || cardsToBundle < 1) {
        return false;
    }
    // Keeping fewer than none would take copies that are not there.
    minCardsToKeep = std::max(minCardsToKeep, 0);
    if (ChooseEntries(cardsToBundle, maxPrice, minCardsToKeep) < cardsToBundle) {
        Toast(GetScene(), kNotEnoughCardsText, MessageColors::Red);
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    // The box is made before any card is taken, so a store without one loses no cards.
    Product* box = workbench->BundleCards();
    if (box == nullptr) {
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    const float value = TakeCards(cardsToBundle, minCardsToKeep);
    if (auto* bundle = box->Object().GetComponent<BundleBox>()) {
        bundle->SetBundleBoxValue(round2(value));
    }
    packedBox_ = box;
    GetScene().GetScheduler().DelayedCall(
        kPackingSeconds, [this] { StandUpWithBox(); }, this);
    return true;
}

long long WorkbenchInteraction::ChooseEntries(int cardsToBundle, float maxPrice, int minCardsToKeep) {
    bundleCardList_.clear();
    long long count = 0;
    for (const std::shared_ptr<CardQuantity>& entry : *cards_.UnlockedCardList()) {
        if (count >= cardsToBundle) {
            break;
        }
        if (entry == nullptr || !(entry->value <= maxPrice) || entry->quantity <= minCardsToKeep) {
            continue;
        }
        bundleCardList_.push_back(entry);
        count += entry->quantity - minCardsToKeep;
    }
    return count;
}

float WorkbenchInteraction::TakeCards(int cardsToBundle, int minCardsToKeep) {
    CardManager& cards = cards_;
    int missing = cardsToBundle;
    float value = 0.0f;
    // Each entry is held here as well, so one emptied and dropped from the collection is still
    // readable until the walk is over.
    for (const std::shared_ptr<CardQuantity>& entry : bundleCardList_) {
        const int taken = std::min(entry->quantity - minCardsToKeep, missing);
        if (taken < 1) {
            continue;
        }
        const float each = entry->value;
        cards.RemoveCard(entry.get(), taken);
        value += each * static_cast<float>(taken);
        missing -= taken;
    }
    return value;
}

void WorkbenchInteraction::StandUpWithBox() {
    Product* box = packedBox_;
    packedBox_ = nullptr;
    EndMode();
    if (box == nullptr) {
        return;
    }
    box->Object().SetActive(true);
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->SetInteractable(box);
        dispatcher->Interact(InteractType::Tap);
    }
}

void WorkbenchInteraction::Leave() {
    if (Packing()) {
        return;
    }
    EndMode();
}

bool WorkbenchInteraction::TryLeave() {
    if (CurrentWorkbench() == nullptr || Packing()) {
        return false;
    }
    Leave();
    return true;
}

void WorkbenchInteraction::EndMode() {
    Workbench* workbench = CurrentWorkbench();
    if (workbench == nullptr) {
        return;
    }
    workbench->Leave();
    ClearObject();
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->InteractionEnd(*this);
    } else {
        SetInteractionEnabled(false);
    }
}

} // namespace qm
