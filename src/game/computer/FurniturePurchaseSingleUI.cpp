/*
 * Fills the common purchase row with one piece of furniture and turns the chosen amount into a
 * cart line. The row keeps a reference to the furniture data, which must outlive it.
 */
#include "game/computer/FurniturePurchaseSingleUI.hpp"

#include "game/store/CartProductQuantity.hpp"
#include "game/store/FurnitureSO.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

FurniturePurchaseSingleUI::FurniturePurchaseSingleUI(std::string name, Scene& scene,
                                                     const FurnitureSO& furniture)
    : PurchaseRowUI(std::move(name), scene), furniture_(furniture) {
    SetUnitPrice(furniture.basePrice);
    NameText().SetText(furniture.furnitureName);
    TypeText().SetText(furniture.typeName);
    Picture().SetSprite(furniture.productIcon);
    // The icon is tinted with the furniture's own colour, at full opacity.
    Picture().SetColor(glm::vec4(furniture.color, 1.0f));
}

// Reads the amount at the time of the call, so a line taken earlier does not follow later changes.
CartProductQuantity FurniturePurchaseSingleUI::CartLine() const {
    // Furniture comes flat-packed: its lines always carry the one box size.
    return {furniture_.ID, Amount(), CartProduct::FURNITURE, BoxSize::_20x20x10};
}

} // namespace qm
