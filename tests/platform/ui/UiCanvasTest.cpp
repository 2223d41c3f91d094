/*
 * Exercises how a canvas finds the widget under a point and delivers touches to it. The hit tests
 * build the same small scene for each case, apply one change and compare the name of the widget
 * found. The pointer tests send touch phases through the canvas to buttons and a touch area, and
 * count the press, release, drag and click callbacks. A press ties its pointer id to the widget
 * that was hit, and later phases with that id go to this widget wherever the finger is. The result
 * of Pointer tells whether the UI took the touch.
 */
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TouchArea.hpp"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace qm {
namespace {

// Back covers the left side; Front sits over the middle of the canvas with Badge inside it.
struct CanvasScene {
    // The raw pointers below refer to widgets that live in this canvas and are valid just as long
    // as the scene.
    Canvas canvas;
    Image* back = nullptr;
    FadeGroup* group = nullptr;
    Image* front = nullptr;
    Image* badge = nullptr;

    CanvasScene() {
        back = &canvas.AddChild<Image>("Back");
        back->SetAnchors({0.0f, 0.0f}, {0.45f, 1.0f}); // x 0..864
        // With anchors set apart, the size is added to the anchored span, so zero makes Back
        // exactly 0.45 * 1920 = 864 units wide and as tall as the canvas.
        back->SetSize({0.0f, 0.0f});
        group = &canvas.AddChild<FadeGroup>("Group");
        group->StretchToParent();
        front = &group->AddChild<Image>("Front");
        // Unset anchors and position leave the widget centred on its parent: Front covers x
        // 760..1160, y 340..740, and Badge covers x 910..1010, y 490..590.
        front->SetSize({400.0f, 400.0f});
        badge = &front->AddChild<Image>("Badge");
        badge->SetSize({100.0f, 100.0f});
    }
};

constexpr glm::vec2 kOnBadge{960.0f, 540.0f};
constexpr glm::vec2 kOnFrontOnly{1100.0f, 540.0f};
// x 800 lies both in Back (0..864) and in Front (760..1160), so this point shows which of the two
// is on top.
constexpr glm::vec2 kOnFrontOverBack{800.0f, 540.0f};
constexpr glm::vec2 kOnBackOnly{100.0f, 100.0f};
constexpr glm::vec2 kOnNothing{1800.0f, 100.0f};

struct HitCase {
    std::string what;
    // Runs on a newly built scene just before the hit test, so cases can't affect each other.
    std::function<void(CanvasScene&)> change;
    glm::vec2 point;
    std::string expected; // "" for no widget
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

class UiHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(UiHitTest, FindsTheTopMostWidgetThatTakesPointers) {
    CanvasScene scene;
    GetParam().change(scene);
    Widget* hit = scene.canvas.HitTest(GetParam().point);
    // A null hit becomes an empty string, which lets one comparison cover both a found widget and
    // no widget.
    EXPECT_EQ(hit != nullptr ? hit->Name() : std::string(), GetParam().expected);
}

// Alpha works differently by source: a widget whose own alpha or colour alpha is 0 is skipped,
// whereas a FadeGroup at alpha 0 still catches pointers until its blocking is switched off.
// Switching that off makes the whole subtree transparent to pointers, so Back is found behind
// Front.
INSTANTIATE_TEST_SUITE_P(
    UiCases, UiHitTest,
    ::testing::Values(
        HitCase{"deepest child wins", [](CanvasScene&) {}, kOnBadge, "Badge"},
        HitCase{"parent around the child", [](CanvasScene&) {}, kOnFrontOnly, "Front"},
        HitCase{"later sibling above earlier", [](CanvasScene&) {}, kOnFrontOverBack, "Front"},
        HitCase{"only the back", [](CanvasScene&) {}, kOnBackOnly, "Back"},
        HitCase{"nothing there", [](CanvasScene&) {}, kOnNothing, ""},
        HitCase{"inactive child skipped", [](CanvasScene& s) { s.badge->SetActive(false); }, kOnBadge, "Front"},
        HitCase{"inactive parent hides child", [](CanvasScene& s) { s.front->SetActive(false); }, kOnBadge, ""},
        HitCase{"transparent colour skipped",
                [](CanvasScene& s) {
                    s.badge->SetColor({1, 1, 1, 0});
                },
                kOnBadge, "Front"},
        HitCase{"faded widget skipped", [](CanvasScene& s) { s.front->SetAlpha(0.0f); }, kOnFrontOverBack, "Back"},
        HitCase{"not a raycast target", [](CanvasScene& s) { s.badge->SetRaycastTarget(false); }, kOnBadge,
                "Front"},
        HitCase{"group letting pointers through", [](CanvasScene& s) { s.group->SetBlocksRaycasts(false); },
                kOnFrontOverBack, "Back"},
        HitCase{"blocking group faded out still blocks", [](CanvasScene& s) { s.group->SetAlpha(0.0f); }, kOnBadge,
                "Badge"},
        HitCase{"later sibling on top",
                [](CanvasScene& s) {
                    // Added to the canvas after Group, so it lies above everything in that group,
                    // however deeply nested Badge is there.
                    Image& top = s.canvas.AddChild<Image>("Top");
                    top.SetSize({50.0f, 50.0f});
                },
                kOnBadge, "Top"},
        HitCase{"raised to the top", [](CanvasScene& s) { s.back->SetAsLastSibling(); }, kOnFrontOverBack, "Back"},
        HitCase{"clipped outside parent",
                [](CanvasScene& s) {
                    s.front->SetClipsChildren(true);
                    // Badge moves up to y 720..820 while Front ends at 740. The point at y 760 is
                    // inside Badge but outside the clipping parent, so nothing is hit.
                    s.badge->SetAnchoredPosition({0.0f, 230.0f});
                },
                glm::vec2(960.0f, 760.0f), ""}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so spaces
        // turn into underscores. Two descriptions must not become equal this way, because names
        // within a suite have to be unique.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

class UiPointerTest : public ::testing::Test {
protected:
    UiPointerTest() {
        button.SetSize({200.0f, 100.0f}); // centred: x 860..1060, y 490..590
        // The subscriptions are stored in members so that they last for the whole test rather than
        // ending with the constructor.
        press = button.OnPress.Subscribe([this](const PointerEvent&) { ++presses; });
        release = button.OnRelease.Subscribe([this](const PointerEvent&) { ++releases; });
        click = button.OnClick.Subscribe([this] { ++clicks; });
    }

    // Canvas and screen coincide at 1920 × 1080 except that y is flipped.
    bool Send(TouchPhase phase, glm::vec2 canvasPoint, int id = 0) {
        // Tests think in canvas units with y upwards; the conversion turns y 540 into pixel 1080 -
        // 540, and y 900 into pixel 180.
        return canvas.Pointer(id, phase, canvas.CanvasToScreen(canvasPoint));
    }

    Canvas canvas;
    Button& button = canvas.AddChild<Button>("Ok");
    int presses = 0;
    int releases = 0;
    int clicks = 0;
    // Declared last, so these are destroyed before the counters their callbacks write to and
    // before the canvas.
    Subscription press, release, click;
};

constexpr glm::vec2 kInside{960.0f, 540.0f};
constexpr glm::vec2 kOutside{1500.0f, 900.0f};

TEST_F(UiPointerTest, ButtonClicksWhenReleasedOverItself) {
    EXPECT_TRUE(Send(TouchPhase::Began, kInside));
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    EXPECT_TRUE(Send(TouchPhase::Moved, kInside + glm::vec2(5.0f, 0.0f)));
    EXPECT_TRUE(Send(TouchPhase::Ended, kInside));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), ButtonState::Normal);
}

TEST_F(UiPointerTest, SlidingOffBeforeLiftingCancelsTheClick) {
    Send(TouchPhase::Began, kInside);
    Send(TouchPhase::Moved, kOutside);
    // The button still owns the pointer although the finger is far outside it, so the touch counts
    // as handled and the release arrives, but without a click.
    EXPECT_TRUE(Send(TouchPhase::Ended, kOutside));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, APressThatBeganElsewhereNeverClicks) {
    // A press on empty canvas captures nothing. Moving over the button afterwards doesn't capture
    // it either, so all three phases are reported as not handled.
    EXPECT_FALSE(Send(TouchPhase::Began, kOutside));
    EXPECT_FALSE(Send(TouchPhase::Moved, kInside));
    EXPECT_FALSE(Send(TouchPhase::Ended, kInside));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, ACanceledTouchDoesNotClick) {
    Send(TouchPhase::Began, kInside);
    // Cancelling sends the release, so press and release stay paired, but gives no click even
    // though the finger is over the button.
    EXPECT_TRUE(Send(TouchPhase::Canceled, kInside));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, DisabledButtonBlocksThePointerButDoesNothing) {
    button.SetInteractable(false);
    EXPECT_EQ(button.State(), ButtonState::Disabled);
    // A disabled button still takes the touch, which keeps it from reaching whatever is behind the
    // UI.
    EXPECT_TRUE(Send(TouchPhase::Began, kInside));
    EXPECT_TRUE(Send(TouchPhase::Ended, kInside));
    EXPECT_FALSE(button.Click());
    // The counters only go up, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(presses + releases + clicks, 0);
}

TEST_F(UiPointerTest, ClickForTestsNeedsAnActiveInteractableButton) {
    EXPECT_TRUE(button.Click());
    button.SetActive(false);
    EXPECT_FALSE(button.Click());
    button.SetActive(true);
    FadeGroup& group = canvas.AddChild<FadeGroup>("Group");
    Button& inner = group.AddChild<Button>("Inner");
    // Interactability is inherited: inner was never disabled itself, yet it refuses the click and
    // reports the Disabled state because of its group.
    group.SetInteractable(false);
    EXPECT_FALSE(inner.Click());
    EXPECT_EQ(inner.State(), ButtonState::Disabled);
    // The one click counted is the first call in this test; both refused calls on Ok or Inner left
    // no trace.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, TwoFingersAreRoutedSeparately) {
    Button& other = canvas.AddChild<Button>("Other");
    // Moves the second button to centre y 840, clear of the first one at 490..590, so each finger
    // lands on its own button.
    other.SetAnchoredPosition({0.0f, 300.0f});
    int otherClicks = 0;
    Subscription s = other.OnClick.Subscribe([&] { ++otherClicks; });
    Send(TouchPhase::Began, kInside, 1);
    Send(TouchPhase::Began, kInside + glm::vec2(0.0f, 300.0f), 2);
    EXPECT_EQ(canvas.CapturedBy(1), &button);
    EXPECT_EQ(canvas.CapturedBy(2), &other);
    Send(TouchPhase::Ended, kInside + glm::vec2(0.0f, 300.0f), 2);
    // Finger 1 lifts outside its button after finger 2 has already clicked. Its lost click must
    // not affect the other finger, nor the other way round.
    Send(TouchPhase::Ended, kOutside, 1);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, AClickMayDestroyItsOwnButton) {
    Button& doomed = canvas.AddChild<Button>("Doomed");
    doomed.SetSize({50.0f, 50.0f});
    // Doomed is the later sibling and covers the centre, so it gets the press instead of Ok. Its
    // own click callback then destroys it, which means the canvas must not use the button after
    // calling it, and must forget the capture.
    Subscription s = doomed.OnClick.Subscribe([&] { canvas.DestroyChild(doomed); });
    Send(TouchPhase::Began, kInside);
    Send(TouchPhase::Ended, kInside);
    EXPECT_EQ(canvas.Find("Doomed"), nullptr);
    // With the captured widget gone and the touch ended, a further move belongs to nobody.
    EXPECT_FALSE(Send(TouchPhase::Moved, kInside));
}

TEST_F(UiPointerTest, TouchesOverWidgetsAreMarkedConsumed) {
    TouchInput touches;
    touches.Press(0, canvas.CanvasToScreen(kInside));
    touches.Press(1, canvas.CanvasToScreen(kOutside));
    canvas.DispatchTouches(touches);
    EXPECT_TRUE(canvas.Consumed(0));
    EXPECT_FALSE(canvas.Consumed(1));
    // Starts a new frame so that the release is dispatched separately from the press.
    touches.BeginFrame();
    touches.Release(0, canvas.CanvasToScreen(kInside));
    canvas.DispatchTouches(touches);
    // The touch stays consumed in the frame where it is lifted, so game code that checks this
    // won't mistake the release for its own.
    EXPECT_TRUE(canvas.Consumed(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, PressEventCarriesTheTouchPositionInBothSpaces) {
    // Half the reference resolution makes each pixel worth 2 canvas units: x is 480 * 2 = 960 and
    // y is (540 - 270) * 2 = 540, which is the centre of the button.
    canvas.SetScreenSize({960.0f, 540.0f});
    PointerEvent seen;
    Subscription s = button.OnPress.Subscribe([&](const PointerEvent& e) { seen = e; });
    canvas.Pointer(7, TouchPhase::Began, {480.0f, 270.0f});
    EXPECT_EQ(seen.pointerId, 7);
    EXPECT_EQ(seen.screenPosition, glm::vec2(480.0f, 270.0f));
    EXPECT_EQ(seen.position, glm::vec2(960.0f, 540.0f));
}

TEST_F(UiPointerTest, SetTextMakesOneCaptionChild) {
    button.SetText("Buy");
    button.SetText("Sell");
    // The second SetText has to reuse the label made by the first one; a second child would draw
    // both captions over each other.
    EXPECT_EQ(button.ChildCount(), 1u);
    ASSERT_NE(button.TextLabel(), nullptr);
    EXPECT_EQ(button.TextLabel()->PlainText(), "Sell");
}

TEST(UiTouchAreaTest, InvisibleLookAreaReportsItsFingerAndKeepsItFromTheWorld) {
    Canvas canvas;
    canvas.SetScreenSize(2340.0f, 1080.0f);
    TouchArea& look = canvas.AddChild<TouchArea>("Look");
    look.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    // The canvas is 2340 units wide here, so the area covers x 1170..2340 without drawing
    // anything.
    look.SetSize({0.0f, 0.0f});
    std::vector<PointerEvent> seen;
    Subscription press = look.OnPress.Subscribe([&](const PointerEvent& e) { seen.push_back(e); });
    Subscription drag = look.OnDrag.Subscribe([&](const PointerEvent& e) { seen.push_back(e); });
    Subscription release = look.OnRelease.Subscribe([&](const PointerEvent& e) { seen.push_back(e); });

    EXPECT_FALSE(canvas.Pointer(1, TouchPhase::Began, {1000.0f, 500.0f})); // left half
    EXPECT_TRUE(canvas.Pointer(2, TouchPhase::Began, {1800.0f, 500.0f}));
    EXPECT_TRUE(look.IsPressed());
    EXPECT_TRUE(canvas.Pointer(2, TouchPhase::Moved, {1700.0f, 520.0f}));
    // The finger lifts in the left half, outside the area, but the area still receives the release
    // because the press began in it.
    EXPECT_TRUE(canvas.Pointer(2, TouchPhase::Ended, {1000.0f, 520.0f}));
    EXPECT_FALSE(look.IsPressed());
    // Press, drag and release of finger 2 give three events; finger 1 left none because its press
    // missed the area.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].pointerId, 2);
    EXPECT_EQ(seen[0].screenPosition, glm::vec2(1800.0f, 500.0f));
    EXPECT_EQ(seen[1].screenPosition, glm::vec2(1700.0f, 520.0f));
    EXPECT_EQ(seen[2].screenPosition, glm::vec2(1000.0f, 520.0f));
}

} // namespace
} // namespace qm
