#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

// Panels stop pointers from reaching the world behind them unless told otherwise.
Image::Image(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetBorder(float width, glm::vec4 color) {
    borderWidth_ = width;
    borderColor_ = color;
}

} // namespace qm
