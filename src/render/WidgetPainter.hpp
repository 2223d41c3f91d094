#pragma once

#include "platform/ui/Rect.hpp"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

struct ImDrawList;

namespace qm {

class Button;
class Canvas;
class FontSet;
class Image;
class Joystick;
class Label;
class Slider;
class TextInput;
class Widget;

// Draws a widget tree into an ImGui draw list, children over parents and later siblings over
// earlier ones, each widget in its own look: images (rounded, bordered, partly filled),
// buttons by state, labels with their mark-up, sliders, text fields with a caret, the stick.
class WidgetPainter {
public:
    WidgetPainter(const Canvas& canvas, const FontSet& fonts, ImDrawList& list, float seconds);

    // The GPU texture an image's sprite names (a card's or a pack's face), 0 for none: such
    // images show the picture instead of their plain colour.
    using SpriteTextures = std::function<unsigned int(const std::string& sprite)>;
    void SetSpriteTextures(SpriteTextures lookup) { sprites_ = std::move(lookup); }

    // Whether a widget hides the whole screen under opaque paint (a loading screen): then
    // neither the 3D view nor the widgets painted before it can show, and Paint starts there.
    bool CoversScreen() const { return cover_ != nullptr; }
    void Paint();

private:
    struct ScreenBox {
        glm::vec2 min;
        glm::vec2 max;
    };
    static bool Holds(const ScreenBox& outer, const ScreenBox& inner);

    static glm::vec4 ImageColor(const Image& image);
    // Keeps the last widget in painting order that covers all of `visible`, the whole screen.
    void FindCover(const Widget& widget, ScreenBox visible);
    void PaintNode(const Widget& widget);
    void PaintSelf(const Widget& widget, const ScreenBox& box);
    void PaintImage(const Image& image, glm::vec4 color, const ScreenBox& box);
    void PaintLabel(const Label& label, const ScreenBox& box);
    void PaintSlider(const Slider& slider, const ScreenBox& box);
    void PaintTextInput(const TextInput& input, const ScreenBox& box);
    void PaintJoystick(const Joystick& stick);
    void Fill(ScreenBox box, glm::vec4 color, float rounding);
    void Radial(const ScreenBox& box, float amount, glm::vec4 color);

    ScreenBox ToScreen(const Rect& canvasRect) const;
    glm::vec2 ToScreen(glm::vec2 canvasPoint) const;
    float Units(const Widget& widget, float canvasUnits) const;

    const Canvas& canvas_;
    const FontSet& fonts_;
    ImDrawList& list_;
    float seconds_;
    ScreenBox screen_; // the whole window, in screen points
    const Widget* cover_ = nullptr;
    SpriteTextures sprites_;
    bool painting_ = true;
};

} // namespace qm
