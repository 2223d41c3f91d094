/*
 * Holds a text's source and style and parses them only when the result is asked for. Setters that
 * affect parsing mark the cached result stale, and Parsed rebuilds it on the next read. Awake and
 * OnDestroy add and remove the text in the scene's registry, which keeps a bare pointer to it.
 */
#include "platform/visual/WorldText.hpp"

#include "platform/GameObject.hpp"
#include "platform/visual/VisualRegistry.hpp"

#include <utility>

namespace qm {

namespace {
constexpr float kCentimetres = 100.0f;
constexpr float kSmallestLine = 0.001f;
} // namespace

WorldText::WorldText(std::string text, float lineHeight)
    : text_(std::move(text)), lineHeight_(lineHeight > kSmallestLine ? lineHeight : kSmallestLine) {}

void WorldText::SetText(std::string text) {
    // Setting the same string every frame causes no new parse.
    if (text != text_) {
        text_ = std::move(text);
        parsedValid_ = false;
    }
}

void WorldText::SetLineHeight(float metres) {
    // A NaN fails the comparison and so becomes the smallest line too.
    lineHeight_ = metres > kSmallestLine ? metres : kSmallestLine;
    parsedValid_ = false;
}

void WorldText::SetColor(glm::vec4 color) {
    color_ = color;
    parsedValid_ = false;
}

void WorldText::SetBold(bool bold) {
    bold_ = bold;
    parsedValid_ = false;
}

const MarkedUpText& WorldText::Parsed() const {
    if (!parsedValid_) {
        parsed_ = TextMarkup::Parse(text_, color_, lineHeight_ * kCentimetres, bold_);
        parsedValid_ = true;
    }
    return parsed_;
}

glm::vec3 WorldText::WorldAnchor() const {
    return GetTransform().TransformPoint(offset_);
}

void WorldText::Awake() {
    VisualRegistry::Of(GetScene()).Add(*this);
    registered_ = true;
}

void WorldText::OnDestroy() {
    // If Awake never ran there is nothing to remove, and calling Of could create a registry
    // needlessly.
    if (registered_) {
        VisualRegistry::Of(GetScene()).Remove(*this);
        registered_ = false;
    }
}

} // namespace qm
