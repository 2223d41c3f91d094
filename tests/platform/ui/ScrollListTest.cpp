/*
 * Drives a list of 1000 items that is shown through a small set of recycled row widgets. The
 * fixture supplies two callbacks, one that creates a row button and one that writes an item index
 * into it, and counts the calls to both. Tests scroll by code or by simulated touches, then
 * compare the visible range, row positions, captions and counters with values worked out from the
 * 100-unit row height. Because a row changes its item while scrolling, its caption is what tells
 * which item it stands for.
 */
#include "platform/ui/ScrollList.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

// 1000 items of 100 units in a viewport 800 units tall (y 140..940 on the canvas).
class ScrollListTest : public ::testing::Test {
protected:
    // Nine rows come from 800 / 100 = 8 that fit, plus one so that a partly scrolled view has no
    // gap. They already exist when a test body starts, which is why tests compare binds with a
    // value saved beforehand.
    ScrollListTest() {
        list.SetSize({600.0f, 800.0f});
        list.SetRowHeight(100.0f);
        list.SetDataSource(
            1000,
            [this](Widget& content) -> Widget& {
                ++made;
                Button& row = content.AddChild<Button>("Row");
                row.SetText("");
                // The caption is read when the click happens, not when the row is made, so a
                // recycled row reports the item it shows at that moment.
                clicks.push_back(
                    row.OnClick.Subscribe([this, &row] { clicked.push_back(row.TextLabel()->Text()); }));
                return row;
            },
            [this](Widget& row, int index) {
                ++binds;
                static_cast<Button&>(row).SetText(std::to_string(index));
            });
    }

    // Every bound row shows its own index and sits where that index belongs.
    void ExpectRowsMatchRange() {
        // The range is half-open: last is one past the final bound item.
        const ScrollList::Range range = list.VisibleRange();
        const float top = list.ScreenRect().max.y;
        for (int index = range.first; index < range.last; ++index) {
            SCOPED_TRACE(index);
            auto* row = static_cast<Button*>(list.RowFor(index));
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->ActiveInHierarchy());
            EXPECT_EQ(row->TextLabel()->Text(), std::to_string(index));
            // Canvas y grows upwards, so later rows have smaller y. With an offset of 250, the top
            // of row 2 is at 940 - (200 - 250) = 990, which is 50 units above the viewport.
            EXPECT_NEAR(row->ScreenRect().max.y, top - (100.0f * index - list.ScrollOffset()), 1e-3f);
        }
    }

    void Send(TouchPhase phase, glm::vec2 canvasPoint) {
        canvas.Pointer(0, phase, canvas.CanvasToScreen(canvasPoint));
    }

    // Declaration order matters here: the list reference is initialised from canvas, and the
    // subscriptions in clicks are destroyed before the canvas that holds their buttons.
    Canvas canvas;
    ScrollList& list = canvas.AddChild<ScrollList>("Products");
    int made = 0;
    int binds = 0;
    std::vector<Subscription> clicks;
    std::vector<std::string> clicked;
};

TEST_F(ScrollListTest, KeepsOnlyTheVisibleRowsPlusOne) {
    EXPECT_EQ(made, 9);
    EXPECT_EQ(list.RowCount(), 9);
    EXPECT_EQ(list.Content().ChildCount(), 9u);
    EXPECT_EQ(list.VisibleRange().first, 0);
    EXPECT_EQ(list.VisibleRange().last, 9);
    ExpectRowsMatchRange();
}

TEST_F(ScrollListTest, ScrollingRebindsRecycledRowsToTheRightItems) {
    list.ScrollTo(25000.0f);
    EXPECT_EQ(list.VisibleRange().first, 250);
    EXPECT_EQ(list.VisibleRange().last, 259);
    EXPECT_EQ(made, 9);
    ExpectRowsMatchRange();
    EXPECT_EQ(list.RowFor(0), nullptr);

    list.ScrollToIndex(500);
    // The offset becomes 50000 + 150 = 50150, and 50150 / 100 rounds down to row 501.
    list.ScrollTo(list.ScrollOffset() + 150.0f); // half-way into row 501
    EXPECT_EQ(list.VisibleRange().first, 501);
    ExpectRowsMatchRange();
}

TEST_F(ScrollListTest, ScrollingOneRowBindsOnlyTheRowThatCameIntoView) {
    const int before = binds;
    list.ScrollTo(100.0f);
    // The range moves from 0..9 to 1..10, so the widget that showed item 0 is bound to item 9 and
    // the other eight keep their binding.
    EXPECT_EQ(binds - before, 1);
    ExpectRowsMatchRange();
}

TEST_F(ScrollListTest, OffsetStopsAtTheEndsAndSparesRowsHide) {
    list.ScrollTo(1e9f);
    // The largest offset is 1000 * 100 - 800 = 99200, where the last item touches the bottom edge.
    // Nine rows from 992 would reach past item 999, so the range stops at 1000 and the ninth
    // widget is deactivated, not destroyed.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 99200.0f);
    EXPECT_EQ(list.VisibleRange().first, 992);
    EXPECT_EQ(list.VisibleRange().last, 1000);
    ExpectRowsMatchRange();
    int shown = 0;
    for (std::size_t i = 0; i < list.Content().ChildCount(); ++i) {
        shown += list.Content().Child(i).ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 8);
    list.ScrollTo(-50.0f);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
}

TEST_F(ScrollListTest, FewerItemsThanRowsMakeFewerRows) {
    list.ScrollTo(5000.0f);
    list.SetItemCount(3);
    // Three items take 300 units, less than the viewport, so the old offset of 5000 has to fall
    // back to 0.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Content().ChildCount(), 3u);
    ExpectRowsMatchRange();
    list.SetItemCount(0);
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(ScrollListTest, ReloadBindsEveryRowAgain) {
    const int before = binds;
    list.ReloadData();
    EXPECT_EQ(binds - before, 9);
}

TEST_F(ScrollListTest, DraggingScrollsEvenWhenStartedOnARowButton) {
    Send(TouchPhase::Began, {960.0f, 890.0f}); // on row 0
    Send(TouchPhase::Moved, {960.0f, 1000.0f});
    Send(TouchPhase::Moved, {960.0f, 1140.0f});
    Send(TouchPhase::Ended, {960.0f, 1140.0f});
    // The finger travels 1140 - 890 = 250 units upwards, and the whole distance counts from the
    // point of the press. Turning into a drag also takes the click away from the row button.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 250.0f);
    EXPECT_EQ(list.VisibleRange().first, 2);
    EXPECT_TRUE(clicked.empty());
    ExpectRowsMatchRange();
}

TEST_F(ScrollListTest, TappingARowClicksTheItemShownThere) {
    list.ScrollTo(1000.0f);
    // At offset 1000 row 10 covers y 840..940 and row 11 covers 740..840, so 790 is the middle of
    // row 11. Lifting 2 units away still counts as a tap.
    Send(TouchPhase::Began, {960.0f, 790.0f}); // second row from the top
    Send(TouchPhase::Ended, {960.0f, 792.0f});
    EXPECT_EQ(clicked, (std::vector<std::string>{"11"}));
}

TEST_F(ScrollListTest, RowsAreNotHitOutsideTheViewport) {
    list.ScrollTo(50.0f); // row 8 now hangs below the bottom edge
    ASSERT_NE(list.RowFor(8), nullptr);
    // Row 8 spans y 90..190 at offset 50 while the viewport ends at 140. The point at y 120 is
    // therefore inside the row but clipped away, and y 150 is inside both.
    EXPECT_LT(list.RowFor(8)->ScreenRect().min.y, 140.0f);
    EXPECT_EQ(canvas.HitTest({960.0f, 120.0f}), nullptr);
    EXPECT_EQ(canvas.HitTest({960.0f, 150.0f}), list.RowFor(8));
}

} // namespace
} // namespace qm
