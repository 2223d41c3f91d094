#pragma once

#include "game/store/CardQuantity.hpp"
#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <string_view>

namespace qm {

// The player's card collection: one entry per card and rarity with the copies held, in the order
// the entries were made until a sort reorders them. The list is the progression container's own
// object, so every change here is in the next save. Card records are looked up in the registry.
class CardManager : public Component, public SceneInstance<CardManager> {
public:
    using CardList = SharedList<std::shared_ptr<CardQuantity>>;

    // True when a new entry was made, false when a held entry's count was raised (or the card
    // or rarity is unknown, when nothing changes).
    bool AddCard(int cardID, CardRarity cardRarity);
    // One copy; the entry goes with its last copy. Nothing happens for a pair not held.
    void RemoveCard(int cardID, CardRarity cardRarity);
    // `quantity` copies of an entry of this collection; removing more than are held removes the
    // entry. Nothing happens for no entry, an entry not in the collection or a count below 1.
    void RemoveCard(const CardQuantity* cardQuantity, int quantity);
    // Copies held, 0 when the pair is not collected.
    int GetCardCount(int cardID, CardRarity cardRarity) const;
    // Distinct card-and-rarity entries, special ones included.
    int CardsCollected() const { return static_cast<int>(unlockedCardList_->size()); }

    // The album shows the list from its last entry to its first, so each sort leaves what should
    // be seen first at the end.
    // Lowest ID first, and within one card the lowest rarity first.
    void SortByID();
    // Highest rarity first.
    void SortByRarity();
    // Largest count first.
    void SortByQuantity();
    // Most valuable first.
    void SortByValue();

    // Gives every entry saved without a value (exactly 0) its card value; other values are kept.
    void SetCardValue();

    static std::string_view GetNameFromCardRarity(CardRarity cardRarity);
    static float GetMultplierFromCardRarity(CardRarity cardRarity);

    const CardList& UnlockedCardList() const { return unlockedCardList_; }

protected:
    void Awake() override;
    void Start() override;

private:
    CardQuantity* Find(int cardID, CardRarity cardRarity) const;
    void Erase(const CardQuantity* entry);

    CardList unlockedCardList_ = MakeSharedList<std::shared_ptr<CardQuantity>>();
};

} // namespace qm
