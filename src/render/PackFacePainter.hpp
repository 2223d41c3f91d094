#pragma once

#include "render/FaceName.hpp"
#include "render/PaintedImage.hpp"

namespace qm {

// Paints a card pack's wrapper: crimped foil ends and a sheen in the pack's own colour (the
// colour channels multiply it where alpha is 1), and printed in full colour (alpha 0, over the
// white accent) a disc with the element's symbol, or the special packs' own emblem, and a row
// of five little cards. Packs of different elements differ on the shelf at a glance.
class PackFacePainter {
public:
    static constexpr float kWidthMm = 70.0f;
    static constexpr float kHeightMm = 115.0f;
    static constexpr int kWidth = 224;
    static constexpr int kHeight = 368;

    static PaintedImage Paint(const PackFaceName& pack);
};

} // namespace qm
