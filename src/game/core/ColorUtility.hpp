#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace qm {

// The two colours of the PC's tab buttons: a closed tab in the portal's blue, the open one in
// the panel's navy, so the open button reads as part of its panel.
struct ColorUtility {
    static constexpr glm::vec4 UnhighlightedColor{22.0f / 255.0f, 135.0f / 255.0f, 250.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 HighlightedColor{27.0f / 255.0f, 42.0f / 255.0f, 63.0f / 255.0f, 1.0f};

    static glm::vec4 ToHighlighted(float t) {
        return glm::mix(UnhighlightedColor, HighlightedColor, std::clamp(t, 0.0f, 1.0f));
    }
    static glm::vec4 FromHighlighted(float t) {
        return glm::mix(HighlightedColor, UnhighlightedColor, std::clamp(t, 0.0f, 1.0f));
    }
};

} // namespace qm
