/*
 * Drives SdlInput with a virtual gamepad and checks the ControlState that comes out. Tests set
 * axes or buttons on the joystick and then run a frame: SDL turns the changed values into events,
 * Pump hands them to the input, and EndFrame completes the controls with the frame's length. The
 * input lives through all frames of one test, so a press in one frame can end in a later one. A
 * value set on the pad has no effect until the next Pump.
 */
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "render/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qm {
namespace {

// A gamepad as SDL's game controller API sees one, made by SDL itself (a virtual device with the
// standard layout), so the mapping from sticks and buttons to controls runs exactly as with a
// real pad plugged in.
class SdlInputPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The input is built before the pad is attached, so the pad reaches it as a device event,
        // which the Pump at the end of SetUp delivers before a test sets its first value.
        input = std::make_unique<SdlInput>();
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        Pump();
    }

    void TearDown() override {
        // Null when a test has closed the pad itself, or when SetUp failed before opening it;
        // gtest runs TearDown in both cases.
        if (stick != nullptr) {
            SDL_JoystickClose(stick);
        }
        input.reset();
        SDL_JoystickDetachVirtual(0);
        SDL_Quit();
    }

    // One frame: SDL's events through the input, then the frame's end.
    ControlState Frame(float seconds = 1.0f / 60.0f) {
        // Starts empty each time, so a tap or hold seen in the result was reported in this very
        // frame.
        ControlState controls;
        Pump(&controls);
        input->EndFrame(seconds, canvas, controls);
        return controls;
    }

    void Pump(ControlState* controls = nullptr) {
        ControlState ignored;
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            input->Handle(event, touches, canvas, {1280.0f, 720.0f},
                          controls != nullptr ? *controls : ignored);
        }
    }

    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(stick, axis, value); }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
    }

    Canvas canvas;
    TouchInput touches;
    std::unique_ptr<SdlInput> input;
    SDL_Joystick* stick = nullptr;
};

TEST_F(SdlInputPadTest, SticksMoveAndLookPastTheDeadZone) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000); // inside the dead zone: the stick rests
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, -2000);
    const ControlState still = Frame();
    EXPECT_EQ(still.move, glm::vec2(0.0f));
    EXPECT_EQ(still.look, glm::vec2(0.0f));

    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767); // pushed away: forward
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    const ControlState pushed = Frame(0.5f);
    EXPECT_NEAR(pushed.move.x, 0.0f, 1e-4f);
    EXPECT_NEAR(pushed.move.y, 1.0f, 1e-4f);
    // The look is the turn made during the frame, not a rate: a full push for 0.5 s gives half of
    // kStickLookDegrees.
    EXPECT_NEAR(pushed.look.x, SdlInput::kStickLookDegrees * 0.5f, 1e-2f);
    EXPECT_NEAR(pushed.look.y, 0.0f, 1e-4f);
}

TEST_F(SdlInputPadTest, ButtonsTapHoldAndLeave) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(Frame().interactTap);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(Frame().interactTap) << "a short press of A is a tap";

    Button(SDL_CONTROLLER_BUTTON_A, true);
    // Spends the whole hold time in one long frame; its result is dropped and the next frame is
    // checked.
    Frame(SdlInput::kHoldSeconds);
    EXPECT_TRUE(Frame().interactHold) << "A held past the hold time holds";
    Button(SDL_CONTROLLER_BUTTON_A, false);
    const ControlState released = Frame();
    EXPECT_FALSE(released.interactTap) << "the end of a hold is no tap";
    EXPECT_FALSE(released.interactHold);

    Button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(Frame().interactHold) << "X holds at once";
    Button(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_FALSE(Frame().interactHold);

    Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Frame().leave);
}

TEST_F(SdlInputPadTest, AnUnpluggedPadStopsMoving) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_GT(Frame().move.x, 0.9f);
    SDL_JoystickClose(stick);
    stick = nullptr;
    SDL_JoystickDetachVirtual(0);
    // The test never centres the axis, which stood at 32767 when the pad went, so the zero has to
    // come from the removal.
    EXPECT_EQ(Frame().move, glm::vec2(0.0f));
}

} // namespace
} // namespace qm
