/*
 * Shortcuts for ordering tests: access to the saved progression, builders for the kinds of cart
 * line, and a count of toasts whose message matches a text exactly.
 */
#pragma once

#include "game/ordering/ComputerStoreController.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/store/SaveController.hpp"
#include "support/TestScene.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace qm::test {

inline ProgressionContainer& Progression() {
    return SaveController::Instance()->Progression;
}

inline CartProductQuantity ProductLine(int productID, int quantity, BoxSize boxSize) {
    return {productID, quantity, CartProduct::PRODUCT, boxSize};
}

// An empty box has no product ID, so the numeric value of its size serves as the ID. The size
// comes before the quantity here, unlike in ProductLine.
inline CartProductQuantity EmptyBoxLine(BoxSize boxSize, int quantity) {
    return {static_cast<int>(boxSize), quantity, CartProduct::BOX, boxSize};
}

inline CartProductQuantity FurnitureLine(int furnitureID, int quantity) {
    return {furnitureID, quantity, CartProduct::FURNITURE, BoxSize::_20x20x10};
}

inline int CountToasts(const TestScene& game, const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(game.Toasts(), [&](const auto& toast) { return toast.message == text; }));
}

} // namespace qm::test
