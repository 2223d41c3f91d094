#include "game/cards/CardManager.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/cards/CardValue.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Log.hpp"
#include "platform/SaveLimits.hpp"

#include <algorithm>

namespace qm {

void CardManager::Awake() {
    // The container's own list object: the collection is saved with the progression.
    if (SaveController* save = SaveController::Instance()) {
        unlockedCardList_ = save->Progression.UnlockedCardList;
    }
}

void CardManager::Start() {
    SetCardValue();
}

CardQuantity* CardManager::Find(int cardID, CardRarity cardRarity) const {
    for (const auto& entry : *unlockedCardList_) {
        if (entry->cardID == cardID && entry->rarity == cardRarity) {
            return entry.get();
        }
    }
    return nullptr;
}

bool CardManager::AddCard(int cardID, CardRarity cardRarity) {
    if (CardQuantity* held = Find(cardID, cardRarity)) {
        // Held at the count a save keeps, so the next load finds nothing to cut.
        held->quantity = std::min(held->quantity + 1, save_limits::kMaxCardCopies);
        return false;
    }
    const IDManager* ids = IDManager::Instance();
    const CardSO* card = ids != nullptr ? ids->GetCardFromID(cardID) : nullptr;
    if (card == nullptr || !CardRarityTable::IsRarity(cardRarity)) {
        // An entry that names nothing would only be dropped again by the next load.
        LogWarning("cards: card " + std::to_string(cardID) + " in rarity " +
                   std::to_string(static_cast<int>(cardRarity)) + " is not a card; not collected");
        return false;
    }
    unlockedCardList_->push_back(
        std::make_shared<CardQuantity>(cardID, 1, cardRarity, CardValue(*card, cardRarity)));
    return true;
}

void CardManager::Erase(const CardQuantity* entry) {
    auto& list = *unlockedCardList_;
    list.erase(std::find_if(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; }));
}

void CardManager::RemoveCard(int cardID, CardRarity cardRarity) {
    CardQuantity* entry = Find(cardID, cardRarity);
    if (entry == nullptr) {
        return;
    }
    entry->quantity -= 1;
    if (entry->quantity <= 0) {
        Erase(entry);
    }
}

void CardManager::RemoveCard(const CardQuantity* cardQuantity, int quantity) {
    if (cardQuantity == nullptr || quantity < 1) {
        return; // a negative count would add copies nobody drew
    }
    const auto& list = *unlockedCardList_;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [cardQuantity](const auto& e) { return e.get() == cardQuantity; });
    if (it == list.end()) {
        return; // an entry already removed, or one of another collection
    }
    CardQuantity& entry = **it;
    // Lowered without going below zero, so a huge count cannot wrap the quantity round.
    entry.quantity = quantity >= entry.quantity ? 0 : entry.quantity - quantity;
    if (entry.quantity <= 0) {
        Erase(&entry);
    }
}

int CardManager::GetCardCount(int cardID, CardRarity cardRarity) const {
    const CardQuantity* entry = Find(cardID, cardRarity);
    return entry != nullptr ? entry->quantity : 0;
}

void CardManager::SortByID() {
    auto& list = *unlockedCardList_;
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->cardID != b->cardID ? a->cardID < b->cardID : a->rarity < b->rarity;
    });
    std::reverse(list.begin(), list.end());
}

void CardManager::SortByRarity() {
    std::sort(unlockedCardList_->begin(), unlockedCardList_->end(),
              [](const auto& a, const auto& b) { return a->rarity < b->rarity; });
}

void CardManager::SortByQuantity() {
    std::sort(unlockedCardList_->begin(), unlockedCardList_->end(),
              [](const auto& a, const auto& b) { return a->quantity < b->quantity; });
}

void CardManager::SortByValue() {
    std::sort(unlockedCardList_->begin(), unlockedCardList_->end(),
              [](const auto& a, const auto& b) { return a->value < b->value; });
}

void CardManager::SetCardValue() {
    const IDManager* ids = IDManager::Instance();
    if (ids == nullptr) {
        return;
    }
    for (const auto& entry : *unlockedCardList_) {
        if (entry->value != 0.0f) {
            continue; // a value fixed when the entry was made stays, even if the catalog moved on
        }
        if (const CardSO* card = ids->GetCardFromID(entry->cardID)) {
            entry->value = CardValue(*card, entry->rarity);
        }
    }
}

std::string_view CardManager::GetNameFromCardRarity(CardRarity cardRarity) {
    return CardRarityTable::Name(cardRarity);
}

float CardManager::GetMultplierFromCardRarity(CardRarity cardRarity) {
    return CardRarityTable::Multiplier(cardRarity);
}

} // namespace qm
