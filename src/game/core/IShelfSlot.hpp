#pragma once

#include "game/core/IItemSource.hpp"

namespace qm {

class GameObject;

// A display slot as the player's dispatcher sees it, looked at on the piece of furniture it
// belongs to: it lights up for pricing, opens the price screen, and gives its front item to the
// take button.
class IShelfSlot : public IItemSource {
public:
    virtual GameObject& SlotObject() const = 0;
    virtual bool IsEmpty() const = 0;
    // On a personal display: shown, never sold, so it has no price.
    virtual bool PersonalDisplay() const = 0;
    virtual void StartPriceInteraction() const = 0;
    // Lights go off, except on the item aimed at (one of the slot's own, in the hand).
    virtual void StopPriceInteraction(const IInteractable* aimedAt) const = 0;
    // The price screen opens for the slot's product; false when it did not.
    virtual bool OpenPriceScreen() = 0;
};

} // namespace qm
