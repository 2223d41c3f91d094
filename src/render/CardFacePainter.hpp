#pragma once

#include "render/FaceName.hpp"
#include "render/PaintedImage.hpp"

namespace qm {

class ShapeRaster;

// Paints a card's face: the rarity's frame (plain, a first edition stamp, silver, gold, EX,
// art over the whole face, the foils, primordial, ghost), the element's colour and badge, the
// art window with the card's own emblem, and light plates where the name, the description and
// the attack and health are written. The alpha channel marks where foil shimmers.
class CardFacePainter {
public:
    // Millimetres of the face, and texels: legible when a card is a fifth of a 1280 window wide.
    static constexpr float kWidthMm = 63.0f;
    static constexpr float kHeightMm = 88.0f;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 448;

    static PaintedImage Paint(const CardFaceName& face);
    // The back every card shares.
    static PaintedImage PaintBack();

private:
    static void PaintFrame(ShapeRaster& raster, const CardFaceName& face, float foil);
    static void PaintPlates(ShapeRaster& raster, const CardFaceName& face, bool fullArt);
    static void PaintMarks(ShapeRaster& raster, const CardFaceName& face);
};

} // namespace qm
