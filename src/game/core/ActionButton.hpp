#pragma once

#include <glm/vec2.hpp>

namespace qm {

class Button;
class Widget;

// The big buttons of the hand's modes (place, take, throw, open...), stacked in a screen corner.
inline constexpr glm::vec2 kActionButtonSize{240.0f, 96.0f};

// A button in that style on `parent` (of that size unless told), anchored and pivoted at `corner`
// (0..1 on each axis) and placed at `position` from it.
Button& AddActionButton(Widget& parent, const char* name, const char* text, glm::vec2 corner,
                        glm::vec2 position, glm::vec2 size = kActionButtonSize);

} // namespace qm
