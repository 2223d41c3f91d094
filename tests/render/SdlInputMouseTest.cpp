/*
 * Feeds hand-built SDL events to SdlInput and checks the touches, scrolls and control flags that
 * come out. While walking, the mouse is captured: motion turns the view and a left press becomes a
 * touch at the window's centre. On a screen, or once Tab has freed the cursor, the touch is where
 * the cursor points. The tests drive whole frames through the fixture's Frame, whose canvas,
 * touches and input live on between calls, so a press lasts until a later frame releases it. Mouse
 * reads the resulting touch back, while the flags come from the ControlState that Frame returns.
 */
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TextInput.hpp"
#include "render/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>

namespace qm {
namespace {

constexpr glm::vec2 kWindow{1280.0f, 720.0f};
constexpr glm::vec2 kCentre = kWindow * 0.5f;

// The position is absolute and xrel, yrel are the movement since the last event. The state field
// is a mask of the buttons held during the motion, not a button change.
SDL_Event Motion(int x, int y, int xrel, int yrel, bool leftDown) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    e.motion.state = leftDown ? SDL_BUTTON_LMASK : 0;
    return e;
}

SDL_Event MouseButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL carries the wheel twice, as whole lines in y and with fractions in preciseY. The cast
// truncates, so 0.5 would give y = 0 while preciseY keeps 0.5.
SDL_Event Wheel(float lines, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(lines);
    e.wheel.preciseY = lines;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// Only the scancode is filled in; the key symbol stays zero. A repeat of zero marks a fresh press.
SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

// SDL's mouse events as the window gets them, handed straight to the input, one frame at a time
// the way the window runs: the scheme first, then the events, then the frame's end.
class SdlInputMouseTest : public ::testing::Test {
protected:
    // The event subsystem is started before the input is made. If it fails, the fatal assertion in
    // SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<SdlInput>();
    }
    void TearDown() override {
        // The input is destroyed first, so its destructor still runs while SDL is up.
        input.reset();
        SDL_Quit();
    }

    // The controls start from defaults on every call, so a flag that stays on over several frames,
    // such as interactHold, has been set again from the input's own state and is not left over.
    ControlState Frame(bool screen, std::initializer_list<SDL_Event> events) {
        touches.BeginFrame();
        ControlState controls;
        input->SetScreenScheme(screen, touches);
        for (const SDL_Event& event : events) {
            input->Handle(event, touches, canvas, kWindow, controls);
        }
        input->EndFrame(1.0f / 60.0f, canvas, controls);
        return controls;
    }
    // Returns a copy of the touch, or nothing when the mouse has none, so a result kept by the
    // caller is not altered by later frames.
    std::optional<Touch> Mouse() const {
        const Touch* t = touches.Find(SdlInput::kMouseFinger);
        return t != nullptr ? std::optional<Touch>(*t) : std::nullopt;
    }

    Canvas canvas;
    TouchInput touches;
    std::unique_ptr<SdlInput> input;
};

TEST_F(SdlInputMouseTest, WalkingTheMouseLooksAndClicksWhereTheCrosshairIs) {
    // The absolute positions jump about on purpose; only the relative parts count: 30 + 5 = 35
    // across and -4 - 6 = -10 down.
    const ControlState look = Frame(false, {Motion(900, 100, 30, -4, false), Motion(905, 90, 5, -6, false)});
    EXPECT_TRUE(input->MouseCaptured());
    EXPECT_EQ(look.mouseLook, glm::vec2(35.0f, -10.0f))
        << "relative motion, in pixels, summed over the frame";
    EXPECT_FALSE(Mouse()) << "looking is no touch";

    Frame(false, {MouseButton(SDL_BUTTON_LEFT, true, 100, 600)});
    ASSERT_TRUE(Mouse());
    EXPECT_EQ(Mouse()->phase, TouchPhase::Began);
    EXPECT_EQ(Mouse()->position, kCentre) << "the click is at the centre, not at the hidden cursor";

    const ControlState turning = Frame(false, {Motion(300, 300, 40, 0, true)});
    EXPECT_EQ(turning.mouseLook, glm::vec2(40.0f, 0.0f));
    EXPECT_EQ(Mouse()->position, kCentre) << "turning while pressed does not drag the touch";
    EXPECT_NE(Mouse()->phase, TouchPhase::Moved);

    Frame(false, {MouseButton(SDL_BUTTON_LEFT, false, 300, 300)});
    ASSERT_TRUE(Mouse());
    EXPECT_EQ(Mouse()->phase, TouchPhase::Ended);
    EXPECT_EQ(Mouse()->position, kCentre);

    const ControlState wheel = Frame(false, {Wheel(1.0f, 640, 360)});
    EXPECT_TRUE(touches.Scrolls().empty()) << "the wheel scrolls nothing while walking";
    EXPECT_FALSE(wheel.interactTap) << "nor does it use anything";
}

TEST_F(SdlInputMouseTest, OnAScreenTheMouseIsAPointerAndTheWheelScrollsWhereItIs) {
    const ControlState free = Frame(true, {Motion(200, 300, 15, 15, false)});
    EXPECT_FALSE(input->MouseCaptured());
    EXPECT_EQ(free.mouseLook, glm::vec2(0.0f)) << "a free cursor turns nothing";

    Frame(true, {MouseButton(SDL_BUTTON_LEFT, true, 200, 300)});
    ASSERT_TRUE(Mouse());
    EXPECT_EQ(Mouse()->phase, TouchPhase::Began);
    EXPECT_EQ(Mouse()->position, glm::vec2(200.0f, 300.0f));

    Frame(true, {Motion(210, 340, 10, 40, true)});
    EXPECT_EQ(Mouse()->phase, TouchPhase::Moved) << "a drag with the button down";
    EXPECT_EQ(Mouse()->position, glm::vec2(210.0f, 340.0f));

    // The release is one pixel off the last motion in both axes, which shows that the release
    // event's own position ends up in the touch.
    Frame(true, {MouseButton(SDL_BUTTON_LEFT, false, 212, 341)});
    EXPECT_EQ(Mouse()->phase, TouchPhase::Ended);
    EXPECT_EQ(Mouse()->position, glm::vec2(212.0f, 341.0f));

    const ControlState wheel = Frame(true, {Wheel(-2.0f, 500, 420)});
    ASSERT_EQ(touches.Scrolls().size(), 1u);
    EXPECT_EQ(touches.Scrolls()[0].position, glm::vec2(500.0f, 420.0f));
    EXPECT_EQ(touches.Scrolls()[0].lines, -2.0f);
    EXPECT_FALSE(wheel.interactTap) << "the wheel is no tap";
    Frame(true, {});
    EXPECT_TRUE(touches.Scrolls().empty()) << "a scroll lasts its frame";
}

TEST_F(SdlInputMouseTest, ASchemeChangeEndsAPressMadeInTheOtherScheme) {
    Frame(false, {MouseButton(SDL_BUTTON_LEFT, true, 10, 10)});
    ASSERT_TRUE(Mouse());
    // No event is sent here, so the end of the touch can only come from the scheme change itself.
    // It stays at the centre, where the captured press began.
    Frame(true, {});
    ASSERT_TRUE(Mouse());
    EXPECT_EQ(Mouse()->phase, TouchPhase::Ended) << "the PC opened under a held click";
    EXPECT_EQ(Mouse()->position, kCentre);
    // By this frame the ended touch is gone. The button's real release arrives with nothing to end
    // and must not create a touch of its own.
    Frame(true, {MouseButton(SDL_BUTTON_LEFT, false, 10, 10)});
    EXPECT_FALSE(Mouse()) << "the late release is of no finger";
}

TEST_F(SdlInputMouseTest, TabFreesTheCursorWhileWalkingAndCapturesItAgain) {
    Frame(false, {Key(SDL_SCANCODE_TAB, true), Key(SDL_SCANCODE_TAB, false)});
    // The empty frame runs SetScreenScheme once more after Tab has been handled, before the
    // capture is read.
    Frame(false, {});
    EXPECT_FALSE(input->MouseCaptured());
    Frame(false, {MouseButton(SDL_BUTTON_LEFT, true, 69, 228)});
    ASSERT_TRUE(Mouse());
    EXPECT_EQ(Mouse()->position, glm::vec2(69.0f, 228.0f)) << "a freed cursor clicks the overlay's buttons";
    // The release comes before Tab in the list, so the press made with the free cursor is over
    // when the capture is switched back.
    Frame(false, {MouseButton(SDL_BUTTON_LEFT, false, 69, 228), Key(SDL_SCANCODE_TAB, true)});
    Frame(false, {});
    EXPECT_TRUE(input->MouseCaptured());
}

TEST_F(SdlInputMouseTest, TheRightButtonHoldsAndEscapeLeavesInEitherScheme) {
    for (const bool screen : {false, true}) {
        EXPECT_TRUE(Frame(screen, {MouseButton(SDL_BUTTON_RIGHT, true, 5, 5)}).interactHold) << screen;
        // No event arrives in this frame, so the hold must be remembered from the press until the
        // release below.
        EXPECT_TRUE(Frame(screen, {}).interactHold) << "still held";
        EXPECT_FALSE(Frame(screen, {MouseButton(SDL_BUTTON_RIGHT, false, 5, 5)}).interactHold);
        EXPECT_TRUE(Frame(screen, {Key(SDL_SCANCODE_ESCAPE, true)}).leave) << screen;
        Frame(screen, {Key(SDL_SCANCODE_ESCAPE, false)});
        EXPECT_FALSE(Mouse()) << "neither makes a touch";
    }
}

TEST_F(SdlInputMouseTest, TheCapturedButtonsAreHeldForWhatIsCarriedAndAFreedCursorsAreNot) {
    struct Case {
        const char* name;
        bool screen;
        bool freed;
        bool carryingButtons;
    };
    for (const Case& c :
         {Case{"walking, captured", false, false, true}, Case{"walking, freed by Tab", false, true, false},
          Case{"a screen", true, false, false}}) {
        // Tab goes in a frame of its own, so the presses that follow already meet a freed cursor.
        if (c.freed) {
            Frame(c.screen, {Key(SDL_SCANCODE_TAB, true), Key(SDL_SCANCODE_TAB, false)});
        }
        const ControlState left = Frame(c.screen, {MouseButton(SDL_BUTTON_LEFT, true, 30, 40)});
        EXPECT_EQ(left.primaryHeld, c.carryingButtons) << c.name;
        EXPECT_FALSE(left.secondaryHeld) << c.name;
        EXPECT_TRUE(Mouse()) << c.name << ": the left button is still the touch it always was";
        EXPECT_EQ(Frame(c.screen, {}).primaryHeld, c.carryingButtons) << c.name << ": held on";
        EXPECT_FALSE(Frame(c.screen, {MouseButton(SDL_BUTTON_LEFT, false, 30, 40)}).primaryHeld) << c.name;

        const ControlState right = Frame(c.screen, {MouseButton(SDL_BUTTON_RIGHT, true, 30, 40)});
        EXPECT_EQ(right.secondaryHeld, c.carryingButtons) << c.name;
        EXPECT_TRUE(right.interactHold) << c.name << ": the right button still holds";
        EXPECT_FALSE(right.primaryHeld) << c.name;
        EXPECT_EQ(Frame(c.screen, {}).secondaryHeld, c.carryingButtons) << c.name;
        const ControlState up = Frame(c.screen, {MouseButton(SDL_BUTTON_RIGHT, false, 30, 40)});
        EXPECT_FALSE(up.secondaryHeld || up.interactHold) << c.name;
        // The cases share one fixture, and Tab toggles. Without this second press the next case
        // would begin with the cursor still freed.
        if (c.freed) {
            Frame(c.screen, {Key(SDL_SCANCODE_TAB, true), Key(SDL_SCANCODE_TAB, false)});
        }
    }
}

TEST_F(SdlInputMouseTest, TheCarryingKeysLastTheFrameTheyWerePressedIn) {
    struct Case {
        SDL_Scancode key;
        // A pointer to member lets one table pair the keys with their flags, and the loops below
        // read any of them through it.
        bool ControlState::*flag;
    };
    const Case cases[] = {{SDL_SCANCODE_F, &ControlState::openCarried},
                          {SDL_SCANCODE_G, &ControlState::throwCarried},
                          {SDL_SCANCODE_R, &ControlState::rotateCarried}};
    for (const Case& c : cases) {
        const ControlState pressed = Frame(false, {Key(c.key, true)});
        for (const Case& other : cases) {
            // Checks all three flags for each key: its own must be set and the other two must stay
            // clear.
            EXPECT_EQ(pressed.*other.flag, other.key == c.key) << SDL_GetScancodeName(c.key);
        }
        EXPECT_FALSE(Frame(false, {}).*c.flag) << "kept down, it is not pressed again";
        SDL_Event repeat = Key(c.key, true);
        // SDL reports a key kept down as further key-down events with a nonzero repeat, so this
        // field alone tells them from a new press.
        repeat.key.repeat = 1;
        EXPECT_FALSE(Frame(false, {repeat}).*c.flag) << "the key's own repeat is no new press";
        // The key is let go before the next case, so no key is still down when another is tried.
        Frame(false, {Key(c.key, false)});
    }
    // A price being typed takes the letters: "R" is no turn there.
    canvas.SetFocus(&canvas.AddChild<TextInput>("Price"));
    // The focus stays on the fixture's canvas, which Frame passes to Handle, so the same presses
    // that set the flags above must now leave them clear.
    for (const Case& c : cases) {
        EXPECT_FALSE(Frame(false, {Key(c.key, true)}).*c.flag) << SDL_GetScancodeName(c.key);
        Frame(false, {Key(c.key, false)});
    }
}

} // namespace
} // namespace qm
