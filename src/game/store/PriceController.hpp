#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/ProductPrice.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>

namespace qm {

struct ProductSO;

// The store's price book: the shelf prices the player set, one per product and, for cards, per
// rarity. The list is the save container's own object, so each change is saved with it.
class PriceController : public Component, public SceneInstance<PriceController> {
public:
    // The first entry for that product and rarity; nullptr when the player has set none.
    const ProductPrice* GetPriceSetByPlayer(int productID, CardRarity cardRarity) const;
    const SharedList<std::shared_ptr<ProductPrice>>& PriceList() const { return priceList_; }

    // What a shelf asks for the product: the player's price, or the product's minPrice while the
    // player has set none (or the scene keeps no price book). Customers judge by it and the
    // counter charges it, so both always agree.
    static float ShelfPrice(const ProductSO& product, CardRarity cardRarity = CardRarity::Basic);

    // Writes the player's price into the product's entry, making the entry on first use; an
    // entry, once made, is never removed.
    void SetPriceByPlayer(int productID, CardRarity cardRarity, float price);

protected:
    void Awake() override;

private:
    SharedList<std::shared_ptr<ProductPrice>> priceList_ = MakeSharedList<std::shared_ptr<ProductPrice>>();
};

} // namespace qm
