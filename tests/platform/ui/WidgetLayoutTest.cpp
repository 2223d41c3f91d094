/*
 * Verifies where widgets end up on the canvas, and how the widget tree is searched and ordered.
 * Each rectangle follows from the parent's rectangle through anchors, pivot, position, size and
 * scale, in canvas units with y upwards. The canvas keeps a height of 1080 units and lets its
 * width follow the screen's shape. Other tests cover path lookup, activity and alpha inherited
 * from parents, and sibling order.
 */
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

void ExpectRect(const Rect& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_FLOAT_EQ(rect.min.x, min.x);
    EXPECT_FLOAT_EQ(rect.min.y, min.y);
    EXPECT_FLOAT_EQ(rect.max.x, max.x);
    EXPECT_FLOAT_EQ(rect.max.y, max.y);
}

TEST(WidgetLayoutTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    Canvas canvas;
    Widget& topLeft = canvas.AddChild<Widget>("Money");
    topLeft.SetAnchor({0.0f, 1.0f});
    topLeft.SetPivot({0.0f, 1.0f});
    topLeft.SetAnchoredPosition({20.0f, -30.0f});
    topLeft.SetSize({200.0f, 100.0f});
    // The anchor is the top-left corner (0, 1080). Adding (20, -30) puts the pivot, here the
    // widget's own top-left, at (20, 1050), and the size extends right and down from it.
    ExpectRect(topLeft.ScreenRect(), {20.0f, 950.0f}, {220.0f, 1050.0f});

    Widget& fill = canvas.AddChild<Widget>("Fader");
    // The margin is taken off all four sides: 1920 - 10 = 1910 and 1080 - 10 = 1070.
    fill.StretchToParent(10.0f);
    ExpectRect(fill.ScreenRect(), {10.0f, 10.0f}, {1910.0f, 1070.0f});

    Widget& rightHalf = canvas.AddChild<Widget>("Look");
    rightHalf.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    rightHalf.SetSize({0.0f, 0.0f});
    ExpectRect(rightHalf.ScreenRect(), {960.0f, 0.0f}, {1920.0f, 1080.0f});

    Widget& centred = rightHalf.AddChild<Widget>("Centre");
    centred.SetSize({100.0f, 50.0f});
    // Centred on its parent, not on the canvas: the middle of 960..1920 is 1440, and half the
    // width on each side gives 1390..1490.
    ExpectRect(centred.ScreenRect(), {1390.0f, 515.0f}, {1490.0f, 565.0f});
}

TEST(WidgetLayoutTest, ScaleGrowsAWidgetAndItsChildrenAroundThePivot) {
    Canvas canvas;
    Widget& panel = canvas.AddChild<Widget>("Panel");
    panel.SetSize({400.0f, 400.0f});
    panel.SetLocalScale(0.5f);
    // 400 * 0.5 leaves 200 units around the central pivot (960, 540), hence 860..1060.
    ExpectRect(panel.ScreenRect(), {860.0f, 440.0f}, {1060.0f, 640.0f});

    Widget& corner = panel.AddChild<Widget>("Corner");
    corner.SetAnchor({1.0f, 1.0f});
    corner.SetPivot({1.0f, 1.0f});
    corner.SetSize({100.0f, 100.0f});
    // Corner inherits the scale, so its 100 units cover 50 on the canvas, measured from the
    // panel's scaled top-right corner.
    ExpectRect(corner.ScreenRect(), {1010.0f, 590.0f}, {1060.0f, 640.0f});
    EXPECT_EQ(corner.WorldScale(), glm::vec2(0.5f));
    // Converting there and back has to return the same point, which shows that the two functions
    // undo each other under an inherited scale.
    const glm::vec2 back = corner.LocalToCanvas(corner.CanvasToLocal({1020.0f, 600.0f}));
    EXPECT_FLOAT_EQ(back.x, 1020.0f);
    EXPECT_FLOAT_EQ(back.y, 600.0f);
}

// The tolerance allows for rounding in the scale factor, which isn't exact for each screen size.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct ScreenCase {
    glm::vec2 screen;
    glm::vec2 canvasSize;
    glm::vec2 pixel;
    glm::vec2 canvasPoint;
};

TEST(WidgetLayoutTest, CanvasKeepsTheReferenceHeightAndFlipsY) {
    // The scale is 1080 divided by the screen height. For 1024 × 768 it is 1.40625, so the width
    // is 1024 * 1.40625 = 1440 and pixel y 384 becomes (768 - 384) * 1.40625 = 540.
    const ScreenCase cases[] = {
        {{1920.0f, 1080.0f}, {1920.0f, 1080.0f}, {0.0f, 0.0f}, {0.0f, 1080.0f}},
        {{1920.0f, 1080.0f}, {1920.0f, 1080.0f}, {960.0f, 1080.0f}, {960.0f, 0.0f}},
        {{2340.0f, 1080.0f}, {2340.0f, 1080.0f}, {2340.0f, 540.0f}, {2340.0f, 540.0f}},
        {{1170.0f, 540.0f}, {2340.0f, 1080.0f}, {1170.0f, 540.0f}, {2340.0f, 0.0f}},
        {{1024.0f, 768.0f}, {1440.0f, 1080.0f}, {512.0f, 384.0f}, {720.0f, 540.0f}},
    };
    for (const ScreenCase& c : cases) {
        Canvas canvas;
        canvas.SetScreenSize(c.screen);
        ExpectNear(canvas.CanvasSize(), c.canvasSize);
        const glm::vec2 p = canvas.ScreenToCanvas(c.pixel);
        ExpectNear(p, c.canvasPoint);
        ExpectNear(canvas.CanvasToScreen(p), c.pixel);
    }
}

TEST(WidgetLayoutTest, EdgeAnchoredWidgetsFollowAWiderWindow) {
    Canvas canvas;
    Widget& clock = canvas.AddChild<Widget>("Clock");
    clock.SetAnchor({1.0f, 1.0f});
    clock.SetPivot({1.0f, 1.0f});
    clock.SetSize({300.0f, 80.0f});
    // Resizing comes after the layout calls on purpose: the rectangle has to follow the new right
    // edge without setting anything again.
    canvas.SetScreenSize({2340.0f, 1080.0f});
    EXPECT_FLOAT_EQ(clock.ScreenRect().max.x, 2340.0f);
}

TEST(WidgetLayoutTest, FindsByPathAndTracksActivityAndAlphaDownTheTree) {
    Canvas canvas;
    Widget& panel = canvas.AddChild<Widget>("Panel");
    Image& icon = panel.AddChild<Widget>("Row").AddChild<Image>("Icon");
    EXPECT_EQ(canvas.Find("Panel/Row/Icon"), &icon);
    EXPECT_EQ(canvas.FindAs<Image>("Panel/Row/Icon"), &icon);
    // Each path step names a direct child, so Icon isn't found when Row is left out.
    EXPECT_EQ(canvas.Find("Panel/Icon"), nullptr);
    EXPECT_EQ(icon.GetCanvas(), &canvas);

    panel.SetActive(false);
    // Deactivating a parent leaves the child's own flag alone, so the child comes back by itself
    // when the parent is activated.
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_FALSE(icon.ActiveInHierarchy());
    panel.SetActive(true);
    EXPECT_TRUE(icon.ActiveInHierarchy());

    panel.SetAlpha(0.5f);
    icon.SetAlpha(2.0f); // clamped
    icon.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    EXPECT_FLOAT_EQ(icon.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.5f);
    // Panel gives 0.5, the icon's alpha is clamped to 1 and its colour has 0.8, so 0.5 * 1 * 0.8 =
    // 0.4.
    EXPECT_FLOAT_EQ(icon.DrawColor().w, 0.4f);
}

TEST(WidgetLayoutTest, LastSiblingIsDrawnOnTop) {
    Canvas canvas;
    Widget& a = canvas.AddChild<Widget>("A");
    Widget& b = canvas.AddChild<Widget>("B");
    EXPECT_EQ(a.SiblingIndex(), 0);
    // Moving A to the end shifts B down to index 0, so indices stay without gaps.
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(b.SiblingIndex(), 0);
    canvas.DestroyChild(b);
    EXPECT_EQ(canvas.ChildCount(), 1u);
    // Compares addresses: removing a sibling must neither move nor replace the remaining widget,
    // or references returned by AddChild would break.
    EXPECT_EQ(&canvas.Child(0), &a);
}

} // namespace
} // namespace qm
