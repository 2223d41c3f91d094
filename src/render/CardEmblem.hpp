#pragma once

#include "render/ShapeRaster.hpp"

namespace qm {

// The art in a card's window: a small picture made from the card's ID (its shapes, counts,
// turns and hues), in its element's colours, with the element's symbol at its heart. Two
// cards of one element differ; the same card always looks the same.
class CardEmblem {
public:
    // pale: washed out towards a ghostly white.
    static void Paint(ShapeRaster& raster, ShapeRaster::Area area, int cardID, int element, bool pale,
                      float mask);
};

} // namespace qm
