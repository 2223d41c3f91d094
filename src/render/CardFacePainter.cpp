/*
 * Draws a card's two sides as layers of signed-distance shapes, in millimetres with the origin at
 * the bottom left and y pointing up. A face is built from the back forwards: frame and panel, then
 * the emblem, then the text plates, then the rarity's mark, each laid over what is already there,
 * so the order of the calls decides what stays visible. The raster is the only thing the steps
 * share, and each picture gets a new one. The rarity number is first folded into a family, which
 * lets a foil reuse the colours and marks of its regular card.
 */
#include "render/CardFacePainter.hpp"

#include "render/CardEmblem.hpp"
#include "render/ElementLook.hpp"
#include "render/ShapeRaster.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qm {

namespace card_face {

// The rarities by their place in the table: the regular six, their foils, then the specials.
enum Family { Plain = 0, First = 1, Silver = 2, Gold = 3, Ex = 4, FullArt = 5 };
// Foils repeat the regular order six places later, so taking this away from a foil's number gives
// its family: 8 becomes 2, Silver. Adding a regular rarity would shift all four of these numbers.
constexpr int kFirstFoil = 6;
constexpr int kFullArtFoil = 11;
constexpr int kPrimordial = 12;
constexpr int kGhost = 13;

constexpr glm::vec2 kMiddle{CardFacePainter::kWidthMm * 0.5f, CardFacePainter::kHeightMm * 0.5f};
constexpr glm::vec3 kCream{0.97f, 0.95f, 0.9f};
constexpr glm::vec3 kInk{0.16f, 0.14f, 0.13f};

// Bounds for painting a shape, with half a millimetre to spare on each side, about two and a half
// texels at 320 texels to 63 mm. A caller that widens its shape must widen the half size passed
// here by as much, as the plates do with 0.35, or the margin is used up.
ShapeRaster::Area Around(glm::vec2 centre, glm::vec2 half) {
    return {centre - half - glm::vec2(0.5f), centre + half + glm::vec2(0.5f)};
}

// Rarities 0 to 5 stand for themselves, 6 to 11 drop by six, and the two specials count as
// FullArt. So 10 gives 4, Ex, while 12 and 13 both give 5; code that must tell the specials apart
// has to look at the rarity itself.
int FamilyOf(int rarity) {
    return rarity < kFirstFoil ? rarity : (rarity <= kFullArtFoil ? rarity - kFirstFoil : FullArt);
}

bool IsFullArt(int rarity) {
    return FamilyOf(rarity) == FullArt || rarity >= kPrimordial;
}

// Brushed metal: bands across the frame, brighter and darker.
glm::vec3 Metal(glm::vec3 base, glm::vec2 p) {
    // The band runs from 0 to 1, so the base is scaled by 0.78 to 1.18. Gold's red of 0.86 would
    // reach about 1.01 at the brightest, hence the clamp. As x counts for less than y, the bands
    // lie aslant.
    const float band = 0.5f + 0.5f * std::sin((p.x * 0.8f + p.y) * 0.22f);
    return glm::clamp(base * (0.78f + 0.4f * band), 0.0f, 1.0f);
}

// The frame's colour at one point of the card. Primordial and ghost are tested before the switch
// because their family is FullArt, which would give them the element's colours. The plates' rims
// and the art window's border also take a single sample from here, so a change of shade carries
// over to them.
glm::vec3 FrameShade(const CardFaceName& face, glm::vec2 p) {
    const ElementLook& look = ElementLook::Of(face.element);
    const float up = p.y / CardFacePainter::kHeightMm;
    if (face.rarity == kPrimordial) {
        return glm::vec3(0.12f, 0.08f, 0.05f) + glm::vec3(0.1f, 0.05f, 0.0f) * up;
    }
    if (face.rarity == kGhost) {
        return glm::vec3(0.82f, 0.83f, 0.93f);
    }
    switch (FamilyOf(face.rarity)) {
    case Silver:
        return Metal({0.78f, 0.8f, 0.84f}, p);
    case Gold:
        return Metal({0.86f, 0.67f, 0.24f}, p);
    case Ex:
        return glm::vec3(0.1f, 0.09f, 0.12f);
    default:
        // At the bottom edge the mix is 0.55 and at the top 1.0, so the frame rises from a
        // darkened tone to the element's pure main colour.
        return glm::mix(look.dark, look.main, 0.55f + 0.45f * up);
    }
}

// The line just inside the frame: a rarity's second colour.
glm::vec3 TrimColor(const CardFaceName& face) {
    if (face.rarity == kPrimordial) {
        return {1.0f, 0.62f, 0.12f};
    }
    if (face.rarity == kGhost) {
        return {0.62f, 0.58f, 0.9f};
    }
    switch (FamilyOf(face.rarity)) {
    case Silver:
        return {0.95f, 0.96f, 1.0f};
    case Gold:
        return {1.0f, 0.9f, 0.55f};
    case Ex:
        return {0.86f, 0.1f, 0.16f};
    default:
        return ElementLook::Of(face.element).light;
    }
}

// Distance to a letter made of straight strokes, joined by taking the smallest distance. The point
// at is the lower left corner, h and w are the height and width, and the strokes thicken with h.
// Strokes run along the edges of that box, so their thickness reaches a little outside it. Any
// character other than E or X comes out as a 1.
float Letter(char c, glm::vec2 p, glm::vec2 at, float h, float w) {
    const float s = h * 0.11f;
    const glm::vec2 bl = at;
    const glm::vec2 tl = at + glm::vec2(0.0f, h);
    const glm::vec2 br = at + glm::vec2(w, 0.0f);
    const glm::vec2 tr = at + glm::vec2(w, h);
    switch (c) {
    case 'E':
        return std::min({Sdf::Segment(p, bl, tl, s), Sdf::Segment(p, tl, tr, s),
                         Sdf::Segment(p, bl + glm::vec2(0, h * 0.5f), bl + glm::vec2(w * 0.8f, h * 0.5f), s),
                         Sdf::Segment(p, bl, br, s)});
    case 'X':
        return std::min(Sdf::Segment(p, bl, tr, s), Sdf::Segment(p, tl, br, s));
    default: // '1'
        return std::min({Sdf::Segment(p, at + glm::vec2(w * 0.5f, 0.0f), at + glm::vec2(w * 0.5f, h), s),
                         Sdf::Segment(p, at + glm::vec2(w * 0.5f, h), at + glm::vec2(w * 0.1f, h * 0.7f), s),
                         Sdf::Segment(p, bl + glm::vec2(w * 0.1f, 0.0f), br - glm::vec2(w * 0.1f, 0.0f), s)});
    }
}

} // namespace card_face

void CardFacePainter::PaintFrame(ShapeRaster& raster, const CardFaceName& face, float foil) {
    using namespace card_face;
    const ShapeRaster::Area all{{0.0f, 0.0f}, {kWidthMm, kHeightMm}};
    raster.Fill(
        all, [&face](glm::vec2 p) { return FrameShade(face, p); }, foil);
    // The panel inside the frame, in the element's pale colour; a full art card's art covers it.
    const glm::vec2 half(kWidthMm * 0.5f - 3.0f, kHeightMm * 0.5f - 3.0f);
    const glm::vec3 trim = TrimColor(face);
    // The trim is a full box, 0.6 mm larger on each side than the panel painted over it next, so
    // only a thin line of it remains. Swapping the two would bury the panel.
    raster.Paint(
        Around(kMiddle, half + 0.6f), [=](glm::vec2 p) { return Sdf::Box(p, kMiddle, half + 0.6f, 2.6f); },
        trim);
    const ElementLook& look = ElementLook::Of(face.element);
    const glm::vec3 panel = face.rarity == kGhost ? glm::vec3(0.9f, 0.91f, 0.97f) : look.light;
    // Shades the panel from 0.94 of its colour at the bottom to the full colour at the top. The
    // closing arguments are opacity and foil; foil stays 0 here, so on a foil card the shimmer of
    // the frame stops at the panel.
    raster.Paint(
        Around(kMiddle, half), [=](glm::vec2 p) { return Sdf::Box(p, kMiddle, half, 2.0f); },
        [=](glm::vec2 p) { return panel * (0.94f + 0.06f * p.y / kHeightMm); }, 1.0f, 0.0f);
    if (face.rarity == kPrimordial) {
        // Runes of light round the frame.
        for (int i = 0; i < 14; ++i) {
            // The first seven runes climb the left side and the other seven the right, both
            // starting at y = 6 with steps of about 10.9 mm. For i = 6 the height is about 71.1; i
            // = 7 gives t = 0.5 and begins again at 6 on the right. The x of 1.5 mm from each edge
            // is the middle of the 3 mm frame.
            const float t = static_cast<float>(i) / 14.0f;
            const glm::vec2 c = t < 0.5f ? glm::vec2(1.5f, 6.0f + t * 2.0f * 76.0f)
                                         : glm::vec2(kWidthMm - 1.5f, 6.0f + (t - 0.5f) * 2.0f * 76.0f);
            raster.Paint(
                Around(c, glm::vec2(1.0f)), [=](glm::vec2 p) { return Sdf::Star(p, c, 4, 1.0f, 0.3f, 0.0f); },
                trim);
        }
    }
}

void CardFacePainter::PaintPlates(ShapeRaster& raster, const CardFaceName& face, bool fullArt) {
    using namespace card_face;
    const ElementLook& look = ElementLook::Of(face.element);
    // One sample from the card's middle, darkened, so every rim has an even colour even where the
    // frame itself is banded or graded.
    const glm::vec3 edge = FrameShade(face, kMiddle) * 0.8f;
    // Over full art the plates let some of it through, and still carry dark text well.
    const float opacity = fullArt ? 0.8f : 1.0f;
    // Paints the rim as a full box 0.35 mm larger, then the fill on top of it. Both use the same
    // opacity, so over full art the fill lies on the rim's colour as well as on the art.
    auto plate = [&](glm::vec2 centre, glm::vec2 half, glm::vec3 fill) {
        raster.Paint(
            Around(centre, half + 0.35f),
            [=](glm::vec2 p) { return Sdf::Box(p, centre, half + 0.35f, 1.4f); }, edge, opacity, 0.0f);
        raster.Paint(
            Around(centre, half), [=](glm::vec2 p) { return Sdf::Box(p, centre, half, 1.2f); }, fill, opacity,
            0.0f);
    };
    // The name across the top, the element's badge at its right end.
    plate({31.5f, 79.6f}, {26.0f, 3.7f}, kCream);
    const glm::vec2 badge(54.0f, 79.6f);
    raster.Paint(
        Around(badge, glm::vec2(3.6f)), [=](glm::vec2 p) { return Sdf::Circle(p, badge, 3.6f); }, look.dark);
    raster.Paint(
        Around(badge, glm::vec2(3.1f)), [=](glm::vec2 p) { return Sdf::Circle(p, badge, 3.1f); }, look.main);
    // The symbol is designed for -1..1, so dividing by 2.3 makes it 2.3 mm from centre to side.
    // The distance comes back in symbol units and is multiplied by 2.3 to be millimetres again,
    // like that of the other shapes; without this the edge would be measured at the wrong scale.
    raster.Paint(
        Around(badge, glm::vec2(3.0f)),
        [=](glm::vec2 p) { return ElementLook::Symbol(face.element, (p - badge) / 2.3f) * 2.3f; },
        glm::vec3(1.0f));
    // The description, then the attack on the left and the health on the right.
    plate({31.5f, 23.0f}, {25.5f, 11.2f}, {0.96f, 0.93f, 0.84f});
    plate({14.0f, 6.6f}, {8.5f, 3.1f}, {0.99f, 0.86f, 0.82f});
    plate({49.0f, 6.6f}, {8.5f, 3.1f}, {0.84f, 0.96f, 0.84f});
    const glm::vec2 sword(7.6f, 6.6f);
    raster.Paint(Around(sword, glm::vec2(2.0f)),
                 [=](glm::vec2 p) { return Sdf::Star(p, sword, 4, 2.0f, 0.6f, 0.785f); },
                 {0.78f, 0.16f, 0.12f});
    const glm::vec2 heart(55.4f, 6.4f);
    // Two discs make the lobes and a triangle the point; the smallest of the three distances joins
    // them. The tip lies 1.7 mm below the centre and the lobes reach 1.7 mm sideways, within the
    // 2.2 given as bounds, which must grow if the heart does.
    raster.Paint(Around(heart, glm::vec2(2.2f)),
                 [=](glm::vec2 p) {
                     return std::min(
                         {Sdf::Circle(p, heart + glm::vec2(-0.75f, 0.55f), 0.95f),
                          Sdf::Circle(p, heart + glm::vec2(0.75f, 0.55f), 0.95f),
                          Sdf::Triangle(p, heart + glm::vec2(-1.65f, 0.3f), heart + glm::vec2(1.65f, 0.3f),
                                        heart + glm::vec2(0.0f, -1.7f))});
                 },
                 {0.18f, 0.6f, 0.24f});
}

// Adds the stamp or the EX letters by family, so foils 7 and 10 carry the same marks as 1 and 4.
// It has to come after the art and plates: the stamp's top, at y = 40.2, overlaps the art window's
// border, which starts at 39.8.
void CardFacePainter::PaintMarks(ShapeRaster& raster, const CardFaceName& face) {
    using namespace card_face;
    const int family = FamilyOf(face.rarity);
    if (family == First) {
        // The first edition stamp: a dark disc with a white 1, under the art's left corner.
        const glm::vec2 c(9.5f, 37.6f);
        raster.Paint(
            Around(c, glm::vec2(2.6f)), [=](glm::vec2 p) { return Sdf::Circle(p, c, 2.6f); }, kInk, 1.0f,
            0.0f);
        // Stepping back by half of the 1.6 by 2.8 letter centres it on the disc.
        raster.Paint(
            Around(c, glm::vec2(2.0f)),
            [=](glm::vec2 p) { return Letter('1', p, c - glm::vec2(0.8f, 1.4f), 2.8f, 1.6f); },
            glm::vec3(1.0f));
    } else if (family == Ex && face.rarity < kPrimordial) {
        // EX in red with a white rim, under the art's right corner.
        const glm::vec2 at(46.0f, 35.8f);
        auto ex = [=](glm::vec2 p) {
            return std::min(Letter('E', p, at, 3.6f, 2.6f),
                            Letter('X', p, at + glm::vec2(4.0f, 0.0f), 3.6f, 3.0f));
        };
        const ShapeRaster::Area box{at - glm::vec2(1.5f), at + glm::vec2(9.0f, 5.5f)};
        // Taking 0.45 from the distance swells the letters by 0.45 mm all round. This white copy
        // goes down first and the red letters cover its middle, leaving the rim. The box leaves
        // 1.5 mm or more beside the letters so that the swollen copy fits too.
        raster.Paint(
            box, [=](glm::vec2 p) { return ex(p) - 0.45f; }, glm::vec3(1.0f), 1.0f, 0.0f);
        raster.Paint(box, ex, {0.86f, 0.1f, 0.16f});
    }
}

PaintedImage CardFacePainter::Paint(const CardFaceName& face) {
    using namespace card_face;
    ShapeRaster raster(kWidth, kHeight, {kWidthMm, kHeightMm});
    // Only 6 to 10 count as foil here; 11 is left out so that its frame stays plain. Thus 8 gives
    // frame and art 1, 11 to 13 give frame 0 and art 1, and 3 gives 0 for both.
    const bool foil = face.rarity >= kFirstFoil && face.rarity < kFullArtFoil;
    const bool fullArt = IsFullArt(face.rarity);
    // Which parts shimmer: frame and art on the foils, the art alone on full art foil and the
    // specials, nothing on the regular cards.
    const float frameFoil = foil ? 1.0f : 0.0f;
    const float artFoil = foil || face.rarity >= kFullArtFoil ? 1.0f : 0.0f;
    PaintFrame(raster, face, frameFoil);
    const bool pale = face.rarity == kGhost;
    if (fullArt) {
        CardEmblem::Paint(raster, {{3.0f, 3.0f}, {kWidthMm - 3.0f, kHeightMm - 3.0f}}, face.cardID,
                          face.element, pale, artFoil);
    } else {
        const glm::vec2 c(31.5f, 57.0f);
        const glm::vec2 half(25.5f, 16.5f);
        // The window spans x 6 to 57 and y 40.5 to 73.5, between the description and name plates.
        // Its border is a larger box in a darker frame colour, which the emblem then covers except
        // for 0.7 mm.
        raster.Paint(
            Around(c, half + 0.7f), [=](glm::vec2 p) { return Sdf::Box(p, c, half + 0.7f); },
            FrameShade(face, c) * 0.7f, 1.0f, frameFoil);
        CardEmblem::Paint(raster, {c - half, c + half}, face.cardID, face.element, pale, artFoil);
    }
    PaintPlates(raster, face, fullArt);
    PaintMarks(raster, face);
    return raster.Finish();
}

PaintedImage CardFacePainter::PaintBack() {
    ShapeRaster raster(kWidth, kHeight, {kWidthMm, kHeightMm});
    const glm::vec2 middle = card_face::kMiddle;
    const glm::vec3 navy(0.1f, 0.14f, 0.3f);
    const glm::vec3 brass(0.9f, 0.72f, 0.34f);
    raster.Fill({{0.0f, 0.0f}, {kWidthMm, kHeightMm}},
                [](glm::vec2) { return glm::vec3(0.93f, 0.9f, 0.84f); });
    const glm::vec2 half(kWidthMm * 0.5f - 2.5f, kHeightMm * 0.5f - 2.5f);
    raster.Paint(
        {{0.0f, 0.0f}, {kWidthMm, kHeightMm}}, [=](glm::vec2 p) { return Sdf::Box(p, middle, half, 2.5f); },
        [=](glm::vec2 p) {
            // A fine diamond lattice over the blue.
            const float lattice = std::fabs(std::sin((p.x + p.y) * 0.9f) * std::sin((p.x - p.y) * 0.9f));
            return navy * (0.85f + 0.3f * lattice);
        });
    // Dividing both the point and the centre by 1.35 in y turns the ring into an upright oval, 21
    // mm to the side and 28.35 mm up and down. The band is stretched along with it, so it is
    // thicker at the top and bottom than at the sides.
    raster.Paint(
        {{0.0f, 0.0f}, {kWidthMm, kHeightMm}},
        [=](glm::vec2 p) {
            return Sdf::Ring(p / glm::vec2(1.0f, 1.35f), middle / glm::vec2(1.0f, 1.35f), 21.0f, 0.8f);
        },
        brass);
    raster.Paint(
        {middle - glm::vec2(16.0f), middle + glm::vec2(16.0f)},
        [=](glm::vec2 p) { return Sdf::Star(p, middle, 8, 14.0f, 6.0f, 0.0f); }, brass);
    // This disc hides the middle of the brass star beneath it and is the ground for the small star
    // painted next, whose 4.2 mm points stay within its radius of 5.
    raster.Paint(
        {middle - glm::vec2(8.0f), middle + glm::vec2(8.0f)},
        [=](glm::vec2 p) { return Sdf::Circle(p, middle, 5.0f); }, navy);
    raster.Paint(
        {middle - glm::vec2(8.0f), middle + glm::vec2(8.0f)},
        [=](glm::vec2 p) { return Sdf::Star(p, middle, 4, 4.2f, 1.2f, 0.0f); }, brass);
    return raster.Finish();
}

} // namespace qm
