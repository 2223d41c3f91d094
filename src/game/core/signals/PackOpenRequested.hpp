#pragma once

namespace qm {

class GameObject;
enum class CardElement;
enum class CardPackType;

// The player opens the card pack in their hand: the hand has let go of it, and the reveal takes
// the pack object, draws its cards and shows them.
struct PackOpenRequested {
    GameObject* pack = nullptr;
    CardElement element{};
    CardPackType packType{};
};

} // namespace qm
