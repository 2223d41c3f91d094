/*
 * Verifies how a slider limits, rounds and reports its value, and how dragging sets it. Values
 * pass through the range and optional whole-number snapping before they are compared with the
 * current one, and listeners hear about the result when it differs. The drag test goes through a
 * real canvas, so position on the track, capture and notification are checked together.
 */
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Slider.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qm {
namespace {

struct ClampCase {
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

TEST(UiSliderTest, ValueStaysInRangeAndSnapsToWholeNumbers) {
    // Snapping must not leave the range: with 0.5..2.5 the answer is 2, the highest whole number
    // that fits, not 3. NaN ends up at the minimum, and a maximum below the minimum collapses the
    // range onto the minimum.
    const ClampCase cases[] = {
        {0.0f, 10.0f, false, 12.0f, 10.0f}, {0.0f, 10.0f, false, -3.0f, 0.0f},
        {0.0f, 10.0f, false, 2.25f, 2.25f}, {0.0f, 10.0f, true, 3.6f, 4.0f},
        {0.0f, 10.0f, true, 3.4f, 3.0f},    {0.5f, 2.5f, true, 2.5f, 2.0f},
        {1.0f, 5.0f, false, NAN, 1.0f},     {4.0f, 2.0f, false, 3.0f, 4.0f}, // a maximum below the minimum
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.set);
        Slider slider("Price");
        slider.SetRange(c.min, c.max);
        slider.SetWholeNumbers(c.whole);
        // Set last, so the range and the snapping are already in force when the value arrives.
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected);
    }
}

TEST(UiSliderTest, NotifiesOnlyRealChangesAndNotWhenAskedNotTo) {
    Slider slider("Fee");
    slider.SetRange(0.0f, 100.0f);
    std::vector<float> seen;
    Subscription s = slider.OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    slider.SetValue(40.0f);
    slider.SetValue(40.0f);
    slider.SetValue(140.0f);
    slider.SetValue(100.0f); // already there after clamping
    slider.SetValueWithoutNotify(70.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 70.0f);
    slider.SetMaxValue(50.0f); // the value has to move, and says so
    // 140 is reported as 100 because listeners get the clamped value. The repeated 40, the second
    // 100 and the silent 70 add nothing.
    EXPECT_EQ(seen, (std::vector<float>{40.0f, 100.0f, 50.0f}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST(UiSliderTest, DraggingMapsThePointerAcrossTheTrack) {
    Canvas canvas;
    Slider& slider = canvas.AddChild<Slider>("Sensitivity");
    slider.SetSize({400.0f, 40.0f}); // x 760..1160
    slider.SetRange(0.0f, 2.0f);
    std::vector<float> seen;
    Subscription s = slider.OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    auto send = [&](TouchPhase phase, float x) {
        canvas.Pointer(0, phase, canvas.CanvasToScreen({x, 540.0f}));
    };

    send(TouchPhase::Began, 860.0f);
    // (860 - 760) / 400 = 0.25 of the track, and 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_TRUE(slider.Dragging());
    send(TouchPhase::Moved, 1300.0f); // past the end, and far off the track vertically is fine too
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    // Both coordinates are off the track, but the slider holds the pointer and just x counts, so
    // the value clamps to 0.
    canvas.Pointer(0, TouchPhase::Moved, canvas.CanvasToScreen({700.0f, 900.0f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    send(TouchPhase::Ended, 700.0f);
    EXPECT_FALSE(slider.Dragging());
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 2.0f, 0.0f}));

    slider.SetInteractable(false);
    // On an enabled slider this press at the right end would ask for 2; the disabled one keeps its
    // 0.
    send(TouchPhase::Began, 1160.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

} // namespace
} // namespace qm
