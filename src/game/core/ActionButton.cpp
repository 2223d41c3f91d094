/*
 * Builds the game's large action buttons, so that colour, corner radius and caption style are set
 * in one place.
 */
#include "game/core/ActionButton.hpp"

#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

Button& AddActionButton(Widget& parent, const char* name, const char* text, glm::vec2 corner,
                        glm::vec2 position, glm::vec2 size) {
    auto& button = parent.AddChild<Button>(name);
    // With anchor and pivot on the same corner, a different size grows away from that corner and
    // leaves the offset unchanged.
    button.SetAnchor(corner);
    button.SetPivot(corner);
    button.SetAnchoredPosition(position);
    button.SetSize(size);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    Label& caption = button.SetText(text);
    caption.SetFontSize(ScreenStyle::ButtonSize);
    caption.SetBold(true);
    return button;
}

} // namespace qm
