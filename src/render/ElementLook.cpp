/*
 * Supplies each element's three colours and its symbol, the latter as a signed distance that is
 * negative inside the shape. Symbols are put together from simple shapes: the smaller of two
 * distances joins them, and the larger of one and the negated other cuts the second out of the
 * first. Colours and symbols are chosen by the same element index, and both fall back to the first
 * element when it is out of range.
 */
#include "render/ElementLook.hpp"

#include "render/FaceName.hpp"
#include "render/ShapeRaster.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace qm {

namespace element_look {

constexpr float kPi = std::numbers::pi_v<float>;

// Derives the dark and light tones from the main colour alone. Fire's red of 0.9 becomes 0.405 in
// the dark tone and 0.9 * 0.28 + 0.72 = 0.972 in the light one.
ElementLook Make(glm::vec3 main) {
    return ElementLook{main, main * 0.45f, glm::mix(main, glm::vec3(1.0f), 0.72f)};
}

float Drop(glm::vec2 p) {
    return std::min(Sdf::Circle(p, {0.0f, -0.32f}, 0.6f),
                    Sdf::Triangle(p, {0.0f, 0.95f}, {-0.52f, -0.05f}, {0.52f, -0.05f}));
}

float Flame(glm::vec2 p) {
    const float body = std::min(Sdf::Circle(p, {0.0f, -0.42f}, 0.5f),
                                Sdf::Triangle(p, {-0.5f, -0.4f}, {0.5f, -0.4f}, {0.12f, 0.95f}));
    const float tongue = Sdf::Triangle(p, {-0.6f, -0.25f}, {-0.1f, 0.0f}, {-0.5f, 0.55f});
    const float side = Sdf::Triangle(p, {0.15f, -0.1f}, {0.62f, -0.3f}, {0.55f, 0.35f});
    // The hollow at the heart of the flame.
    const float heart = Sdf::Circle(p, {0.0f, -0.5f}, 0.22f);
    return std::max(std::min({body, tongue, side}), -heart);
}

float Wind(glm::vec2 p) {
    // Three strokes, each ending in a curl.
    float d = 1.0e6f;
    // Each entry holds a stroke's height, its left end and its right end, in that order, so s.x is
    // used as a y coordinate below.
    const std::array<glm::vec3, 3> strokes = {
        {{0.55f, -0.85f, 0.45f}, {0.0f, -0.95f, 0.75f}, {-0.55f, -0.6f, 0.3f}}};
    for (const glm::vec3& s : strokes) {
        d = std::min(d, Sdf::Segment(p, {s.y, s.x}, {s.z, s.x}, 0.09f));
        // The right half of a ring standing on the stroke's end: the curl.
        const glm::vec2 curl(s.z, s.x + 0.2f);
        // The ring's centre is one radius above the stroke's end, so its lowest point meets the
        // stroke. The term curl.x - p.x is negative only to the right of that centre, and the max
        // therefore drops the left half.
        d = std::min(d, std::max(Sdf::Ring(p, curl, 0.2f, 0.09f), curl.x - p.x));
    }
    return d;
}

float Peaks(glm::vec2 p) {
    const float big = Sdf::Triangle(p, {-0.95f, -0.65f}, {0.55f, -0.65f}, {-0.2f, 0.75f});
    const float small = Sdf::Triangle(p, {0.0f, -0.65f}, {0.95f, -0.65f}, {0.5f, 0.2f});
    // A snowcap cut out of the big peak's tip.
    const float cap = Sdf::Segment(p, {-0.45f, 0.3f}, {0.05f, 0.3f}, 0.05f);
    return std::max(std::min(big, small), -cap);
}

float Bolt(glm::vec2 p) {
    // The zigzag outline is not convex, so it is built from two convex pieces. They overlap
    // between y = -0.05 and 0.12; pulling them apart would split the bolt.
    return std::min(Sdf::Convex(p, {{0.3f, 0.95f}, {-0.55f, -0.05f}, {-0.05f, -0.05f}, {0.55f, 0.95f}}),
                    Sdf::Convex(p, {{0.05f, 0.12f}, {0.6f, 0.12f}, {-0.35f, -0.95f}}));
}

float Flake(glm::vec2 p) {
    float d = 1.0e6f;
    for (int i = 0; i < 3; ++i) {
        // Three bars through the centre, 60 degrees apart with the first upright, make six arms.
        const float a = kPi * static_cast<float>(i) / 3.0f + kPi * 0.5f;
        const glm::vec2 dir(std::cos(a), std::sin(a));
        d = std::min(d, Sdf::Segment(p, -dir * 0.92f, dir * 0.92f, 0.08f));
        // A pair of twigs near each end.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 root = dir * 0.55f * side;
            const glm::vec2 normal(-dir.y, dir.x);
            for (float branch : {-1.0f, 1.0f}) {
                // Adding the outward direction and the normal slants each twig at 45 degrees. It
                // starts 0.55 along the arm and ends 0.8 along it, short of the tip at 0.92.
                d = std::min(d, Sdf::Segment(p, root, root + (dir * side + normal * branch) * 0.25f, 0.06f));
            }
        }
    }
    return d;
}

float MoonAndStar(glm::vec2 p) {
    // A disc with a second one, shifted up and to the right, bitten out of it leaves a crescent
    // that opens towards the star.
    const float moon = std::max(Sdf::Circle(p, {-0.15f, 0.0f}, 0.78f), -Sdf::Circle(p, {0.2f, 0.18f}, 0.66f));
    const float star = Sdf::Star(p, {0.52f, 0.42f}, 4, 0.36f, 0.1f, kPi * 0.5f);
    return std::min(moon, star);
}

float Gem(glm::vec2 p) {
    const float outline =
        Sdf::Convex(p, {{-0.85f, 0.3f}, {-0.45f, 0.75f}, {0.45f, 0.75f}, {0.85f, 0.3f}, {0.0f, -0.95f}});
    // Facet lines cut into the stone.
    const float facets = std::min({Sdf::Segment(p, {-0.85f, 0.3f}, {0.85f, 0.3f}, 0.04f),
                                   Sdf::Segment(p, {-0.25f, 0.3f}, {0.0f, -0.95f}, 0.035f),
                                   Sdf::Segment(p, {0.25f, 0.3f}, {0.0f, -0.95f}, 0.035f)});
    return std::max(outline, -facets);
}

} // namespace element_look

const ElementLook& ElementLook::Of(int element) {
    static const std::array<ElementLook, kCardElements> kLooks = {{
        element_look::Make({0.12f, 0.45f, 0.85f}), // Water
        element_look::Make({0.9f, 0.27f, 0.1f}),   // Fire
        element_look::Make({0.42f, 0.8f, 0.5f}),   // Air
        element_look::Make({0.55f, 0.38f, 0.18f}), // Earth
        element_look::Make({0.96f, 0.78f, 0.08f}), // Electric
        element_look::Make({0.62f, 0.86f, 1.0f}),  // Ice
        element_look::Make({0.36f, 0.2f, 0.66f}),  // Cosmos
        element_look::Make({0.86f, 0.4f, 0.78f}),  // Crystal
    }};
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return kLooks[static_cast<std::size_t>(element >= 0 && element < kCardElements ? element : 0)];
}

float ElementLook::Symbol(int element, glm::vec2 p) {
    switch (element) {
    case 1:
        return element_look::Flame(p);
    case 2:
        return element_look::Wind(p);
    case 3:
        return element_look::Peaks(p);
    case 4:
        return element_look::Bolt(p);
    case 5:
        return element_look::Flake(p);
    case 6:
        return element_look::MoonAndStar(p);
    case 7:
        return element_look::Gem(p);
    default:
        return element_look::Drop(p);
    }
}

} // namespace qm
