#pragma once

#include <glm/glm.hpp>

namespace qm {

// Refusals are red (always with the Error cue where the caller plays one), successes green,
// neutral information white.
namespace MessageColors {
inline constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace MessageColors

} // namespace qm
