#pragma once

namespace qm {

// The sixteen sound cues, in the order of the sound bank.
enum class AudioName {
    ButtonClick = 0,
    Interact = 1,
    PlaceObject = 2,
    PlaceProduct = 3,
    Pop = 4,
    Purchase = 5,
    Error = 6,
    Cash = 7,
    Coin = 8,
    CheckoutBell = 9,
    ScanProduct = 10,
    TakeMoney = 11,
    GiveMoney = 12,
    Objective = 13,
    PageTurn = 14,
    FoilCard = 15,
};
inline constexpr int kAudioNameCount = 16;

} // namespace qm
