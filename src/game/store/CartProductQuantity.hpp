#pragma once

#include "game/store/CatalogEnums.hpp"
#include "game/store/SaveFields.hpp"

namespace qm {

// One order line, shared by the cart and the delivery queue. productID is a product ID for
// PRODUCT lines, a furniture ID for FURNITURE lines and the BoxSize value for BOX lines.
struct CartProductQuantity {
    int productID = -1;
    int quantity = 0;
    CartProduct productType = CartProduct::PRODUCT;
    BoxSize boxSize = BoxSize::_15x15x15;
    // The delivery has begun and been announced: a line finished after a reload is not told again.
    bool deliveryStarted = false;

    CartProductQuantity() = default;
    CartProductQuantity(int productID_, int quantity_, CartProduct productType_, BoxSize boxSize_)
        : productID(productID_), quantity(quantity_), productType(productType_), boxSize(boxSize_) {}

    static constexpr auto SaveFields() {
        return std::tuple{Field("productID", &CartProductQuantity::productID),
                          Field("quantity", &CartProductQuantity::quantity),
                          Field("productType", &CartProductQuantity::productType),
                          Field("boxSize", &CartProductQuantity::boxSize),
                          Field("deliveryStarted", &CartProductQuantity::deliveryStarted)};
    }
};

} // namespace qm
