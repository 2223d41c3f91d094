/*
 * Holds the colours, as RGBA with channels from 0 to 1, and the sizes that screens share, so a
 * change here shows wherever they are used.
 */
#pragma once

#include <glm/glm.hpp>

namespace qm {

// The look shared by every screen, on the 1920 × 1080 canvas.
namespace ScreenStyle {
// Same red, green and blue as ColorUtility::HighlightedColor, which is opaque; change both
// together or open tabs stop matching their panel.
inline constexpr glm::vec4 Panel{27.0f / 255.0f, 42.0f / 255.0f, 63.0f / 255.0f, 0.85f};
inline constexpr glm::vec4 PanelBorder{0.45f, 0.55f, 0.7f, 0.6f};
inline constexpr glm::vec4 Button{22.0f / 255.0f, 135.0f / 255.0f, 250.0f / 255.0f, 1.0f};
inline constexpr glm::vec4 Text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 BarBack{1.0f, 1.0f, 1.0f, 0.15f};
inline constexpr glm::vec4 BarFill{0.98f, 0.76f, 0.2f, 1.0f};
inline constexpr float CornerRadius = 16.0f;
inline constexpr float BodySize = 32.0f;
inline constexpr float ButtonSize = 36.0f;
inline constexpr float TitleSize = 48.0f;
inline constexpr float MoneySize = 44.0f;
} // namespace ScreenStyle

} // namespace qm
