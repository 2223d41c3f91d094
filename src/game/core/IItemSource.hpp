#pragma once

namespace qm {

class IInteractable;

// Something the take button draws one item from into the player's hand: a display slot, an
// open box.
class IItemSource {
public:
    virtual ~IItemSource() = default;

    // Its front item is there and may be picked up now.
    virtual bool CanTakeItem() const = 0;
    // The front item, out of the source but still where it stood; null when there is none.
    virtual IInteractable* TakeItem() = 0;
};

} // namespace qm
