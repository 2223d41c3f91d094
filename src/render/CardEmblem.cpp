/*
 * Paints a card's picture from its ID, which seeds a generator that supplies the hues, counts,
 * sizes and turns. Layers go down from back to front: sky, rays, satellites, the outlined main
 * figure, then the element's symbol on a disc. Shapes are given as distance functions, negative
 * inside, so joining two takes a minimum and growing one takes a subtraction. The order of draws
 * from the generator matters: adding, removing or moving one changes the choices made after it.
 */
#include "render/CardEmblem.hpp"

#include "render/ElementLook.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace qm {

namespace card_emblem {

constexpr float kPi = std::numbers::pi_v<float>;

// A small generator of its own, so a card's art never depends on the game's random numbers.
class Seeded {
public:
    explicit Seeded(int seed) : state_(0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(seed + 1)) {}
    // A SplitMix64 step, relying on unsigned wrap-around. The top 24 bits over 2^24 fit a float
    // exactly, so the result is at least 0 and below 1.
    float Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27u)) * 0x94D049BB133111EBull;
        z ^= z >> 31u;
        return static_cast<float>(z >> 40u) / static_cast<float>(1u << 24u);
    }
    float Range(float from, float to) { return from + (to - from) * Next(); }
    // Both ends are included: Pick(3, 7) with a draw of 0.5 gives 3 + int(2.5) = 5. The minimum
    // guards against a product that rounds up to the full count.
    int Pick(int from, int to) {
        return std::min(to, from + static_cast<int>(Next() * static_cast<float>(to - from + 1)));
    }

private:
    std::uint64_t state_;
};

// Turns a colour's hue by `turn` (a share of the circle) by rotating about the grey axis.
glm::vec3 TurnHue(glm::vec3 c, float turn) {
    const float a = turn * 2.0f * kPi;
    const glm::vec3 k = glm::normalize(glm::vec3(1.0f));
    const float cs = std::cos(a);
    // Rodrigues' rotation. The part along the grey axis stays, so the sum of the channels is kept
    // until the clamp. A turn of one third takes pure red to pure green.
    const glm::vec3 turned = c * cs + glm::cross(k, c) * std::sin(a) + k * glm::dot(k, c) * (1.0f - cs);
    return glm::clamp(turned, 0.0f, 1.0f);
}

float Shape(int kind, glm::vec2 p, glm::vec2 c, float r, int count, float turn) {
    switch (kind) {
    case 0:
        return Sdf::Star(p, c, count + 2, r, r * 0.48f, turn);
    case 1:
        return Sdf::Polygon(p, c, count, r, turn);
    case 2: {
        // Petals round a middle.
        float d = Sdf::Circle(p, c, r * 0.45f);
        // Petals sit at 0.58 r with radius 0.36 r, so they reach 0.94 r outwards and overlap the
        // middle disc, leaving no gap.
        for (int i = 0; i < count + 1; ++i) {
            const float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count + 1);
            d = std::min(d, Sdf::Circle(p, c + 0.58f * r * glm::vec2(std::cos(a), std::sin(a)), r * 0.36f));
        }
        return d;
    }
    default:
        return std::min(Sdf::Ring(p, c, r * 0.82f, r * 0.12f), Sdf::Polygon(p, c, 4, r * 0.62f, turn));
    }
}

} // namespace card_emblem

void CardEmblem::Paint(ShapeRaster& raster, ShapeRaster::Area area, int cardID, int element, bool pale,
                       float mask) {
    using card_emblem::kPi;
    using card_emblem::TurnHue;
    card_emblem::Seeded rng(cardID);
    const ElementLook& look = ElementLook::Of(element);
    // Every layer's colour passes through here. For a pale card the colour is reduced to its
    // brightness and mixed 55 % towards a cool near-white, so black becomes about (0.5, 0.51,
    // 0.55).
    auto tone = [pale](glm::vec3 c) {
        if (!pale) {
            return c;
        }
        const float grey = glm::dot(c, glm::vec3(0.3f, 0.55f, 0.15f));
        return glm::mix(glm::vec3(grey), glm::vec3(0.9f, 0.92f, 1.0f), 0.55f);
    };
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    const glm::vec2 half = (area.max - area.min) * 0.5f;
    const float size = std::min(half.x, half.y);

    // A sky in two hues near the element's, brighter round the middle.
    const glm::vec3 top = TurnHue(look.main, rng.Range(-0.08f, 0.08f)) * rng.Range(0.45f, 0.75f);
    const glm::vec3 bottom =
        glm::mix(TurnHue(look.light, rng.Range(-0.1f, 0.1f)), look.main, rng.Range(0.1f, 0.5f));
    const float glow = rng.Range(0.25f, 0.55f);
    raster.Fill(
        area,
        [=](glm::vec2 p) {
            const float t = std::clamp((p.y - area.min.y) / (area.max.y - area.min.y), 0.0f, 1.0f);
            // Dividing by the half size makes the glow an ellipse that fits the area. It is
            // squared below, so halfway to an edge a quarter of it is left.
            const float near = std::max(0.0f, 1.0f - glm::length((p - centre) / half));
            return tone(glm::mix(bottom, top, t) + glm::vec3(glow * near * near));
        },
        mask);

    // Rays from the middle, every other one lighter.
    const int rays = rng.Pick(5, 11);
    const float rayTurn = rng.Range(0.0f, kPi);
    const glm::vec3 rayColor = glm::mix(look.light, glm::vec3(1.0f), 0.3f);
    raster.Paint(
        area,
        [=](glm::vec2 p) {
            const glm::vec2 d = p - centre;
            const float sector = kPi / static_cast<float>(rays);
            float a = std::atan2(d.y, d.x) - rayTurn;
            // Folds the angle into one pair of sectors. With 5 rays a pair spans 72 degrees, and
            // floor brings -10 to 62, which lies in the unpainted half. The radius is held to at
            // least 0.5 below so that the distance does not shrink to zero at the centre.
            a = a - 2.0f * sector * std::floor(a / (2.0f * sector));
            // Inside the first half of each pair of sectors, by the arc's length from its edges.
            return (std::fabs(a - sector * 0.5f) - sector * 0.5f) * std::max(glm::length(d), 0.5f);
        },
        tone(rayColor), 0.22f);

    // Small things round about: dots and little stars.
    const int satellites = rng.Pick(3, 7);
    const float orbit = size * rng.Range(0.62f, 0.85f);
    const float orbitTurn = rng.Range(0.0f, 2.0f * kPi);
    const glm::vec3 satColor = TurnHue(look.light, rng.Range(0.1f, 0.4f));
    const bool satStars = rng.Next() < 0.5f;
    for (int i = 0; i < satellites; ++i) {
        const float a = orbitTurn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(satellites);
        // The orbit widens with the area: at twice as wide as tall, x is stretched by 2, while on
        // a tall area the factor is 1 and the orbit stays round.
        const glm::vec2 c = centre + glm::vec2(std::cos(a) * orbit * half.x / size, std::sin(a) * orbit);
        // Takes one draw per satellite, so their number also shifts which draws the main figure
        // gets.
        const float r = size * rng.Range(0.07f, 0.14f);
        const ShapeRaster::Area box{c - glm::vec2(r), c + glm::vec2(r)};
        raster.Paint(
            box,
            [=](glm::vec2 p) {
                return satStars ? Sdf::Star(p, c, 4, r, r * 0.35f, a) : Sdf::Circle(p, c, r * 0.7f);
            },
            tone(satColor));
    }

    // The main figure, outlined, with a lighter inner copy.
    const int kind = rng.Pick(0, 3);
    const int count = rng.Pick(3, 7);
    const float turn = rng.Range(0.0f, kPi);
    const float radius = size * rng.Range(0.5f, 0.62f);
    const glm::vec3 body = TurnHue(look.main, rng.Range(-0.06f, 0.06f));
    // The outline adds 0.04 of size, at most 0.08 of the radius since the radius is at least half
    // of size, so the 1.2 margin holds it.
    const ShapeRaster::Area around{centre - glm::vec2(radius * 1.2f), centre + glm::vec2(radius * 1.2f)};
    // Goes first and slightly larger, so the body painted over it leaves a dark rim.
    raster.Paint(
        around,
        [=](glm::vec2 p) { return card_emblem::Shape(kind, p, centre, radius, count, turn) - size * 0.04f; },
        tone(look.dark));
    raster.Paint(
        around, [=](glm::vec2 p) { return card_emblem::Shape(kind, p, centre, radius, count, turn); },
        [=](glm::vec2 p) {
            // Runs from 0 at the figure's bottom to 1 at its top, so the mix towards white is 17.5
            // % at the centre and 35 % at the top.
            const float t = std::clamp((p.y - centre.y) / radius * 0.5f + 0.5f, 0.0f, 1.0f);
            return tone(glm::mix(body, glm::mix(body, glm::vec3(1.0f), 0.35f), t));
        });

    // The element's symbol at the heart, on a light disc.
    const float disc = radius * 0.5f;
    raster.Paint(
        around, [=](glm::vec2 p) { return Sdf::Circle(p, centre, disc); }, tone(look.light));
    // The symbol is evaluated in its own unit space and its distance multiplied back to the
    // raster's units. With a scale of 14, a point 7 away is looked up at 0.5, and a result of 0.1
    // becomes 1.4.
    const float scale = disc * 0.7f;
    raster.Paint(
        around, [=](glm::vec2 p) { return ElementLook::Symbol(element, (p - centre) / scale) * scale; },
        tone(look.dark));
}

} // namespace qm
