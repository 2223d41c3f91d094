#include "render/WidgetPainter.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "render/FontSet.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <imgui.h>
#include <string>

namespace qm {
namespace {

// The world is left undrawn only under a screen nothing shows through: a full, square, opaque
// picture over the whole window that no smaller parent clips.
TEST(WidgetPainterTest, OnlyAnOpaqueFullScreenPictureHidesTheWorld) {
    struct Case {
        std::string what;
        std::function<void(Canvas&, Image&)> change;
        bool covers;
    };
    const Case cases[] = {
        {"opaque over the window", [](Canvas&, Image&) {}, true},
        {"a little see-through",
         [](Canvas&, Image& i) {
             i.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
         },
         false},
        {"rounded corners", [](Canvas&, Image& i) { i.SetCornerRadius(16.0f); }, false},
        {"part filled", [](Canvas&, Image& i) { i.SetFillAmount(0.5f); }, false},
        {"hidden", [](Canvas&, Image& i) { i.SetActive(false); }, false},
        {"short of one edge", [](Canvas&, Image& i) { i.StretchToParent(2.0f); }, false},
        {"inside a smaller clipping panel",
         [](Canvas& c, Image& i) {
             Image& panel = c.AddChild<Image>("Panel");
             panel.SetSize({400.0f, 300.0f});
             panel.SetClipsChildren(true);
             panel.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
             panel.AddChild<Image>("Inner").StretchToParent(-2000.0f);
             i.SetActive(false);
         },
         false},
    };
    const FontSet fonts;
    ImDrawList list(nullptr);
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.SetScreenSize(1280.0f, 720.0f);
        Image& screen = canvas.AddChild<Image>("Screen");
        screen.StretchToParent();
        screen.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
        c.change(canvas, screen);
        EXPECT_EQ(WidgetPainter(canvas, fonts, list, 0.0f).CoversScreen(), c.covers) << c.what;
    }
}

} // namespace
} // namespace qm
