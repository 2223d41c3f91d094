/*
 * Screens the sun's direction and intensity before storing them, so a non-finite input leaves the
 * last value in place.
 */
#include "platform/visual/SceneLighting.hpp"

#include <cmath>
#include <glm/geometric.hpp>

namespace qm {

void SceneLighting::SetSunDirection(glm::vec3 direction) {
    const float length = glm::length(direction);
    if (std::isfinite(length) && length > 1e-6f) {
        sunDirection_ = direction / length;
    }
}

void SceneLighting::SetSunIntensity(float intensity) {
    if (std::isfinite(intensity)) {
        // An intensity of -2 is stored as 0.
        sunIntensity_ = intensity > 0.0f ? intensity : 0.0f;
    }
}

} // namespace qm
