/*
 * Builds boxes from a yaw or a floor's top face and measures their axis-aligned bounds. Those
 * bounds come from the eight rotated corners, so a turned box is fully enclosed, and the floor
 * bounds merge them over the stored floors.
 */
#include "platform/navigation/NavGeometry.hpp"

#include <limits>

namespace qm {

NavBox NavBox::Yawed(const glm::vec3& centre, const glm::vec3& halfExtents, float yawDegrees) {
    return {centre, halfExtents, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f))};
}

// The centre sits half a thickness below the top face: a top at y = 0 with thickness 0.1 puts it
// at -0.05.
NavBox NavBox::Slab(const glm::vec3& topCentre, float sizeX, float sizeZ, float thickness) {
    const float half = thickness * 0.5f;
    return {topCentre - glm::vec3(0.0f, half, 0.0f), glm::vec3(sizeX * 0.5f, half, sizeZ * 0.5f)};
}

void NavBox::Corners(glm::vec3 (&out)[8]) const {
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        out[i] = centre + rotation * (sign * halfExtents);
    }
}

void NavBox::Bounds(glm::vec3& min, glm::vec3& max) const {
    glm::vec3 corners[8];
    Corners(corners);
    min = max = corners[0];
    for (const glm::vec3& c : corners) {
        min = glm::min(min, c);
        max = glm::max(max, c);
    }
}

void NavGeometry::Clear() {
    floors_.clear();
    obstacles_.clear();
}

void NavGeometry::FloorBounds(glm::vec3& min, glm::vec3& max) const {
    min = glm::vec3(std::numeric_limits<float>::max());
    // Starts inverted so that the first floor replaces both ends; with no floors it stays
    // inverted.
    max = -min;
    for (const NavBox& floor : floors_) {
        glm::vec3 lo;
        glm::vec3 hi;
        floor.Bounds(lo, hi);
        min = glm::min(min, lo);
        max = glm::max(max, hi);
    }
}

} // namespace qm
