/*
 * Turns a pack's type and element into drawn cards. Open builds a pool for the pack, then for each
 * slot rolls a rarity, picks a card, values it and adds it to the collection, keeping a running
 * total. The finished pack is raised as a signal and also returned. All picks share the scene's
 * one generator, so changing the order or number of rolls changes what a seeded run draws.
 */
#include "game/cards/PackDraw.hpp"

#include "game/cards/CardDropUtility.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardValue.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"

namespace qm {

PackDraw::PackDraw(Scene& scene, const IDManager& ids, CardManager& cards)
    : scene_(scene), ids_(ids), cards_(cards) {}

std::vector<const CardSO*> PackDraw::RegularPool(CardPackType cardPackType, CardElement cardElement) const {
    std::vector<const CardSO*> pool;
    if (cardPackType == CardPackType::Basic) {
        // An element without a list leaves the pool empty, and regular picks then find nothing.
        if (const auto* ofElement = ids_.GetCardListFromElement(cardElement)) {
            pool = *ofElement;
        }
        return pool;
    }
    for (const CardSO& card : ids_.GetCardList()) {
        pool.push_back(&card);
    }
    return pool;
}

const CardSO* PackDraw::PickSpecial(CardRarity rarity) {
    const auto& list = rarity == CardRarity::Ghost ? ids_.GetGhostCardList() : ids_.GetPrimordialCardList();
    if (list.empty()) {
        return nullptr;
    }
    // The upper bound must stay exclusive: a list of 3 gives index 0, 1 or 2.
    return &list[static_cast<std::size_t>(scene_.Rand().Range(0, static_cast<int>(list.size())))];
}

const CardSO* PackDraw::PickRegular(std::vector<const CardSO*>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    const auto at = pool.begin() + scene_.Rand().Range(0, static_cast<int>(pool.size()));
    const CardSO* card = *at;
    // Taken out of this pack's pool, so later slots cannot draw it again; the catalogue keeps its
    // card.
    pool.erase(at);
    return card;
}

PackOpened PackDraw::Open(CardPackType cardPackType, CardElement cardElement) {
    PackOpened pack{cardPackType, cardElement, {}, 0.0f};
    std::vector<const CardSO*> pool = RegularPool(cardPackType, cardElement);
    Random& random = scene_.Rand();
    for (int slot = 0; slot < MaxCardRevealCount; ++slot) {
        CardRarity rarity = CardDropUtility::GenerateCardRarity(cardPackType, random);
        const bool special = rarity == CardRarity::Ghost || rarity == CardRarity::Primordial;
        const CardSO* card = special ? PickSpecial(rarity) : nullptr;
        if (special && card == nullptr) {
            // No special cards to give: the slot gets a regular card instead of nothing.
            rarity = CardDropUtility::GenerateCardRarity(CardPackType::Basic, random);
        }
        if (card == nullptr) {
            card = PickRegular(pool);
        }
        if (card == nullptr) {
            break; // the pool is spent; the pack holds what there was
        }
        const float value = CardValue(*card, rarity);
        const bool isNew = cards_.AddCard(card->ID, rarity);
        // Rounded after each addition, so the total stays in cents like the values it sums.
        pack.totalValue = round2(pack.totalValue + value);
        pack.cards.push_back({card->ID, rarity, value, isNew});
    }
    scene_.Signals().Raise(pack);
    return pack;
}

} // namespace qm
