/*
 * Drives a store scene frame by frame: the gesture helpers put a finger into TouchInput, run
 * frames so the canvas and scene react, then lift it. The constructor and Restart share Build,
 * which ties the scene to the options, the save store and the toast list. WhyUnreachable decides
 * whether a press would land, and Press, CanPress and WaitUntilReachable rest on its answer.
 * Widget rectangles are in canvas units, so their points go through CanvasToScreen before they
 * reach TouchInput.
 */
#include "support/TestScene.hpp"

#include "game/player/FirstPersonLook.hpp"
#include "game/player/PlayerController.hpp"
#include "game/scene/StoreScene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "support/TestCatalog.hpp"
#include "support/WidgetPath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace qm::test {

TestScene::TestScene(Options options) : options_(std::move(options)) {
    if (options_.catalog == nullptr) {
        options_.catalog = &RealCatalog();
    }
    store_ = std::make_unique<MemorySaveStore>(options_.save, options_.recoveryMessage);
    Build();
}

TestScene::~TestScene() {
    // Unsubscribes while the scene, and the controller the callback was registered with, still
    // stand.
    toastSubscription_.Reset();
    scene_.reset();
}

void TestScene::Build() {
    scene_ = std::make_unique<Scene>(options_.seed);
    StoreSceneServices services{options_.catalog, store_.get()};
    // Compared by address: with any other catalog the scene gets no layout, and editLayout is not
    // called, even when withStore is set.
    if (options_.withStore && options_.catalog == &RealCatalog()) {
        services.layout = &RealLayout();
        if (options_.editLayout) {
            // The edited copy is made once and kept, so a Restart reuses it and the edits are not
            // applied a second time.
            if (!layout_) {
                layout_ = std::make_unique<StoreLayout>(RealLayout());
                options_.editLayout(*layout_);
            }
            services.layout = layout_.get();
        }
    }
    BuildStoreScene(*scene_, services);
    // A screen of the reference size, so a pixel is a canvas unit.
    GetCanvas().SetScreenSize({1920.0f, 1080.0f});
    Input().SetScreenSize({1920.0f, 1080.0f});
    // Subscribing has to wait for the scene to be built, so messages raised during the build are
    // not in toasts_.
    toastSubscription_ = NotificationController::Instance()->OnDisplayMessage.Subscribe(
        [this](const NotificationController::OnDisplayMessageEventArgs& e) { toasts_.push_back(e); });
}

TouchInput& TestScene::Input() {
    return *scene_->GetService<TouchInput>();
}
Canvas& TestScene::GetCanvas() {
    return *scene_->GetService<Canvas>();
}

void TestScene::Look(glm::vec3 eye, glm::vec3 target) {
    if (PlayerController* player = PlayerController::Instance()) {
        // The view is the player's own: stand the body under the eye and turn the camera rig.
        const glm::vec3 d = glm::normalize(target - eye);
        // Yaw 0 looks along -z. A target towards -x gives d = (-1, 0, 0), so atan2(1, 0) and a yaw
        // of 90 degrees; one towards +x gives -90.
        const float yaw = glm::degrees(std::atan2(-d.x, -d.z));
        // Rounding in normalize can leave d.y a hair beyond 1, where asin would return NaN.
        const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
        player->SetPositionAndRotation(eye - player->PlayerVCam()->FollowOffset(), {pitch, yaw, 0.0f});
        return;
    }
    Camera* camera = Camera::Main(*scene_);
    if (camera == nullptr) {
        camera = &scene_->CreateObject("TestCamera").AddComponent<Camera>();
    }
    Transform& t = camera->GetTransform();
    t.SetPosition(eye);
    // Our objects look along -z.
    t.SetRotation(glm::quatLookAt(glm::normalize(target - eye), glm::vec3(0, 1, 0)));
}

void TestScene::TapCentre() {
    const glm::vec2 centre = Input().ScreenSize() * 0.5f;
    // Each gesture helper has its own touch number, 90 to 94, so one helper's finger is not taken
    // for another's.
    Input().Press(90, centre);
    Frame();
    Input().Release(90, centre);
    Frame();
}

namespace {

// The nearest ancestor that clips its children and hides the point, if any.
const Widget* ClippingAway(const Widget& widget, glm::vec2 point) {
    for (const Widget* w = widget.Parent(); w != nullptr; w = w->Parent()) {
        if (w->ClipsChildren() && !w->ContainsPoint(point)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

// The checks go from the widget outwards, so the first reason found is the most specific: hidden,
// off the canvas, clipped by a list, then taken by something else. An empty string means the press
// lands.
std::string TestScene::WhyUnreachable(const Widget& widget) {
    if (!widget.ActiveInHierarchy()) {
        return QuotedWidgetPath(widget) + " is not shown";
    }
    Canvas& canvas = GetCanvas();
    const glm::vec2 centre = widget.ScreenRect().Center();
    const glm::vec2 size = canvas.CanvasSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > size.x || centre.y > size.y) {
        return QuotedWidgetPath(widget) + " lies off the screen";
    }
    if (const Widget* clip = ClippingAway(widget, centre)) {
        return QuotedWidgetPath(widget) + " is scrolled out of view in " + QuotedWidgetPath(*clip);
    }
    const Widget* target = canvas.PointerTargetAt(centre);
    if (target == &widget) {
        return {};
    }
    if (target != nullptr) {
        return "a press on " + QuotedWidgetPath(widget) + " goes to " + QuotedWidgetPath(*target);
    }
    // Something that takes presses and does nothing with them, like a modal screen's backdrop.
    if (const Widget* cover = canvas.HitTest(centre)) {
        return QuotedWidgetPath(widget) + " is covered by " + QuotedWidgetPath(*cover);
    }
    return "a press on " + QuotedWidgetPath(widget) + " goes to the world";
}

bool TestScene::Press(const Widget& widget) {
    // Asked before the finger goes down, since the press itself may change what is on the screen.
    const std::string why = WhyUnreachable(widget);
    EXPECT_EQ(why, "") << "pressing '" << widget.Name() << "'";
    const glm::vec2 centre = widget.ScreenRect().Center();
    const glm::vec2 point = GetCanvas().CanvasToScreen(centre);
    Input().Press(92, point);
    Frame();
    // A button still sliding in leaves the finger behind, and lifting off it is no click.
    const bool stayed = widget.ScreenRect().Contains(centre);
    EXPECT_TRUE(stayed) << QuotedWidgetPath(widget)
                        << " moved away from under the finger (still sliding or fading in?)";
    // Lifts at the point first pressed, even if the widget has moved. Nothing after this reads the
    // widget, as the click may close its screen; the result comes from locals.
    Input().Release(92, point);
    Frame();
    return why.empty() && stayed;
}

bool TestScene::PressEnabled(const Button& button) {
    // Read before the press, which may itself grey the button out. Press stands first in the
    // return so that it is made even for a disabled button.
    const bool enabled = button.IsInteractable();
    EXPECT_TRUE(enabled) << "'" << button.Name() << "' is greyed out";
    return Press(button) && enabled;
}

bool TestScene::CanPress(const Button& button) {
    return WhyUnreachable(button).empty() && button.IsInteractable();
}

void TestScene::TapWhere(const Widget& widget) {
    const glm::vec2 point = GetCanvas().CanvasToScreen(widget.ScreenRect().Center());
    Input().Press(94, point);
    Frame();
    Input().Release(94, point);
    Frame();
}

::testing::AssertionResult TestScene::WaitUntilReachable(const Widget& widget, float limitSeconds) {
    // Reachable, and standing still since the frame before: a panel that has finished coming in.
    Rect last = widget.ScreenRect();
    // RunUntil asks once before running a frame, when the rectangle would only be compared with
    // itself. This flag makes that first answer false, so at least one frame passes.
    bool seenAFrame = false;
    const auto settled = [&] {
        const Rect now = widget.ScreenRect();
        const bool still = seenAFrame && now.min == last.min && now.max == last.max;
        last = now;
        seenAFrame = true;
        return still && WhyUnreachable(widget).empty();
    };
    if (RunUntil(settled, limitSeconds)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << WhyUnreachable(widget);
}

namespace {

// The nearest ancestor that clips its children: the viewport of the list the widget is in.
const Widget* Viewport(const Widget& widget) {
    for (const Widget* w = widget.Parent(); w != nullptr; w = w->Parent()) {
        if (w->ClipsChildren()) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

void TestScene::Drag(glm::vec2 fromCanvas, glm::vec2 toCanvas) {
    constexpr int kSteps = 6;
    Canvas& canvas = GetCanvas();
    Input().Press(93, canvas.CanvasToScreen(fromCanvas));
    Frame();
    // Moving in steps gives the widgets a path to follow. From y 100 to 160 the finger visits 110,
    // 120 and so on up to 160, so the release adds no further movement.
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        Input().Move(93, canvas.CanvasToScreen(fromCanvas + (toCanvas - fromCanvas) * t));
        Frame();
    }
    Input().Release(93, canvas.CanvasToScreen(toCanvas));
    Frame();
}

bool TestScene::ScrollIntoView(const Widget& widget) {
    constexpr int kMostDrags = 20;
    constexpr float kMargin = 4.0f;
    const Widget* view = Viewport(widget);
    if (view == nullptr) {
        return true;
    }
    // The position is measured afresh before each stroke, so a list that moves less than the
    // finger gets further strokes. Only the vertical direction is checked, and a widget taller
    // than the view can't pass both tests and ends in the failure below.
    for (int i = 0; i < kMostDrags; ++i) {
        const Rect shown = view->ScreenRect();
        const Rect rect = widget.ScreenRect();
        // A finger moving up shows what lies below; one stroke is at most most of the view.
        float lift = 0.0f;
        if (rect.min.y < shown.min.y) {
            lift = shown.min.y - rect.min.y + kMargin;
        } else if (rect.max.y > shown.max.y) {
            lift = shown.max.y - rect.max.y - kMargin;
        } else {
            return true;
        }
        const float reach = shown.Size().y * 0.8f;
        // With a view from y 100 to 500, reach is 320. A row at 900 to 950 needs 500 - 950 - 4 =
        // -454, cut to -320, and the rest is left to later strokes.
        lift = std::clamp(lift, -reach, reach);
        const float x = shown.Center().x;
        // Starting a tenth of the height inside one edge keeps the longest stroke within the view:
        // in that example it runs from 460 to 140.
        const float from =
            lift > 0.0f ? shown.min.y + shown.Size().y * 0.1f : shown.max.y - shown.Size().y * 0.1f;
        Drag({x, from}, {x, from + lift});
    }
    ADD_FAILURE() << "dragging " << QuotedWidgetPath(*view) << " does not bring " << QuotedWidgetPath(widget)
                  << " into view";
    return false;
}

void TestScene::HoldCentre(float seconds) {
    const glm::vec2 centre = Input().ScreenSize() * 0.5f;
    Input().Press(91, centre);
    RunFor(seconds);
    Input().Release(91, centre);
    Frame();
}

void TestScene::Frame(float seconds) {
    // Touches are dispatched before the tick and aged after it, so a press made between frames is
    // still new to both the widgets and the scene.
    GetCanvas().DispatchTouches(Input());
    scene_->Tick(seconds);
    Input().BeginFrame();
}

void TestScene::RunFor(float seconds) {
    const double end = scene_->GetTime().unscaledTime + seconds;
    // The small tolerance keeps rounding in the summed frame times from adding an extra frame.
    // Unscaled time is used, so a change of time scale does not alter the length of the wait.
    while (scene_->GetTime().unscaledTime + 1e-6 < end) {
        Frame();
    }
}

bool TestScene::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = scene_->GetTime().unscaledTime + limitSeconds;
    // The predicate is tested before the first frame and again after the last one, so a condition
    // met just as the limit passes still counts.
    while (!done()) {
        if (scene_->GetTime().unscaledTime >= end) {
            return false;
        }
        Frame();
    }
    return true;
}

void TestScene::Restart() {
    // Quit comes first, so that what it saves is in Committed() below. The scene holds a plain
    // pointer to the store and has to go before the store is replaced.
    scene_->Quit();
    toastSubscription_.Reset();
    scene_.reset();
    // The new store starts from the committed entries alone; options_.save and the recovery
    // message are not applied again.
    store_ = std::make_unique<MemorySaveStore>(store_->Committed());
    toasts_.clear();
    Build();
}

} // namespace qm::test
