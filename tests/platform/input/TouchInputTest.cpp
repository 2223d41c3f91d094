/*
 * Drives TouchInput by hand through press, move, release, cancel and push, and checks what a
 * reader sees in each frame. BeginFrame marks the frame boundary: it settles the previous frame's
 * phases and deltas and drops fingers that have already been seen to end. ExpectTouch compares one
 * finger's phase, position and delta in one go.
 */
#include "platform/input/TouchInput.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The ASSERT leaves only this helper when the touch is null, which keeps the lines below from
// dereferencing it; the calling test goes on.
void ExpectTouch(const Touch* touch, TouchPhase phase, glm::vec2 position, glm::vec2 delta) {
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, phase);
    EXPECT_EQ(touch->position, position);
    EXPECT_EQ(touch->deltaPosition, delta);
}

TEST(TouchInputTest, PhasesAndDeltasFollowTheFingerAcrossFrames) {
    TouchInput input;
    input.BeginFrame();
    input.Press(3, {100.0f, 200.0f});
    ExpectTouch(input.Find(3), TouchPhase::Began, {100.0f, 200.0f}, {0.0f, 0.0f});

    input.BeginFrame();
    ExpectTouch(input.Find(3), TouchPhase::Stationary, {100.0f, 200.0f}, {0.0f, 0.0f});

    input.BeginFrame();
    input.Move(3, {110.0f, 190.0f});
    input.Move(3, {130.0f, 180.0f}); // two reports in one frame add up
    // The delta runs from the position at the start of the frame: 130 - 100 = 30 and 180 - 200 =
    // -20.
    ExpectTouch(input.Find(3), TouchPhase::Moved, {130.0f, 180.0f}, {30.0f, -20.0f});

    input.BeginFrame();
    ExpectTouch(input.Find(3), TouchPhase::Stationary, {130.0f, 180.0f}, {0.0f, 0.0f});
    input.Release(3, {140.0f, 180.0f});
    // A lifted finger stays readable for the rest of its last frame, with the final movement in
    // its delta, and is gone after the next BeginFrame.
    ExpectTouch(input.Find(3), TouchPhase::Ended, {140.0f, 180.0f}, {10.0f, 0.0f});

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.Find(3), nullptr);
}

TEST(TouchInputTest, ATapWithinOneFrameIsSeenBeganThenEnded) {
    TouchInput input;
    input.Press(0, {50.0f, 50.0f});
    // Released in the frame it was pressed in, the finger still shows Began at its first position.
    // The lift and its 2 pixels of movement appear one frame later, so a reader polling once a
    // frame misses neither.
    input.Release(0, {52.0f, 50.0f});
    ExpectTouch(input.Find(0), TouchPhase::Began, {50.0f, 50.0f}, {0.0f, 0.0f});
    input.Move(0, {80.0f, 80.0f}); // already lifted: ignored
    input.BeginFrame();
    ExpectTouch(input.Find(0), TouchPhase::Ended, {52.0f, 50.0f}, {2.0f, 0.0f});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(TouchInputTest, FingersKeepTheirOrderAndUnknownFingersAreIgnored) {
    TouchInput input;
    input.Press(5, {1.0f, 1.0f});
    input.Press(2, {2.0f, 2.0f});
    input.Move(9, {3.0f, 3.0f});
    input.Release(9, {3.0f, 3.0f});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 5);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);

    input.BeginFrame();
    input.Release(5, {1.0f, 1.0f});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    // With finger 5 gone, finger 2 moves from index 1 to index 0. An index is therefore no lasting
    // handle on a finger; fingerId is.
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
}

TEST(TouchInputTest, CancelingEndsFingersWithoutMovement) {
    TouchInput input;
    input.Press(0, {10.0f, 10.0f});
    input.Press(1, {20.0f, 20.0f});
    input.BeginFrame();
    input.Move(0, {15.0f, 10.0f});
    input.CancelAll();
    // The position reached by the earlier move is kept, but its delta of 5 is cleared.
    ExpectTouch(input.Find(0), TouchPhase::Canceled, {15.0f, 10.0f}, {0.0f, 0.0f});
    ExpectTouch(input.Find(1), TouchPhase::Canceled, {20.0f, 20.0f}, {0.0f, 0.0f});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(TouchInputTest, PushedTouchesKeepTheirDeltaAndCarryOn) {
    TouchInput input;
    input.SetScreenSize({2340.0f, 1080.0f});
    input.Push(Touch{4, TouchPhase::Moved, {200.0f, 100.0f}, {20.0f, 0.0f}});
    ExpectTouch(input.Find(4), TouchPhase::Moved, {200.0f, 100.0f}, {20.0f, 0.0f});
    input.BeginFrame();
    input.Move(4, {230.0f, 100.0f});
    // The pushed delta of 20 belongs to its own frame, so the next one counts from 200 and gives
    // 30, not 50.
    ExpectTouch(input.Find(4), TouchPhase::Moved, {230.0f, 100.0f}, {30.0f, 0.0f});
    EXPECT_EQ(input.ScreenSize(), glm::vec2(2340.0f, 1080.0f));
}

} // namespace
} // namespace qm
