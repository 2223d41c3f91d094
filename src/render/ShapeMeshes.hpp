#pragma once

#include "platform/visual/MeshShape.hpp"
#include "render/MeshData.hpp"

namespace qm {

// The mesh of each shape: stretched shapes at unit size, the others built for the given size
// (metres: width x, height y, depth z).
class ShapeMeshes {
public:
    static MeshData Build(MeshShape shape, glm::vec3 size);
    // The figure for drawing far away: the same parts in fewer triangles.
    static MeshData FarFigure(glm::vec3 size) { return Figure(size, true); }

    // Where a figure of the size bends, in its mesh: the heights of the hips, knees, shoulders
    // and neck, and how far out the shoulders are. Legs and arms swing about their joint's
    // sideways axis, the head turns about the upright one.
    struct Joints {
        float hipY;
        float kneeY;
        float shoulderY;
        float neckY;
        float shoulderX;
    };
    static Joints FigureJoints(glm::vec3 size);

private:
    static MeshData Shelf(glm::vec3 size);
    static MeshData Counter(glm::vec3 size);
    static MeshData Figure(glm::vec3 size, bool far);
};

} // namespace qm
