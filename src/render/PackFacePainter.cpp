/*
 * Paints one wrapper in layers on a raster measured in millimetres, where each later layer covers
 * the earlier ones. A grey sheen fills the whole area first, then come the emblem's ring, fill and
 * symbol, and last the row of cards. The printed shapes are distance functions, negative inside,
 * so they can be joined, cut and grown by arithmetic. The pack type picks the emblem's colours and
 * symbol, and the element decides for ordinary packs.
 */
#include "render/PackFacePainter.hpp"

#include "render/ElementLook.hpp"
#include "render/ShapeRaster.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qm {

namespace pack_face {

// Compared directly with the pack's packType, so the numbers must agree with whatever fills that
// field.
enum Type { Basic = 0, Primordial = 1, Ghost = 2, Ultimate = 3 };

struct Emblem {
    glm::vec3 ring;
    glm::vec3 fill;
    glm::vec3 symbol;
};

Emblem EmblemOf(const PackFaceName& pack) {
    switch (pack.packType) {
    case Primordial:
        return {{0.55f, 0.3f, 0.05f}, {1.0f, 0.93f, 0.75f}, {0.95f, 0.55f, 0.08f}};
    case Ghost:
        return {{0.45f, 0.4f, 0.75f}, {0.96f, 0.96f, 1.0f}, {0.62f, 0.58f, 0.92f}};
    case Ultimate:
        return {{0.55f, 0.05f, 0.18f}, {1.0f, 0.95f, 0.82f}, {0.9f, 0.68f, 0.2f}};
    // Basic and any unknown type land here and take the element's own colours on white.
    default: {
        const ElementLook& look = ElementLook::Of(pack.element);
        return {look.dark, glm::vec3(1.0f), look.main};
    }
    }
}

// Distance to the emblem in its own units, roughly -1 to 1 each way. The smallest of several
// distances joins shapes; the largest of one and another's negative cuts the second out of the
// first.
float Symbol(const PackFaceName& pack, glm::vec2 p) {
    switch (pack.packType) {
    case Primordial: // a sun
        // The hole of 0.55 is wider than the disc of 0.45, which leaves a clear gap of 0.1 between
        // the disc and the rays.
        return std::min(Sdf::Circle(p, {0.0f, 0.0f}, 0.45f),
                        std::max(Sdf::Star(p, {0.0f, 0.0f}, 12, 0.95f, 0.55f, 0.0f),
                                 -Sdf::Circle(p, {0.0f, 0.0f}, 0.55f)));
    case Ghost: // a wisp: a round head and a tapering tail
        return std::min(Sdf::Circle(p, {0.15f, 0.3f}, 0.48f),
                        Sdf::Triangle(p, {-0.25f, 0.45f}, {0.55f, 0.05f}, {-0.75f, -0.9f}));
    case Ultimate: // a crown
        return std::min({Sdf::Box(p, {0.0f, -0.45f}, {0.75f, 0.2f}),
                         Sdf::Triangle(p, {-0.75f, -0.3f}, {-0.25f, -0.3f}, {-0.7f, 0.7f}),
                         Sdf::Triangle(p, {-0.3f, -0.3f}, {0.3f, -0.3f}, {0.0f, 0.85f}),
                         Sdf::Triangle(p, {0.25f, -0.3f}, {0.75f, -0.3f}, {0.7f, 0.7f})});
    default:
        return ElementLook::Symbol(pack.element, p);
    }
}

} // namespace pack_face

PaintedImage PackFacePainter::Paint(const PackFaceName& pack) {
    using namespace pack_face;
    // Both axes come to 3.2 pixels per millimetre (224 / 70 and 368 / 115), so circles stay round;
    // change the sizes together.
    ShapeRaster raster(kWidth, kHeight, {kWidthMm, kHeightMm});
    const ShapeRaster::Area all{{0.0f, 0.0f}, {kWidthMm, kHeightMm}};
    // The wrapper in the pack's colour: a sheen across the body, a darker printed band
    // slanting over it, crimped foil at both ends.
    raster.Fill(
        all,
        [](glm::vec2 p) {
            // Runs 0 to 1 from the bottom left, so each crimped end is 0.08 of 115 mm, about 9 mm.
            const glm::vec2 uv = p / glm::vec2(kWidthMm, kHeightMm);
            if (uv.y < 0.08f || uv.y > 0.92f) {
                return glm::vec3(0.8f + 0.2f * std::fabs(std::sin(uv.x * 60.0f)));
            }
            // Brightest on the diagonal where x + y is 1, and down to 0.82 from half a unit off
            // it. At (0.5, 0.75) the sum is 1.25, which gives 0.91.
            const float sheen =
                0.82f + 0.18f * std::clamp(1.0f - std::fabs(uv.x + uv.y - 1.0f) * 2.0f, 0.0f, 1.0f);
            // The band's middle climbs from 0.3 at the left edge to 0.55 at the right.
            const float band = std::fabs(uv.y - 0.3f - 0.25f * uv.x) < 0.05f ? 0.72f : 1.0f;
            return glm::vec3(sheen * band);
        },
        1.0f);
    const Emblem emblem = EmblemOf(pack);
    const glm::vec2 centre(kWidthMm * 0.5f, kHeightMm * 0.58f);
    const float radius = 24.0f;
    const ShapeRaster::Area around{centre - glm::vec2(radius + 1.0f), centre + glm::vec2(radius + 1.0f)};
    raster.Paint(
        around, [=](glm::vec2 p) { return Sdf::Circle(p, centre, radius); }, emblem.ring, 1.0f, 0.0f);
    // 2.2 mm smaller than the disc beneath, which leaves that much of the ring showing.
    raster.Paint(
        around, [=](glm::vec2 p) { return Sdf::Circle(p, centre, radius - 2.2f); }, emblem.fill, 1.0f, 0.0f);
    // Dividing the point by this shrinks it to the symbol's units; multiplying the result by it
    // turns the distance back into millimetres.
    const float scale = radius * 0.68f;
    raster.Paint(
        around, [=, &pack](glm::vec2 p) { return Symbol(pack, (p - centre) / scale) * scale; }, emblem.symbol,
        1.0f, 0.0f);
    // Five cards inside, shown as a fan of little white cards near the bottom.
    for (int i = 0; i < 5; ++i) {
        // Angles run from -0.44 to 0.44 radians and centres from x = 22 to 48 mm, with the outer
        // cards about 0.2 mm lower than the middle one.
        const float a = (static_cast<float>(i) - 2.0f) * 0.22f;
        const glm::vec2 c(kWidthMm * 0.5f + (static_cast<float>(i) - 2.0f) * 6.5f,
                          22.0f + std::cos(a) * 2.0f);
        const glm::vec2 axis(std::cos(a), std::sin(a));
        // Turns the point into the card's own axes, so a plain upright box serves for a tilted
        // card.
        auto card = [=](glm::vec2 p) {
            const glm::vec2 d = p - c;
            return Sdf::Box(glm::vec2(glm::dot(d, axis), glm::dot(d, glm::vec2(-axis.y, axis.x))),
                            {0.0f, 0.0f}, {3.6f, 5.2f}, 0.8f);
        };
        // Taking 0.5 off the distance grows the card by half a millimetre; painted first, it
        // remains as a rim.
        raster.Paint(
            {c - glm::vec2(7.0f), c + glm::vec2(7.0f)}, [=](glm::vec2 p) { return card(p) - 0.5f; },
            emblem.ring, 1.0f, 0.0f);
        raster.Paint({c - glm::vec2(7.0f), c + glm::vec2(7.0f)}, card, glm::vec3(0.98f, 0.97f, 0.94f), 1.0f,
                     0.0f);
    }
    return raster.Finish();
}

} // namespace qm
