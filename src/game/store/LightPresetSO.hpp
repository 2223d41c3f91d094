#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace qm {

// Sky fill colour and sun intensity over the normalised time of day (0..1), as sorted keys.
struct LightPresetSO {
    struct ColorKey {
        float time = 0.0f;
        glm::vec4 color{1.0f};
    };
    struct FloatKey {
        float time = 0.0f;
        float value = 1.0f;
    };
    std::vector<ColorKey> DayFillColor;
    std::vector<FloatKey> DayLightIntensity;

    glm::vec4 EvaluateFillColor(float t) const;
    float EvaluateIntensity(float t) const;
};

} // namespace qm
