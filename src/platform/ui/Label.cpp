/*
 * Stores a label's text and style and parses its mark-up lazily: text changes only mark the cache
 * stale, and the next read of the runs or plain text does the parse.
 */
#include "platform/ui/Label.hpp"

#include <utility>

namespace qm {

Label::Label(std::string name, std::string text) : Widget(std::move(name)), text_(std::move(text)) {}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    cache_.valid = false;
}

void Label::SetAlignment(HorizontalAlign h, VerticalAlign v) {
    hAlign_ = h;
    vAlign_ = v;
}

const MarkedUpText& Label::Parsed() const {
    // Colour, size and bold are compared with the values of the last parse, so their setters need
    // not touch the cache.
    if (!cache_.valid || cache_.color != Color() || cache_.fontSize != fontSize_ || cache_.bold != bold_) {
        cache_.parsed = TextMarkup::Parse(text_, Color(), fontSize_, bold_);
        cache_.color = Color();
        cache_.fontSize = fontSize_;
        cache_.bold = bold_;
        cache_.valid = true;
    }
    return cache_.parsed;
}

} // namespace qm
