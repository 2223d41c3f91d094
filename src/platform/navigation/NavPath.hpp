#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace qm {

// Complete: the path ends at the destination. Partial: the destination cannot be reached and the
// path ends at the nearest reachable point. Invalid: there is no path (no walkable area there).
enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    std::vector<glm::vec3> points; // corners from start to end
    NavPathStatus status = NavPathStatus::Invalid;

    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < points.size(); ++i) {
            length += glm::distance(points[i - 1], points[i]);
        }
        return length;
    }
};

// A walk along the walkable surface in a straight line, stopped by its edges.
struct NavRayHit {
    bool hit = false;
    glm::vec3 position{0.0f}; // where the walk stopped (the end point when nothing was hit)
    glm::vec3 normal{0.0f};   // of the edge that was hit
    float distance = 0.0f;
};

} // namespace qm
