/*
 * Drives a joystick through its canvas with touch events and checks the direction it reports.
 * Touches are given in canvas coordinates, converted to screen ones and sent as a single pointer,
 * so a hold starts with Began and lasts until Ended or until the stick is hidden.
 */
#include "platform/ui/Joystick.hpp"

#include "platform/ui/Canvas.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A fixed stick of radius 100 centred at (300, 300).
class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        stick.SetAnchor({0.0f, 0.0f});
        stick.SetAnchoredPosition({300.0f, 300.0f});
        stick.SetSize({200.0f, 200.0f});
    }
    // The pointer id is 0 throughout, so successive calls continue the same touch.
    bool Send(TouchPhase phase, glm::vec2 canvasPoint) {
        return canvas.Pointer(0, phase, canvas.CanvasToScreen(canvasPoint));
    }
    static void ExpectDirection(glm::vec2 actual, glm::vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    }

    Canvas canvas;
    // Created inside the canvas, which therefore has to be declared first.
    Joystick& stick = canvas.AddChild<Joystick>("Movement");
};

struct DirectionCase {
    glm::vec2 offset;
    glm::vec2 expected;
};

// With a range of 100, an offset of 50 gives 0.5. The offset (300, 400) is 500 long, beyond the
// range, so only its direction is left: (0.6, 0.8).
TEST_F(JoystickTest, DirectionIsTheOffsetOverTheRangeNeverLongerThanOne) {
    const DirectionCase cases[] = {
        {{50.0f, 0.0f}, {0.5f, 0.0f}},    {{0.0f, -25.0f}, {0.0f, -0.25f}},
        {{300.0f, 400.0f}, {0.6f, 0.8f}}, {{-100.0f, 0.0f}, {-1.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}},     {{200.0f, 200.0f}, {0.70710678f, 0.70710678f}},
    };
    ASSERT_TRUE(Send(TouchPhase::Began, {300.0f, 300.0f}));
    ASSERT_TRUE(stick.IsHeld());
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.offset.x);
        Send(TouchPhase::Moved, glm::vec2(300.0f) + c.offset);
        ExpectDirection(stick.Direction(), c.expected);
    }
}

TEST_F(JoystickTest, ReleasingOrHidingTheStickZeroesIt) {
    Send(TouchPhase::Began, {350.0f, 300.0f});
    ExpectDirection(stick.Direction(), {0.5f, 0.0f});
    Send(TouchPhase::Ended, {350.0f, 300.0f});
    EXPECT_FALSE(stick.IsHeld());
    ExpectDirection(stick.Direction(), {0.0f, 0.0f});

    Send(TouchPhase::Began, {300.0f, 380.0f});
    stick.SetActive(false);
    ExpectDirection(stick.Direction(), {0.0f, 0.0f});
    stick.SetActive(true);
    // The touch was never begun again after hiding, so this move must not revive the old hold.
    Send(TouchPhase::Moved, {300.0f, 400.0f});
    ExpectDirection(stick.Direction(), {0.0f, 0.0f});
}

TEST_F(JoystickTest, AFixedStickIsGrabbedOnlyInsideItsCircle) {
    // The offset (90, 90) is about 127 long, more than the radius of 100.
    EXPECT_FALSE(Send(TouchPhase::Began, {390.0f, 390.0f})); // inside the square, outside the circle
    EXPECT_FALSE(stick.IsHeld());
}

TEST_F(JoystickTest, AFloatingStickCentresWhereTheFingerLands) {
    stick.SetFloating(true);
    // Half the usual range, so the 25 moved below yields 0.5 instead of 0.25.
    stick.SetHandleRange(50.0f);
    Send(TouchPhase::Began, {390.0f, 390.0f});
    EXPECT_TRUE(stick.IsHeld());
    ExpectDirection(stick.Direction(), {0.0f, 0.0f});
    Send(TouchPhase::Moved, {390.0f, 415.0f});
    ExpectDirection(stick.Direction(), {0.0f, 0.5f});
    EXPECT_EQ(stick.BaseCenter(), glm::vec2(390.0f, 390.0f));
    EXPECT_EQ(stick.HandleCenter(), glm::vec2(390.0f, 415.0f));
}

} // namespace
} // namespace qm
