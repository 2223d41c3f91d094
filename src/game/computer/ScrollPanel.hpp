#pragma once

#include "platform/ui/WheelScrolled.hpp"
#include "platform/ui/Widget.hpp"

#include <string>
#include <utility>

namespace qm {

// A clipped viewport over a column of rows of any height, stacked from the top, that the
// player drags up and down. The portal's lists are short and hold rows that keep their own
// typed amounts, so unlike ScrollList every row is a real widget of its own.
class ScrollPanel : public Widget, public WheelScrolled {
public:
    explicit ScrollPanel(std::string name);

    // Appends a row under the last one, as wide as the panel.
    template <typename T, typename... Args>
    T& AddRow(std::string name, float height, Args&&... args) {
        T& row = content_->AddChild<T>(std::move(name), std::forward<Args>(args)...);
        row.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row.SetPivot({0.5f, 1.0f});
        row.SetSize({0.0f, height});
        row.SetAnchoredPosition({0.0f, -nextY_});
        nextY_ += height + spacing_;
        contentHeight_ = nextY_;
        ScrollTo(offset_);
        return row;
    }

    Widget& Content() const { return *content_; }
    float ContentHeight() const { return contentHeight_; }
    // The scrolled extent, for a list that hides some of its rows.
    void SetContentHeight(float height);
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float ScrollOffset() const { return offset_; }
    float MaxScrollOffset() const;
    void ScrollTo(float offset);
    // A turn of the wheel moves the rows by about one short row.
    void ScrollByWheel(float lines) override { ScrollTo(offset_ - lines * kWheelStep); }
    static constexpr float kWheelStep = 90.0f;

protected:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    Widget* content_ = nullptr;
    float nextY_ = 0.0f;
    float contentHeight_ = 0.0f;
    float spacing_ = 12.0f;
    float offset_ = 0.0f;
    float dragStartOffset_ = 0.0f;
    float dragStartY_ = 0.0f;
};

} // namespace qm
