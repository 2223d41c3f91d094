#include "game/computer/BoxPurchaseSingleUI.hpp"

#include "game/store/CartProductQuantity.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec4 kKraft{0.72f, 0.55f, 0.36f, 1.0f};
} // namespace

BoxPurchaseSingleUI::BoxPurchaseSingleUI(std::string name, Scene& scene, BoxSize boxSize)
    : PurchaseRowUI(std::move(name), scene), boxSize_(boxSize) {
    SetUnitPrice(kUnitPrice);
    NameText().SetText(FormatText("Zmazon {0}", {ToString(boxSize)}));
    TypeText().SetText("Empty box");
    Picture().SetColor(kKraft);
}

CartProductQuantity BoxPurchaseSingleUI::CartLine() const {
    // A box line names its size twice: as the "product" and as the packaging.
    return {static_cast<int>(boxSize_), Amount(), CartProduct::BOX, boxSize_};
}

} // namespace qm
