#pragma once

#include "game/core/signals/PackOpened.hpp"
#include "game/store/CatalogEnums.hpp"
#include "game/store/CatalogLoader.hpp"

#include <vector>

namespace qm {

class CardManager;
class IDManager;
class Scene;
struct CardSO;

// Opens one card pack: draws its cards, puts each into the collection before it is shown, and
// tells the scene (PackOpened). Regular cards come from a copy of the pack's pool without being
// put back, so the regular cards of one pack all differ; primordial and ghost cards are picked
// from their whole lists every time and may come twice. Every draw uses the scene's simulation
// generator, so a seeded run opens the same packs.
class PackDraw {
public:
    static constexpr int MaxCardRevealCount = CatalogLoader::kPackCardCount;

    PackDraw(Scene& scene, const IDManager& ids, CardManager& cards);

    // The drawn cards in order with the pack's total. A pool shorter than the loader allows
    // (content the loader never saw) gives the cards it holds and no more.
    PackOpened Open(CardPackType cardPackType, CardElement cardElement);

private:
    std::vector<const CardSO*> RegularPool(CardPackType cardPackType, CardElement cardElement) const;
    const CardSO* PickSpecial(CardRarity rarity);
    const CardSO* PickRegular(std::vector<const CardSO*>& pool);

    Scene& scene_;
    const IDManager& ids_;
    CardManager& cards_;
};

} // namespace qm
