/*
 * Sends wheel turns through TouchInput into a Canvas and checks how far the list under the pointer
 * scrolls. The fixture builds the widgets and the screen size, and Turn plays one whole frame of
 * input. The table cases start from a set offset and compare the offset afterwards, while the last
 * test watches a row's click event instead.
 */
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollList.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A list of 50 rows of buttons on the left, a plain panel on the right, on a 1920 x 1080 screen.
class ScrollWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.SetScreenSize(1920.0f, 1080.0f);
        list = &canvas.AddChild<ScrollList>("List");
        list->SetAnchor({0.0f, 0.0f});
        list->SetPivot({0.0f, 0.0f});
        list->SetAnchoredPosition({100.0f, 100.0f});
        list->SetSize({600.0f, 800.0f});
        list->SetRowHeight(100.0f);
        list->SetDataSource(
            50,
            [](Widget& content) -> Widget& {
                auto& row = content.AddChild<Button>("Row");
                // Makes the row itself a target for the pointer, so a turn over a button still has
                // to reach the list around it.
                row.SetRaycastTarget(true);
                return row;
            },
            [](Widget&, int) {});
        auto& panel = canvas.AddChild<Image>("Panel");
        panel.SetAnchor({0.0f, 0.0f});
        panel.SetPivot({0.0f, 0.0f});
        panel.SetAnchoredPosition({1000.0f, 100.0f});
        panel.SetSize({600.0f, 800.0f});
        // The panel takes the pointer too, so a turn over it is a hit on another widget rather
        // than on empty screen.
        panel.SetRaycastTarget(true);
        touches.SetScreenSize({1920.0f, 1080.0f});
    }
    // One frame of input: the frame is begun, the turn is added, and the canvas then hands it out.
    // Negative lines scroll down, towards larger offsets.
    void Turn(glm::vec2 pixel, float lines) {
        touches.BeginFrame();
        touches.AddScroll(Scroll{pixel, lines});
        canvas.DispatchTouches(touches);
    }

    Canvas canvas;
    TouchInput touches;
    ScrollList* list = nullptr;
};

struct WheelCase {
    const char* name;
    glm::vec2 pixel; // window pixels, top-left origin
    float startOffset;
    float lines;
    // The start offset less 100 per line, kept within the list's range: 1000 with 2 lines gives
    // 800, and 4000 with -5 lines would give 4500 but stops at 4200.
    float offset;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollWheelCases : public ScrollWheelTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollWheelCases, TheWheelScrollsTheListUnderThePointerByRows) {
    const WheelCase& c = GetParam();
    list->ScrollTo(c.startOffset);
    Turn(c.pixel, c.lines);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), c.offset);
}

// The list spans window x 100..700, y 180..980; 50 rows of 100 in 800 scroll up to 4200.
INSTANTIATE_TEST_SUITE_P(
    Wheel, ScrollWheelCases,
    ::testing::Values(WheelCase{"DownOverARowScrollsDown", {400, 500}, 0.0f, -3.0f, 300.0f},
                      WheelCase{"UpScrollsBackUp", {400, 500}, 1000.0f, 2.0f, 800.0f},
                      WheelCase{"HalfANotchIsHalfARow", {400, 500}, 1000.0f, -0.5f, 1050.0f},
                      WheelCase{"StopsAtTheTop", {400, 500}, 100.0f, 5.0f, 0.0f},
                      WheelCase{"StopsAtTheEnd", {400, 500}, 4000.0f, -5.0f, 4200.0f},
                      WheelCase{"OverAnotherPanelNothing", {1300, 500}, 1000.0f, -3.0f, 1000.0f},
                      WheelCase{"OverNothingNothing", {1800, 50}, 1000.0f, -3.0f, 1000.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollWheelTest, AWheelTurnPressesNoButton) {
    int clicks = 0;
    // The cast is to a reference, so it throws if the row is not a Button.
    Button& row = dynamic_cast<Button&>(*list->RowFor(0));
    const Subscription s = row.OnClick.Subscribe([&] { ++clicks; });
    Turn({400, 930}, -1.0f);
    Turn({400, 930}, 1.0f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(canvas.Consumed(0));
}

} // namespace
} // namespace qm
