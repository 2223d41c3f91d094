/*
 * Draws a canvas's widget tree into an ImGui draw list, parents before children and siblings in
 * order, so later widgets lie on top. The constructor walks the tree once to find the last opaque
 * image that covers the whole screen, and Paint walks it again, drawing nothing until it reaches
 * that image. Both walks must skip and clip alike, and the tree must not change between them.
 * Rectangles and sizes are converted from canvas units to window pixels before anything is drawn.
 */
#include "render/WidgetPainter.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextInput.hpp"
#include "render/FontSet.hpp"
#include "render/TextLayout.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <imgui.h>
#include <numbers>

namespace qm {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Padding and rounding are in canvas units and pass through Units before use; the blink time is in
// seconds.
constexpr float kFieldPadding = 14.0f;
constexpr float kFieldRounding = 10.0f;
constexpr float kCaretBlink = 0.53f;

ImU32 Color32(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

ImVec2 Im(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

glm::vec4 WithAlpha(glm::vec4 c, float alpha) {
    return glm::vec4(glm::vec3(c), c.a * alpha);
}

// These shares, like those of Down, are what TextLayout::Align expects; a value not tested for
// falls to the last one, 1.
float Across(HorizontalAlign a) {
    return a == HorizontalAlign::Left ? 0.0f : (a == HorizontalAlign::Center ? 0.5f : 1.0f);
}

float Down(VerticalAlign a) {
    return a == VerticalAlign::Top ? 0.0f : (a == VerticalAlign::Middle ? 0.5f : 1.0f);
}

// Paint this opaque lets nothing under it through, once rounded to a byte.
constexpr float kOpaque = 1.0f - 0.5f / 255.0f;

} // namespace

// The screen box is computed from canvas_, so that member has to be declared before screen_.
WidgetPainter::WidgetPainter(const Canvas& canvas, const FontSet& fonts, ImDrawList& list, float seconds)
    : canvas_(canvas), fonts_(fonts), list_(list),
      seconds_(seconds), screen_{glm::vec2(0.0f), canvas_.ScreenSize()} {
    for (std::size_t i = 0; i < canvas_.ChildCount(); ++i) {
        FindCover(canvas_.Child(i), screen_);
    }
}

void WidgetPainter::Paint() {
    // With no cover, drawing starts at the first widget; otherwise PaintNode switches it on at the
    // cover.
    painting_ = cover_ == nullptr;
    for (std::size_t i = 0; i < canvas_.ChildCount(); ++i) {
        PaintNode(canvas_.Child(i));
    }
}

// Touching edges count as held, so an image exactly the size of the screen qualifies as a cover.
bool WidgetPainter::Holds(const ScreenBox& outer, const ScreenBox& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

// Shared by the cover search and the painting, so the opacity that is tested is the opacity that
// is drawn. A button's colour depends on its state and takes its effective alpha here.
glm::vec4 WidgetPainter::ImageColor(const Image& image) {
    if (const auto* button = dynamic_cast<const Button*>(&image)) {
        return WithAlpha(button->StateColor(), button->EffectiveAlpha());
    }
    return image.DrawColor();
}

void WidgetPainter::FindCover(const Widget& widget, ScreenBox visible) {
    // The same walk as painting: what PaintNode skips cannot cover anything either.
    if (!widget.ActiveSelf() || widget.EffectiveAlpha() <= 0.0f) {
        return;
    }
    const ScreenBox box = ToScreen(widget.ScreenRect());
    const auto* image = dynamic_cast<const Image*>(&widget);
    // A partial fill, rounded corners, some transparency or a clip would each let something
    // beneath show. Later finds overwrite earlier ones, which leaves the topmost cover, as this
    // order is the painting order.
    if (image != nullptr && image->FillAmount() >= 1.0f && image->CornerRadius() <= 0.0f &&
        ImageColor(*image).a >= kOpaque && Holds(box, screen_) && Holds(visible, screen_)) {
        cover_ = &widget;
    }
    if (widget.ClipsChildren()) {
        // Narrows the area for the children only, as PaintNode does. On an 800 by 600 screen, a
        // clipping panel from x = 100 to 500 rules out everything inside it as a cover.
        visible = ScreenBox{glm::max(visible.min, box.min), glm::min(visible.max, box.max)};
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        FindCover(widget.Child(i), visible);
    }
}

glm::vec2 WidgetPainter::ToScreen(glm::vec2 canvasPoint) const {
    return canvas_.CanvasToScreen(canvasPoint);
}

WidgetPainter::ScreenBox WidgetPainter::ToScreen(const Rect& r) const {
    // Canvas y grows upwards, window y downwards: the top edge is max.y.
    return ScreenBox{ToScreen(glm::vec2(r.min.x, r.max.y)), ToScreen(glm::vec2(r.max.x, r.min.y))};
}

// A radius of 10 at world scale 1.5 and scale factor 2 comes to 30 pixels. The vertical scale
// stands for both directions.
float WidgetPainter::Units(const Widget& widget, float canvasUnits) const {
    return canvasUnits * widget.WorldScale().y * canvas_.ScaleFactor();
}

void WidgetPainter::PaintNode(const Widget& widget) {
    // Leaves out the whole subtree, so children of a hidden widget are not visited.
    if (!widget.ActiveSelf() || widget.EffectiveAlpha() <= 0.0f) {
        return;
    }
    const ScreenBox box = ToScreen(widget.ScreenRect());
    // Once on, this stays on for the rest of the walk, so the cover, its children and all that
    // follows are drawn.
    painting_ = painting_ || &widget == cover_;
    if (painting_) {
        PaintSelf(widget, box);
    }
    if (widget.ClipsChildren()) {
        // Clips are pushed even while nothing is drawn, because the cover may lie deeper in this
        // subtree and its children still need them. Passing true intersects with the clip already
        // in force.
        list_.PushClipRect(Im(box.min), Im(box.max), true);
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        PaintNode(widget.Child(i));
    }
    if (widget.ClipsChildren()) {
        list_.PopClipRect();
    }
}

// The first matching type wins, so buttons are drawn by the image branch, and a class derived from
// another one in this chain has to be tested before it. Other widgets draw nothing themselves,
// though PaintNode still visits their children.
void WidgetPainter::PaintSelf(const Widget& widget, const ScreenBox& box) {
    if (const auto* image = dynamic_cast<const Image*>(&widget)) {
        PaintImage(*image, ImageColor(*image), box);
    } else if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        PaintLabel(*label, box);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) {
        PaintSlider(*slider, box);
    } else if (const auto* input = dynamic_cast<const TextInput*>(&widget)) {
        PaintTextInput(*input, box);
    } else if (const auto* stick = dynamic_cast<const Joystick*>(&widget)) {
        PaintJoystick(*stick);
    }
}

void WidgetPainter::Fill(ScreenBox box, glm::vec4 color, float rounding) {
    const glm::vec2 size = box.max - box.min;
    if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // Limits the radius to half the shorter side: 30 on a 100 by 20 box becomes 10. Callers can
    // thus pass an oversized value to get fully round ends.
    rounding = std::min(rounding, 0.5f * std::min(size.x, size.y));
    list_.AddRectFilled(Im(box.min), Im(box.max), Color32(color), rounding);
}

void WidgetPainter::Radial(const ScreenBox& box, float amount, glm::vec4 color) {
    // A pie from twelve o'clock, clockwise on screen.
    const glm::vec2 centre = (box.min + box.max) * 0.5f;
    const float radius = 0.5f * std::min(box.max.x - box.min.x, box.max.y - box.min.y);
    // Segments follow the angle, with at least three: a quarter gives 16 triangles of 5.6 degrees
    // each, while an amount of 0.01 still gets three.
    const int steps = std::max(3, static_cast<int>(std::ceil(64.0f * amount)));
    // With y running down, minus a quarter turn points up and growing angles go clockwise.
    const float start = -0.5f * kPi;
    const ImU32 c = Color32(color);
    for (int i = 0; i < steps; ++i) {
        const float a0 = start + 2.0f * kPi * amount * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = start + 2.0f * kPi * amount * static_cast<float>(i + 1) / static_cast<float>(steps);
        list_.AddTriangleFilled(Im(centre), Im(centre + radius * glm::vec2(std::cos(a0), std::sin(a0))),
                                Im(centre + radius * glm::vec2(std::cos(a1), std::sin(a1))), c);
    }
}

void WidgetPainter::PaintImage(const Image& image, glm::vec4 color, const ScreenBox& box) {
    const float rounding = Units(image, image.CornerRadius());
    const float amount = image.FillAmount();
    // No sprite source, no sprite name or a returned id of 0 all lead to the plain colour. A
    // sprite also needs a full fill, and takes only the alpha of the colour.
    const unsigned int sprite = sprites_ && !image.Sprite().empty() ? sprites_(image.Sprite()) : 0u;
    if (amount >= 1.0f && sprite != 0u) {
        // Painted textures run from the bottom row up; the screen's y runs down.
        list_.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(sprite)), Im(box.min),
                              Im(box.max), ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f),
                              Color32(glm::vec4(1.0f, 1.0f, 1.0f, color.a)), rounding);
    } else if (amount >= 1.0f) {
        Fill(box, color, rounding);
    } else if (amount > 0.0f) {
        ScreenBox part = box;
        switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            part.max.x = box.min.x + (box.max.x - box.min.x) * amount;
            Fill(part, color, rounding);
            break;
        case FillMethod::Vertical:
            // Fills from the bottom up: for a box from y = 100 to 300 at 0.25, the top edge moves
            // to 250.
            part.min.y = box.max.y - (box.max.y - box.min.y) * amount;
            Fill(part, color, rounding);
            break;
        case FillMethod::Radial:
            Radial(box, amount, color);
            break;
        }
    }
    // The border goes round the whole box whatever the fill amount, even at zero, and after the
    // fill so that it stays on top.
    if (image.BorderWidth() > 0.0f) {
        const glm::vec4 border = WithAlpha(image.BorderColor(), image.EffectiveAlpha());
        list_.AddRect(Im(box.min), Im(box.max), Color32(border), rounding, 0,
                      Units(image, image.BorderWidth()));
    }
}

void WidgetPainter::PaintLabel(const Label& label, const ScreenBox& box) {
    const float alpha = label.EffectiveAlpha();
    const float scale = label.WorldScale().y * canvas_.ScaleFactor();
    const FontSet& fonts = fonts_;
    // The scale makes the layout work in pixels, so the box's width can serve directly as the wrap
    // limit, with 0 for no wrapping, and the piece positions need only the box's corner added.
    TextLayout layout = TextLayout::Lay(
        label.Runs(), label.LineCount(), scale,
        [&fonts](bool bold, float size) { return fonts.Screen(bold, size); },
        label.WordWrap() ? box.max.x - box.min.x : 0.0f);
    layout.Align(box.max - box.min, Across(label.HAlign()), Down(label.VAlign()));
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        const glm::vec2 at = box.min + piece.position;
        list_.AddText(piece.font, piece.size, Im(at), Color32(WithAlpha(piece.color, alpha)),
                      piece.text.c_str(), piece.text.c_str() + piece.text.size());
    }
}

void WidgetPainter::PaintSlider(const Slider& slider, const ScreenBox& box) {
    const float alpha = slider.EffectiveAlpha();
    const float height = box.max.y - box.min.y;
    const float middle = (box.min.y + box.max.y) * 0.5f;
    const float radius = height * 0.5f;
    // The track takes 0.32 of the height, centred; passing the full height as its rounding makes
    // Fill round the ends completely.
    const ScreenBox track{{box.min.x, middle - height * 0.16f}, {box.max.x, middle + height * 0.16f}};
    Fill(track, slider.DrawColor(), height);
    // A box from x = 100 to 300 at value 0.25 puts the handle's centre at 150. At 0 the filled
    // part has no width and Fill skips it, and at both ends half the handle reaches past the box.
    const float x = box.min.x + (box.max.x - box.min.x) * slider.NormalizedValue();
    Fill(ScreenBox{track.min, {x, track.max.y}}, WithAlpha(slider.FillColor(), alpha), height);
    glm::vec4 handle = WithAlpha(slider.HandleColor(), alpha);
    if (!slider.IsInteractable()) {
        handle = glm::vec4(0.6f, 0.62f, 0.66f, handle.a);
    }
    list_.AddCircleFilled(ImVec2(x, middle), radius, Color32(handle), 24);
}

void WidgetPainter::PaintTextInput(const TextInput& input, const ScreenBox& box) {
    const float alpha = input.EffectiveAlpha();
    Fill(box, input.DrawColor(), Units(input, kFieldRounding));
    const float size = Units(input, input.FontSize());
    ImFont* font = fonts_.Screen(false, size);
    // Leaves before the clip is pushed, so the clip stack stays balanced; the field's background
    // is already drawn.
    if (font == nullptr) {
        return;
    }
    const bool placeholder = input.ShowsPlaceholder();
    const std::string& text = placeholder ? input.Placeholder() : input.Text();
    glm::vec4 color = WithAlpha(input.TextColor(), alpha);
    if (placeholder) {
        color.a *= 0.45f;
    }
    const float padding = Units(input, kFieldPadding);
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str(), text.c_str() + text.size()).x;
    // Long text keeps its end, where typing happens, in view.
    const float room = box.max.x - box.min.x - 2.0f * padding;
    // Text 260 wide in a room of 200 moves left by 60, so its end meets the right padding. A
    // placeholder is not moved and shows its beginning.
    const float shift = !placeholder && width > room ? width - room : 0.0f;
    const glm::vec2 at{box.min.x + padding - shift, (box.min.y + box.max.y - size) * 0.5f};
    // Clips at half the padding, which leaves a margin for the caret just past the text.
    list_.PushClipRect(Im(box.min + glm::vec2(padding * 0.5f, 0.0f)),
                       Im(box.max - glm::vec2(padding * 0.5f, 0.0f)), true);
    list_.AddText(font, size, Im(at), Color32(color), text.c_str(), text.c_str() + text.size());
    // Shown for the first half of each 1.06-second cycle: at 1.2 seconds the remainder is 0.14, so
    // the caret is visible. Over a placeholder it stands at the start.
    if (input.IsFocused() && std::fmod(seconds_, 2.0f * kCaretBlink) < kCaretBlink) {
        const float x = at.x + (placeholder ? 0.0f : width) + 2.0f;
        list_.AddLine(ImVec2(x, at.y), ImVec2(x, at.y + size), Color32(WithAlpha(input.TextColor(), alpha)),
                      std::max(1.5f, size * 0.06f));
    }
    list_.PopClipRect();
}

void WidgetPainter::PaintJoystick(const Joystick& stick) {
    const glm::vec4 tint = stick.DrawColor();
    // The ring's radius matches the distance VirtualFingers moves its finger for a push of length
    // 1, so the two formulas have to change together.
    const float range = stick.HandleRange() * stick.WorldScale().x * canvas_.ScaleFactor();
    const glm::vec2 base = ToScreen(stick.BaseCenter());
    const glm::vec2 handle = ToScreen(stick.HandleCenter());
    const float strength = stick.IsHeld() ? 1.0f : 0.7f;
    list_.AddCircleFilled(Im(base), range, Color32(tint * glm::vec4(1, 1, 1, 0.14f * strength)), 48);
    list_.AddCircle(Im(base), range, Color32(tint * glm::vec4(1, 1, 1, 0.4f * strength)), 48,
                    std::max(1.5f, range * 0.03f));
    list_.AddCircleFilled(Im(handle), range * 0.42f, Color32(tint * glm::vec4(1, 1, 1, 0.55f * strength)),
                          36);
}

} // namespace qm
