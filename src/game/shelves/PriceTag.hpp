#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class MeshRenderer;
class WorldText;
struct ProductPrice;
struct ProductSO;

// The label at the front of a display slot: the product's picture, the player's price and how
// many items stand on the slot, or a blank tag while the slot has no product.
class PriceTag : public Component {
public:
    static constexpr const char* kNoPriceText = "$--.--";
    static constexpr glm::vec4 kNoPriceColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kPriceColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kCardColor{0.97f, 0.96f, 0.92f, 1.0f};

    // What the tag is drawn with; the icon (the product's colour) is optional.
    struct Parts {
        WorldText* priceText = nullptr;
        WorldText* countText = nullptr;
        WorldText* emptyText = nullptr;
        MeshRenderer* icon = nullptr;
    };

    explicit PriceTag(const Parts& parts);

    // The price the player set for the product at that rarity; nullptr when none is set.
    static const ProductPrice* GetPriceSetByPlayer(int productID, CardRarity rarity);

    void SetProductCount(int count);
    void SetProductPrice(const ProductPrice* productPrice, const ProductSO& productSO);
    void ShowProductInfo();
    void HideProductInfo();

    const std::string& ProductIcon() const { return productIcon_; }
    bool ProductInfoShown() const { return productInfoShown_; }
    const WorldText& PriceText() const { return priceText_; }
    const WorldText& CountText() const { return countText_; }
    const MeshRenderer* Icon() const { return icon_; }

private:
    WorldText& priceText_;
    WorldText& countText_;
    WorldText& emptyText_;
    MeshRenderer* icon_;
    std::string productIcon_;
    bool productInfoShown_ = false;
};

} // namespace qm
