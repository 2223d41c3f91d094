#pragma once

#include "game/feedback/NotificationController.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"

#include <functional>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qm {
class Button;
class Canvas;
class TouchInput;
class Widget;
struct Catalog;
struct StoreLayout;
} // namespace qm

namespace qm::test {

// A whole store scene as the game builds it, on a memory save store with a fixed seed, driven
// frame by frame the way a player's device would.
class TestScene {
public:
    struct Options {
        const Catalog* catalog = nullptr; // the real content when null
        bool withStore = true;            // build the store's shell from the real layout
        // Changes to the real layout for this scene only (a store without its default rack).
        std::function<void(StoreLayout&)> editLayout;
        std::uint64_t seed = 1;
        MemorySaveStore::Entries save; // an existing save to start from
        std::string recoveryMessage;
    };

    static constexpr float kFrame = 1.0f / 60.0f;

    TestScene() : TestScene(Options{}) {}
    explicit TestScene(Options options);
    ~TestScene();

    Scene& GetScene() { return *scene_; }
    // Fingers on the screen (window pixels, top-left origin). A press, move or release made
    // between frames is seen by the next frame, as a device would report it.
    TouchInput& Input();
    Canvas& GetCanvas();
    MemorySaveStore& Store() { return *store_; }

    void RunFor(float seconds);
    // Runs frames until the predicate holds; false when the limit passed first.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds);

    // Saves, drops the scene and builds a fresh one from what was committed, like a restart.
    void Restart();

    // Messages shown as toasts, oldest first.
    const std::vector<NotificationController::OnDisplayMessageEventArgs>& Toasts() const { return toasts_; }
    std::string LastToast() const { return toasts_.empty() ? std::string() : toasts_.back().message; }

    // Points the player's view from eye at target (a camera is made when the scene has none).
    void Look(glm::vec3 eye, glm::vec3 target);
    // A finger at the screen centre: a quick tap, or a press held for a while, then lifted.
    void TapCentre();
    void HoldCentre(float seconds);

    // Presses a screen widget as a finger does: down at the centre of where it shows on the
    // screen, a frame, up, a frame. Fails the test, naming the widget and what took the press,
    // when the press would not reach it (covered, inactive, off the screen); the press is made
    // anyway, so the test goes on to see what a player would get. False when it failed.
    bool Press(const Widget& widget);
    // Empty when a press at the widget's centre reaches it, else what stands in the way.
    std::string WhyUnreachable(const Widget& widget);
    // Presses a button a player means to use: fails, as Press does, when the press would not
    // reach it, and also when it shows greyed out, so the press would do nothing.
    bool PressEnabled(const Button& button);
    // Whether a player could use the button now: a press at its centre reaches it and it is
    // not greyed out.
    bool CanPress(const Button& button);
    // A finger down and up at the centre of where the widget shows, whatever takes it there: a
    // player tapping again at a button's place as its screen goes away.
    void TapWhere(const Widget& widget);
    // Drags the list the widget sits in, with a finger as a player does, until the widget is
    // wholly in its view; false (with a failure) when the list will not bring it there.
    bool ScrollIntoView(const Widget& widget);
    // A finger put down at one canvas point, slid to another over a few frames, and lifted.
    void Drag(glm::vec2 fromCanvas, glm::vec2 toCanvas);
    // Runs frames, as a player waits for a panel to slide or fade in, until a press at the
    // widget's centre reaches it; false (naming what stands in the way) when the limit passed.
    ::testing::AssertionResult WaitUntilReachable(const Widget& widget, float limitSeconds = 1.0f);

    // One frame: the widgets take their touches, the scene runs, the touches age by a frame.
    void Frame(float seconds = kFrame);

private:
    void Build();

    Options options_;
    std::unique_ptr<MemorySaveStore> store_;
    std::unique_ptr<StoreLayout> layout_;
    std::unique_ptr<Scene> scene_;
    std::vector<NotificationController::OnDisplayMessageEventArgs> toasts_;
    Subscription toastSubscription_;
};

} // namespace qm::test
