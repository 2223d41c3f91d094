#pragma once

#include "platform/ui/Widget.hpp"

#include <string>

namespace qm {

// How a partly filled image shows its fill: horizontal and vertical fill from the left and
// from the bottom, radial fills clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

// A coloured rectangle, optionally showing a named sprite, optionally rounded and bordered,
// and optionally only partly filled (progress bars, the hold ring, the loading bar).
class Image : public Widget {
public:
    explicit Image(std::string name);

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

    // Empty for a plain colour.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    float BorderWidth() const { return borderWidth_; }
    glm::vec4 BorderColor() const { return borderColor_; }
    void SetBorder(float width, glm::vec4 color);

private:
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    std::string sprite_;
    float cornerRadius_ = 0.0f;
    float borderWidth_ = 0.0f;
    glm::vec4 borderColor_{1.0f};
};

} // namespace qm
