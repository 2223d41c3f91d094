#pragma once

#include "render/PaintedImage.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace qm {

// A picture built up from shapes given by their signed distance (negative inside), in the
// picture's own units (millimetres on a card, y up). Edges are smoothed over one texel, so
// faces stay clean when the texture is seen small. Each texel keeps a colour and a mask (the
// alpha written out), which the painters use for the foil on cards and the accent on packs.
class ShapeRaster {
public:
    using Distance = std::function<float(glm::vec2 p)>;
    using Shade = std::function<glm::vec3(glm::vec2 p)>;

    struct Area {
        glm::vec2 min;
        glm::vec2 max;
    };

    // extent: the size of the whole picture in its units.
    ShapeRaster(int width, int height, glm::vec2 extent);

    // Paints, within `area`, where `distance` is inside: the colour `shade` gives, blended by
    // `opacity`. A mask at or above 0 replaces the texel's mask where the shape covers it.
    void Paint(Area area, const Distance& distance, const Shade& shade, float opacity = 1.0f,
               float mask = -1.0f);
    void Paint(Area area, const Distance& distance, glm::vec3 color, float opacity = 1.0f,
               float mask = -1.0f);
    // Every texel of `area`, shaded.
    void Fill(Area area, const Shade& shade, float mask = -1.0f);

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

// Signed distances for the painters.
namespace Sdf {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner = 0.0f);
// A stroke from a to b with round ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
// A convex polygon, corners in either order round it.
float Convex(glm::vec2 p, const std::vector<glm::vec2>& corners);
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// A star of `points` points between the two radii, turned by `turn` radians.
float Star(glm::vec2 p, glm::vec2 centre, int points, float outer, float inner, float turn);
// A regular polygon of `sides` sides.
float Polygon(glm::vec2 p, glm::vec2 centre, int sides, float radius, float turn);
} // namespace Sdf

} // namespace qm
