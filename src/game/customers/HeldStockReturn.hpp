#pragma once

#include "game/customers/TakenItem.hpp"
#include "game/store/BoxData.hpp"
#include "game/store/DisplayProductQuantity.hpp"

#include <map>
#include <memory>
#include <vector>

namespace qm {

struct ProgressionContainer;

// Stock that customers carry and have not paid for lives in no saved record: the slot it came
// from has let it go. Around a save, this writes each such item back into the saved records (the
// place it came from; else a free place of another slot of that product; else a box at the
// delivery point), and afterwards puts the records back as they were, so the save holds all the
// store owns while play goes on untouched.
class HeldStockReturn {
public:
    // A box saved below the world comes back at the delivery point (for a scene without one).
    static constexpr float kBelowTheWorld = -100.0f;

    // Writes the items in; returns how many found no place (bundle boxes never go in a box).
    int WriteBack(const std::vector<TakenItem>& items, ProgressionContainer& progression);
    // The records as they were before WriteBack.
    void Undo(ProgressionContainer& progression);

private:
    bool ToOrigin(const TakenItem& item, const ProgressionContainer& progression);
    bool ToSameProduct(const TakenItem& item, const ProgressionContainer& progression);
    bool ToBox(const TakenItem& item, ProgressionContainer& progression);
    // Occupies a free place of the record (the given one when free); false when there is none.
    bool Occupy(const std::shared_ptr<DisplayProductQuantity>& record, int place, const TakenItem& item);

    std::map<std::shared_ptr<DisplayProductQuantity>, DisplayProductQuantity> before_;
    std::vector<std::shared_ptr<BoxData>> added_;
};

} // namespace qm
