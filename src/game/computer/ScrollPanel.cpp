/*
 * Scrolls a content widget inside a clipped viewport by shifting it upwards; dragging, the wheel
 * and height changes all go through ScrollTo, which keeps the offset in range.
 */
#include "game/computer/ScrollPanel.hpp"

#include <algorithm>

namespace qm {

ScrollPanel::ScrollPanel(std::string name) : Widget(std::move(name)) {
    SetClipsChildren(true);
    SetRaycastTarget(true);
    content_ = &AddChild<Widget>("Content");
    content_->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content_->SetPivot({0.5f, 1.0f});
    content_->SetSize({0.0f, 0.0f});
}

float ScrollPanel::MaxScrollOffset() const {
    // Content of 500 in a view of 300 scrolls by up to 200; content that fits gives 0.
    return std::max(0.0f, contentHeight_ - LocalRect().Size().y);
}

void ScrollPanel::SetContentHeight(float height) {
    contentHeight_ = std::max(0.0f, height);
    // Shrinking content can leave the offset beyond the new end, so it is clamped again.
    ScrollTo(offset_);
}

void ScrollPanel::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxScrollOffset());
    content_->SetAnchoredPosition({0.0f, offset_});
}

void ScrollPanel::OnPointerDown(const PointerEvent& event) {
    dragStartOffset_ = offset_;
    dragStartY_ = event.position.y;
}

void ScrollPanel::OnPointerDrag(const PointerEvent& event) {
    // Canvas y points up: dragging the finger up shows rows further down.
    ScrollTo(dragStartOffset_ + (event.position.y - dragStartY_) / std::max(WorldScale().y, 1e-4f));
}

} // namespace qm
