#pragma once

namespace qm {

// Which interaction unit handles an object. Table is declared but reported by nothing: play
// tables are furniture.
enum class InteractionType {
    Box = 0,
    Furniture = 1,
    Checkout = 2,
    Computer = 3,
    StoreStatusSign = 4,
    Radio = 5,
    Newspaper = 6,
    Product = 7,
    Table = 8,
    StoreNameSign = 9,
    Cashier = 10,
    Restocker = 11,
    Standee = 12,
    Album = 13,
    Workbench = 14,
};
inline constexpr int kInteractionTypeCount = 15;

// The gesture an object answers to. Interact is only called with Tap or Hold.
enum class InteractType { Tap = 0, Hold = 1, Both = 2 };

} // namespace qm
