#pragma once

namespace qm {

// A second role carried by a piece of furniture (a display, a storage rack), told by the piece
// when it comes into or goes out of service, is highlighted, or is thrown away. Components on
// the piece's own object that implement this are found when the piece needs them.
class IFurniturePart {
public:
    virtual ~IFurniturePart() = default;

    // Available exactly while the piece is placed (not loose).
    virtual void FurnitureAvailabilityChanged(bool /*available*/) {}
    virtual void FurnitureHighlightChanged(bool /*highlighted*/) {}
    // The piece is leaving the world: clear whatever it holds.
    virtual void FurnitureDiscarded() {}
};

} // namespace qm
