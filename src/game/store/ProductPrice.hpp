#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"

namespace qm {

// One price set by the player: per product and, for cards, per rarity (Basic otherwise).
struct ProductPrice {
    int productID = -1;
    float price = 0.0f; // dollars
    CardRarity rarity = CardRarity::Basic;

    ProductPrice() = default;
    ProductPrice(int productID_, float price_, CardRarity rarity_)
        : productID(productID_), price(price_), rarity(rarity_) {}

    static constexpr auto SaveFields() {
        return std::tuple{Field("productID", &ProductPrice::productID), Field("price", &ProductPrice::price),
                          Field("rarity", &ProductPrice::rarity)};
    }
};

} // namespace qm
