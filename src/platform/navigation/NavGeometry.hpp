#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace qm {

// An oriented box: centre, half extents along its own axes, and a rotation (y up).
struct NavBox {
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // A box turned about the vertical axis only, the usual case for furniture.
    static NavBox Yawed(const glm::vec3& centre, const glm::vec3& halfExtents, float yawDegrees);
    // A floor slab of the given size whose top face lies at topCentre.
    static NavBox Slab(const glm::vec3& topCentre, float sizeX, float sizeZ, float thickness = 0.1f);

    // World-space corners, bit i of the index choosing +x (1), +y (2), +z (4).
    void Corners(glm::vec3 (&out)[8]) const;
    void Bounds(glm::vec3& min, glm::vec3& max) const;

    bool operator==(const NavBox&) const = default;
};

// What the walkable area is built from, independent of physics: the top faces of floor boxes are
// ground, obstacle boxes block it. The game fills this from its static colliders.
class NavGeometry {
public:
    void AddFloor(const NavBox& box) { floors_.push_back(box); }
    void AddObstacle(const NavBox& box) { obstacles_.push_back(box); }
    void Clear();

    const std::vector<NavBox>& Floors() const { return floors_; }
    const std::vector<NavBox>& Obstacles() const { return obstacles_; }
    bool HasFloor() const { return !floors_.empty(); }
    // Bounds of the floors: nothing outside them can become walkable.
    void FloorBounds(glm::vec3& min, glm::vec3& max) const;

private:
    std::vector<NavBox> floors_;
    std::vector<NavBox> obstacles_;
};

} // namespace qm
