/*
 * Creates labels, buttons and panels under a given parent, places each through Put and gives it
 * the ScreenStyle look, then returns it so the caller can override single settings.
 */
#include "game/computer/PortalWidgets.hpp"

#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm::PortalWidgets {

// With anchor and pivot at the same point, the offset is the gap between matching corners: anchor
// (1,1) with position (-24,-20) leaves 24 units free at the right and 20 at the top.
void Put(Widget& widget, const Place& place) {
    widget.SetAnchor(place.anchor);
    widget.SetPivot(place.anchor);
    widget.SetAnchoredPosition(place.position);
    widget.SetSize(place.size);
}

namespace {
// Text lines up with the side its widget is anchored to: x of 0 gives Left, 0.5 Center and 1
// Right. Exactly 0.25 or 0.75 still counts as Center.
HorizontalAlign AlignFor(const glm::vec2& anchor) {
    if (anchor.x < 0.25f) {
        return HorizontalAlign::Left;
    }
    return anchor.x > 0.75f ? HorizontalAlign::Right : HorizontalAlign::Center;
}
} // namespace

Label& AddText(Widget& parent, const std::string& name, const std::string& text, const Place& place,
               float fontSize, bool bold) {
    auto& label = parent.AddChild<Label>(name, text);
    Put(label, place);
    label.SetColor(ScreenStyle::Text);
    label.SetFontSize(fontSize);
    label.SetBold(bold);
    label.SetAlignment(AlignFor(place.anchor), VerticalAlign::Middle);
    return label;
}

Button& AddButton(Widget& parent, const std::string& name, const std::string& text, const Place& place) {
    auto& button = parent.AddChild<Button>(name);
    Put(button, place);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    Label& caption = button.SetText(text);
    caption.SetFontSize(ScreenStyle::ButtonSize);
    caption.SetBold(true);
    caption.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    return button;
}

Image& AddPanel(Widget& parent, const std::string& name, const Place& place) {
    auto& panel = parent.AddChild<Image>(name);
    Put(panel, place);
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetBorder(2.0f, ScreenStyle::PanelBorder);
    panel.SetRaycastTarget(true);
    return panel;
}

} // namespace qm::PortalWidgets
