/*
 * Scrolls a long list with a small pool of row widgets. A new count, a new row height or a scroll
 * first settles the offset, then EnsureRows grows or shrinks the pool, and Bind assigns items to
 * slots, places the rows and calls the binder. That order matters, because the range Bind works on
 * depends on both the offset and the pool. Dragging and the wheel both end in ScrollTo.
 */
#include "platform/ui/ScrollList.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

ScrollList::ScrollList(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
    SetClipsChildren(true);
    content_ = &AddChild<Widget>("Content");
    content_->StretchToParent();
}

void ScrollList::SetDataSource(int count, RowFactory makeRow, RowBinder bindRow) {
    makeRow_ = std::move(makeRow);
    bindRow_ = std::move(bindRow);
    // The old rows came from the previous factory, so they go before SetItemCount builds new ones.
    // The slots hold plain pointers to them and must be emptied in the same step.
    content_->DestroyChildren();
    slots_.clear();
    SetItemCount(count);
}

void ScrollList::SetItemCount(int count) {
    count_ = std::max(0, count);
    offset_ = std::clamp(offset_, 0.0f, MaxScrollOffset());
    EnsureRows();
    Bind(true);
}

void ScrollList::ReloadData() {
    EnsureRows();
    Bind(true);
}

void ScrollList::Refresh() {
    ScrollTo(offset_);
}

void ScrollList::SetRowHeight(float height) {
    if (height > 0.0f) {
        rowHeight_ = height;
        Refresh();
    }
}

float ScrollList::MaxScrollOffset() const {
    return std::max(0.0f, static_cast<float>(count_) * rowHeight_ - ViewportHeight());
}

void ScrollList::ScrollTo(float offset) {
    // NaN would pass through clamp unchanged and later reach the conversion to int in
    // VisibleRange, which is undefined for it.
    offset_ = std::isnan(offset) ? 0.0f : std::clamp(offset, 0.0f, MaxScrollOffset());
    EnsureRows();
    Bind(false);
}

ScrollList::Range ScrollList::VisibleRange() const {
    if (count_ == 0 || slots_.empty()) {
        return Range{};
    }
    // With rows of 100, offset 250 gives first = 2: item 2 is half scrolled off and still needs a
    // row.
    const int first = std::clamp(static_cast<int>(std::floor(offset_ / rowHeight_)), 0, count_ - 1);
    return Range{first, std::min(count_, first + WantedRowCount())};
}

Widget* ScrollList::RowFor(int index) const {
    for (const Slot& slot : slots_) {
        // Free slots hold -1, so without the second test a negative index would find one of them.
        if (slot.index == index && index >= 0) {
            return slot.row;
        }
    }
    return nullptr;
}

int ScrollList::WantedRowCount() const {
    if (count_ == 0 || !makeRow_) {
        return 0;
    }
    const float viewport = std::max(0.0f, ViewportHeight());
    // A viewport of n rows can show parts of n + 1 rows at once.
    const int visible = static_cast<int>(std::ceil(viewport / rowHeight_)) + 1;
    return std::min(count_, visible);
}

void ScrollList::EnsureRows() {
    const auto wanted = static_cast<std::size_t>(WantedRowCount());
    // Rows are removed from the back, widget first, so the remaining slots keep their bindings.
    while (slots_.size() > wanted) {
        content_->DestroyChild(*slots_.back().row);
        slots_.pop_back();
    }
    while (slots_.size() < wanted) {
        slots_.push_back(Slot{&makeRow_(*content_), -1});
    }
}

// With all false, rows whose item is still in range are left alone and only the others are
// re-bound. With rows of 100 and a viewport of 250 there are four slots; going from offset 0 to
// 250 moves the range from 0..4 to 2..6, so items 2 and 3 keep their rows and the rows of 0 and 1
// take 4 and 5.
void ScrollList::Bind(bool all) {
    const Range range = VisibleRange();
    std::vector<bool> bound(static_cast<std::size_t>(range.last - range.first), false);
    for (Slot& slot : slots_) {
        const bool inRange = slot.index >= range.first && slot.index < range.last;
        if (inRange && !all) {
            bound[static_cast<std::size_t>(slot.index - range.first)] = true;
        } else {
            slot.index = -1;
        }
    }
    std::vector<std::size_t> fresh;
    std::size_t next = 0;
    for (int index = range.first; index < range.last; ++index) {
        if (bound[static_cast<std::size_t>(index - range.first)]) {
            continue;
        }
        // The search for a free slot never goes back, since every slot passed is already taken.
        while (next < slots_.size() && slots_[next].index >= 0) {
            ++next;
        }
        if (next == slots_.size()) {
            break;
        }
        slots_[next].index = index;
        fresh.push_back(next);
    }
    // Near the end the range can be shorter than the pool; slots left at -1 are hidden.
    for (const Slot& slot : slots_) {
        slot.row->SetActive(slot.index >= 0);
        if (slot.index >= 0) {
            Place(slot);
        }
    }
    if (bindRow_) {
        for (std::size_t i : fresh) {
            bindRow_(*slots_[i].row, slots_[i].index);
        }
    }
}

void ScrollList::Place(const Slot& slot) const {
    Widget& row = *slot.row;
    row.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    row.SetPivot(glm::vec2(0.5f, 1.0f));
    row.SetSize(glm::vec2(0.0f, rowHeight_));
    // The y axis points up, so a positive value lies above the top edge: at offset 250 with rows
    // of 100, item 2 is placed at +50.
    row.SetAnchoredPosition(glm::vec2(0.0f, offset_ - static_cast<float>(slot.index) * rowHeight_));
}

void ScrollList::OnPointerDown(const PointerEvent& event) {
    dragging_ = true;
    dragStartOffset_ = offset_;
    dragStartY_ = event.position.y;
}

void ScrollList::OnPointerDrag(const PointerEvent& event) {
    if (!dragging_) {
        return;
    }
    const float scale = WorldScale().y;
    // The offset is computed from the start of the drag, not step by step, so a pointer that
    // overshoots the end and comes back meets the same item again. Dividing by the scale turns
    // canvas units into list units: 30 at scale 2 scrolls 15.
    ScrollTo(dragStartOffset_ + (event.position.y - dragStartY_) / (scale != 0.0f ? scale : 1.0f));
}

void ScrollList::OnPointerUp(const PointerEvent& /*event*/, bool /*releasedOver*/) {
    dragging_ = false;
}

} // namespace qm
