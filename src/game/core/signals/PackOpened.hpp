#pragma once

#include <vector>

namespace qm {

// The catalog's enumerations, declared here by name only: a signal carries their values.
enum class CardPackType;
enum class CardElement;
enum class CardRarity;

// A card pack was opened: its five cards are in the collection already. Raised once per pack,
// after the collection has changed.
struct PackOpened {
    struct DrawnCard {
        int cardID = -1;
        CardRarity rarity{};
        float value = 0.0f; // dollars
        bool isNew = false; // no copy of this card in this rarity was held before
    };

    CardPackType packType{};
    CardElement element{}; // only Basic packs draw by it
    std::vector<DrawnCard> cards;
    float totalValue = 0.0f; // the running sum of the card values, rounded after each card
};

} // namespace qm
