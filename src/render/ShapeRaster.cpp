/*
 * Holds the picture as float texels that painting blends into, turns them into bytes at the end,
 * and supplies the signed distances that painting takes as shapes. Each distance is in the
 * picture's units and negative inside, so the edge ramp can divide it by the texel size. The Sdf
 * functions keep no state; only the raster's texels carry over from one shape to the next.
 */
#include "render/ShapeRaster.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace qm {

// Texels start white with mask 0. The texel size comes from the width alone, so the edge ramp is
// even both ways only when extent and pixel size have the same proportions.
ShapeRaster::ShapeRaster(int width, int height, glm::vec2 extent)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), extent_(extent),
      texel_(extent.x / static_cast<float>(std::max(width, 1))),
      texels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) {}

PaintedImage ShapeRaster::Finish() const {
    PaintedImage image{width_, height_, {}};
    image.rgba.resize(texels_.size() * 4);
    auto byte = [](float x) {
        // Clamped before scaling so nothing wraps round in a byte; 0.5 becomes 127.5 and rounds to
        // 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < texels_.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            image.rgba[i * 4 + static_cast<std::size_t>(c)] = byte(texels_[i][c]);
        }
    }
    return image;
}

namespace Sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
    return std::fabs(glm::length(p - centre) - radius) - halfWidth;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner) {
    // The box is shrunk by the corner radius and grown back at the end, so rounding stays within
    // half. With half (10, 5) and corner 2, the offset (10, 0) gives q (2, -3) and a distance of 2
    // - 2 = 0.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(corner);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    // The floor on the divisor lets a equal b, which gives a disc round a.
    const float along = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(p - a - ab * along) - halfWidth;
}

float Convex(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    // The farthest outside of any edge's line: exact inside and along the edges, which is all
    // the one-texel edge ramp needs. Corners given clockwise are taken the other way round.
    const glm::vec2* c = corners.begin();
    const std::size_t n = corners.size();
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = c[i];
        const glm::vec2 b = c[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    float d = -1.0e6f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = c[i];
        const glm::vec2 edge = glm::normalize(c[(i + 1) % n] - a);
        // For counter-clockwise corners the outside is to the right of each edge: edge (1, 0)
        // gives (0, -1). The winding sign flips it for clockwise ones.
        const glm::vec2 outward = glm::vec2(edge.y, -edge.x) * winding;
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Convex(p, {a, b, c});
}

float Star(glm::vec2 p, glm::vec2 centre, int points, float outer, float inner, float turn) {
    const glm::vec2 d = p - centre;
    const float sector = 2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max(points, 2));
    const float half = sector * 0.5f;
    // Folded into the half sector between a tip (on the x axis) and the next notch.
    float a = std::atan2(d.y, d.x) - turn;
    // With 5 points the sector is 72 degrees, so 100 degrees folds to 28.
    a = std::fabs(a - sector * std::round(a / sector));
    const glm::vec2 q = glm::length(d) * glm::vec2(std::cos(a), std::sin(a));
    const glm::vec2 tip(outer, 0.0f);
    const glm::vec2 notch = inner * glm::vec2(std::cos(half), std::sin(half));
    const glm::vec2 edge = notch - tip;
    glm::vec2 outward = glm::normalize(glm::vec2(edge.y, -edge.x));
    // The centre has to come out negative, so the normal must point away from it, towards the
    // tip's side.
    if (glm::dot(outward, tip) < 0.0f) {
        outward = -outward;
    }
    return glm::dot(q - tip, outward);
}

float Polygon(glm::vec2 p, glm::vec2 centre, int sides, float radius, float turn) {
    // Folded onto the nearest edge, whose normal lies half a sector past a corner.
    const float sector = 2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max(sides, 3));
    const glm::vec2 d = p - centre;
    float a = std::atan2(d.y, d.x) - turn;
    // The angle is now measured from the middle of its edge. The radius reaches the corners: with
    // 4 sides and radius 10, the edges lie 7.07 from the centre.
    a = a - sector * std::floor(a / sector) - sector * 0.5f;
    return glm::length(d) * std::cos(a) - radius * std::cos(sector * 0.5f);
}

} // namespace Sdf

} // namespace qm
