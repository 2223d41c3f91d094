#pragma once

#include "platform/ui/WheelScrolled.hpp"
#include "platform/ui/Widget.hpp"

#include <functional>
#include <string>
#include <vector>

namespace qm {

// A vertical list of many equal rows that keeps only as many row widgets as can be seen at
// once, plus one, and re-binds them to other items as the list scrolls. The list's own
// rectangle is the viewport; item 0 sits at its top. Dragging the list scrolls it, also when
// the drag starts on a button in a row.
class ScrollList : public Widget, public WheelScrolled {
public:
    // Adds one row widget to content (content.AddChild<…>) and returns it.
    using RowFactory = std::function<Widget&(Widget& content)>;
    // Shows item index in the row.
    using RowBinder = std::function<void(Widget& row, int index)>;

    struct Range {
        int first = 0; // first bound item
        int last = 0;  // one past the last bound item
    };

    explicit ScrollList(std::string name);

    void SetDataSource(int count, RowFactory makeRow, RowBinder bindRow);
    int ItemCount() const { return count_; }
    // A new count: the offset is kept within the new end and every row is bound again.
    void SetItemCount(int count);
    // Binds every row again, for data that changed in place.
    void ReloadData();
    // Adjusts the number of rows after the list's rectangle changed size.
    void Refresh();

    float RowHeight() const { return rowHeight_; }
    void SetRowHeight(float height);
    float ViewportHeight() const { return LocalRect().Size().y; }

    // Distance scrolled from the top, in the list's units, within 0..MaxScrollOffset.
    float ScrollOffset() const { return offset_; }
    float MaxScrollOffset() const;
    void ScrollTo(float offset);
    // One turn of the wheel: lines > 0 scroll towards the top, each line a row.
    void ScrollByWheel(float lines) override { ScrollTo(offset_ - lines * rowHeight_); }
    // Puts the item at the top (or as near as the end allows).
    void ScrollToIndex(int index) { ScrollTo(static_cast<float>(index) * rowHeight_); }

    Range VisibleRange() const;
    int RowCount() const { return static_cast<int>(slots_.size()); }
    // The row showing an item, or null when the item is not bound.
    Widget* RowFor(int index) const;
    Widget& Content() const { return *content_; }

protected:
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool releasedOver) override;
    void OnDeactivated() override { dragging_ = false; }

private:
    struct Slot {
        Widget* row = nullptr;
        int index = -1;
    };

    int WantedRowCount() const;
    void EnsureRows();
    void Bind(bool all);
    void Place(const Slot& slot) const;

    Widget* content_ = nullptr;
    int count_ = 0;
    float rowHeight_ = 100.0f;
    float offset_ = 0.0f;
    RowFactory makeRow_;
    RowBinder bindRow_;
    std::vector<Slot> slots_;
    bool dragging_ = false;
    float dragStartOffset_ = 0.0f;
    float dragStartY_ = 0.0f;
};

} // namespace qm
