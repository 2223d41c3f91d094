#pragma once

#include "render/MeshData.hpp"

#include <vector>

namespace qm {

// How one part of a composed mesh is coloured.
struct Surface {
    glm::vec3 shade{1.0f};
    Paint paint = Paint::Body;
    FigurePart part = FigurePart::None;
};

// Appends simple solids to a mesh, counter-clockwise seen from outside, with normals and
// texture coordinates (0..1 over each box face; around and along for round solids).
class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& data) : data_(data) {}

    void Box(glm::vec3 centre, glm::vec3 size, Surface surface);
    // Axis along y; an elliptic section when the radii differ.
    void Cylinder(glm::vec3 centre, glm::vec2 radii, float height, int segments, Surface surface);
    void Sphere(glm::vec3 centre, glm::vec3 radii, int rings, int segments, Surface surface);
    // Axis along y; height is the whole length, at least twice the radius.
    void Capsule(glm::vec3 centre, float radius, float height, int rings, int segments, Surface surface);
    // A quad in the x–z plane facing +y.
    void Plane(glm::vec3 centre, glm::vec2 size, Surface surface);

private:
    // One ring of a solid of revolution: radius and height, with the outward normal in the
    // (radius, height) plane.
    struct ProfilePoint {
        float radius;
        float y;
        glm::vec2 normal;
        float v;
    };

    void Face(glm::vec3 centre, glm::vec3 normal, glm::vec3 u, glm::vec3 v, Surface surface);
    void Lathe(glm::vec3 centre, glm::vec2 scale, const std::vector<ProfilePoint>& profile, int segments,
               Surface surface);
    static void Arc(std::vector<ProfilePoint>& profile, float centreY, float radius, float from, float to,
                    int steps, float vFrom, float vTo);

    MeshData& data_;
};

} // namespace qm
