#pragma once

#include "game/core/IItemSource.hpp"

namespace qm {

// A box as the player's dispatcher sees it: a gift is claimed by watching an ad first, one kept
// on a rack is aimed at through the rack around it, and an open one gives its front item to the
// take button.
class IPackedBox : public IItemSource {
public:
    virtual bool IsGift() const = 0;
    // Kept in one of a rack's slots.
    virtual bool InRackSlot() const = 0;
};

} // namespace qm
