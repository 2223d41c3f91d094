#pragma once

#include "render/PaintedImage.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace qm {

// A picture built up from shapes given by their signed distance (negative inside), in the
// picture's own units (millimetres on a card, y up). Edges are smoothed over one texel, so
// faces stay clean when the texture is seen small. Each texel keeps a colour and a mask (the
// alpha written out), which the painters use for the foil on cards and the accent on packs.
class ShapeRaster {
public:
    struct Area {
        glm::vec2 min;
        glm::vec2 max;
    };

    // extent: the size of the whole picture in its units.
    ShapeRaster(int width, int height, glm::vec2 extent);

    // Paints, within `area`, where `distance` (p → float) is inside: the colour `shade` gives
    // (a colour, or p → colour), blended by `opacity`. A mask at or above 0 replaces the
    // texel's mask where the shape covers it. Templates, so a face's million texel visits
    // stay plain inlined arithmetic.
    template <class Distance, class Shade>
    void Paint(Area area, const Distance& distance, const Shade& shade, float opacity = 1.0f,
               float mask = -1.0f);
    template <class Distance>
    void Paint(Area area, const Distance& distance, glm::vec3 color, float opacity = 1.0f,
               float mask = -1.0f) {
        Paint<Distance, glm::vec3>(area, distance, color, opacity, mask);
    }
    // Every texel of `area`, shaded.
    template <class Shade>
    void Fill(Area area, const Shade& shade, float mask = -1.0f) {
        Paint(
            area, [](glm::vec2) { return -1.0e6f; }, shade, 1.0f, mask);
    }

    glm::vec2 Extent() const { return extent_; }
    // One texel's size in the picture's units.
    float TexelSize() const { return texel_; }
    PaintedImage Finish() const;

private:
    int width_;
    int height_;
    glm::vec2 extent_;
    float texel_;
    std::vector<glm::vec4> texels_; // rgb and mask
};

template <class Distance, class Shade>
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
            glm::vec3 color;
            if constexpr (std::is_convertible_v<Shade, glm::vec3>) {
                color = shade;
            } else {
                color = shade(p);
            }
            glm::vec4& t = texels_[static_cast<std::size_t>(y * width_ + x)];
            t = glm::vec4(glm::mix(glm::vec3(t), color, cover),
                          mask >= 0.0f ? glm::mix(t.w, mask, cover) : t.w);
        }
    }
}

// Signed distances for the painters.
namespace Sdf {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner = 0.0f);
// A stroke from a to b with round ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
// A convex polygon, corners in either order round it.
float Convex(glm::vec2 p, std::initializer_list<glm::vec2> corners);
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// A star of `points` points between the two radii, turned by `turn` radians.
float Star(glm::vec2 p, glm::vec2 centre, int points, float outer, float inner, float turn);
// A regular polygon of `sides` sides.
float Polygon(glm::vec2 p, glm::vec2 centre, int sides, float radius, float turn);
} // namespace Sdf

} // namespace qm
