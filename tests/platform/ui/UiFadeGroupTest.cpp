/*
 * Covers what a FadeGroup passes on to the widgets below it, and how its alpha is animated. Alpha
 * is multiplied down the tree, while switching off interaction disables the buttons inside but
 * leaves them in the way of pointers. Fades run as tweens on a Scheduler, so alpha changes when
 * the test advances time. The tweens are tied to their group and must stop when it is cancelled or
 * destroyed.
 */
#include "platform/Scheduler.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UiFadeGroupTest, GroupAlphaMultipliesEverythingUnderIt) {
    Canvas canvas;
    FadeGroup& group = canvas.AddChild<FadeGroup>("Toast");
    Image& panel = group.AddChild<Image>("Panel");
    Image& icon = panel.AddChild<Image>("Icon");
    group.SetAlpha(0.5f);
    panel.SetAlpha(0.5f);
    icon.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    EXPECT_FLOAT_EQ(panel.EffectiveAlpha(), 0.25f);
    // The colour's own alpha is the last factor: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(icon.DrawColor().w, 0.2f);
    // Negative alpha is clamped to 0; otherwise the product would be negative.
    group.SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(icon.DrawColor().w, 0.0f);
}

TEST(UiFadeGroupTest, NonInteractableGroupDisablesItsButtonsButStillBlocks) {
    Canvas canvas;
    FadeGroup& group = canvas.AddChild<FadeGroup>("Panel");
    Button& button = group.AddChild<Button>("Ok");
    int clicks = 0;
    Subscription s = button.OnClick.Subscribe([&] { ++clicks; });
    group.SetInteractable(false);
    const glm::vec2 centre = canvas.CanvasToScreen({960.0f, 540.0f});
    // The pointer is still taken although the button ignores it, so the single click counted below
    // comes from the direct call after re-enabling.
    EXPECT_TRUE(canvas.Pointer(0, TouchPhase::Began, centre));
    EXPECT_TRUE(canvas.Pointer(0, TouchPhase::Ended, centre));
    EXPECT_FALSE(button.Click());
    group.SetInteractable(true);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
}

TEST(UiFadeGroupTest, FadeToTweensTheAlphaAndStopsWithItsTarget) {
    Scheduler scheduler;
    Canvas canvas;
    FadeGroup& group = canvas.AddChild<FadeGroup>("Fader");
    group.SetAlpha(0.0f);
    bool done = false;
    group.FadeTo(scheduler, 1.0f, 1.0f).OnComplete([&] { done = true; });
    scheduler.Advance(0.5f, 0.5f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    scheduler.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(done);

    const TweenId out = group.FadeTo(scheduler, 0.0f, 1.0f, Ease::InSine);
    scheduler.Advance(0.25f, 0.25f);
    const float partWay = group.Alpha();
    EXPECT_LT(partWay, 1.0f);
    // The group's address identifies the tweens to cancel. Alpha stays where the fade had got to
    // and doesn't jump to its end value.
    scheduler.CancelTarget(&group);
    EXPECT_FALSE(scheduler.IsRunning(out));
    scheduler.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), partWay);
}

TEST(UiFadeGroupTest, AFadeOutlivingItsGroupDoesNothing) {
    Scheduler scheduler;
    Canvas canvas;
    FadeGroup& group = canvas.AddChild<FadeGroup>("Gone");
    group.FadeTo(scheduler, 0.0f, 1.0f);
    // The tween is still scheduled here. The first step falls inside its 1-second run and the
    // second goes past its end, so neither updating nor finishing may write to the destroyed
    // group.
    canvas.DestroyChild(group);
    scheduler.Advance(0.5f, 0.5f);
    scheduler.Advance(1.0f, 1.0f);
    EXPECT_EQ(canvas.ChildCount(), 0u);
}

} // namespace
} // namespace qm
