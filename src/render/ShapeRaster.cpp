#include "render/ShapeRaster.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace qm {

ShapeRaster::ShapeRaster(int width, int height, glm::vec2 extent)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), extent_(extent),
      texel_(extent.x / static_cast<float>(std::max(width, 1))),
      texels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) {}

void ShapeRaster::Paint(Area area, const Distance& distance, const Shade& shade, float opacity, float mask) {
    const glm::vec2 scale = glm::vec2(static_cast<float>(width_), static_cast<float>(height_)) / extent_;
    const int x0 = std::clamp(static_cast<int>(std::floor(area.min.x * scale.x)) - 1, 0, width_);
    const int x1 = std::clamp(static_cast<int>(std::ceil(area.max.x * scale.x)) + 1, 0, width_);
    const int y0 = std::clamp(static_cast<int>(std::floor(area.min.y * scale.y)) - 1, 0, height_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(area.max.y * scale.y)) + 1, 0, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / scale;
            // Full inside, none outside, a ramp one texel wide across the edge.
            const float cover = std::clamp(0.5f - distance(p) / texel_, 0.0f, 1.0f) * opacity;
            if (cover <= 0.0f) {
                continue;
            }
            glm::vec4& t = texels_[static_cast<std::size_t>(y * width_ + x)];
            t = glm::vec4(glm::mix(glm::vec3(t), shade(p), cover),
                          mask >= 0.0f ? glm::mix(t.w, mask, cover) : t.w);
        }
    }
}

void ShapeRaster::Paint(Area area, const Distance& distance, glm::vec3 color, float opacity, float mask) {
    Paint(
        area, distance, [color](glm::vec2) { return color; }, opacity, mask);
}

void ShapeRaster::Fill(Area area, const Shade& shade, float mask) {
    Paint(
        area, [](glm::vec2) { return -1.0e6f; }, shade, 1.0f, mask);
}

PaintedImage ShapeRaster::Finish() const {
    PaintedImage image{width_, height_, {}};
    image.rgba.resize(texels_.size() * 4);
    auto byte = [](float x) {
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
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(corner);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float along = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(p - a - ab * along) - halfWidth;
}

float Convex(glm::vec2 p, const std::vector<glm::vec2>& corners) {
    // The farthest outside of any edge's line: exact inside and along the edges, which is all
    // the one-texel edge ramp needs. Corners given clockwise are taken the other way round.
    float area = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    float d = -1.0e6f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        const glm::vec2 edge = glm::normalize(b - a);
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
    a = std::fabs(a - sector * std::round(a / sector));
    const glm::vec2 q = glm::length(d) * glm::vec2(std::cos(a), std::sin(a));
    const glm::vec2 tip(outer, 0.0f);
    const glm::vec2 notch = inner * glm::vec2(std::cos(half), std::sin(half));
    const glm::vec2 edge = notch - tip;
    glm::vec2 outward = glm::normalize(glm::vec2(edge.y, -edge.x));
    if (glm::dot(outward, tip) < 0.0f) {
        outward = -outward;
    }
    return glm::dot(q - tip, outward);
}

float Polygon(glm::vec2 p, glm::vec2 centre, int sides, float radius, float turn) {
    sides = std::max(sides, 3);
    std::vector<glm::vec2> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a =
            turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        corners.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Convex(p, corners);
}

} // namespace Sdf

} // namespace qm
