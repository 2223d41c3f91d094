/*
 * Runs WidgetPainter over small canvases built in each case and checks two of its answers: whether
 * the screen hides the world, and whether an image is drawn with a face texture. Both tests are
 * tables, where a case changes one thing about a plain setup and names the expected outcome. The
 * first only asks CoversScreen, while the second paints and then reads the commands left in the
 * ImGui draw list.
 */
#include "render/WidgetPainter.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "render/FontSet.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <string>
#include <vector>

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
    // Each change is applied to an opaque picture stretched over a 1280 by 720 canvas, which
    // covers the screen if left alone.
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
             // The negative margin makes the inner picture far larger than the window, so only the
             // panel's 400 by 300 clip keeps it from covering everything.
             panel.AddChild<Image>("Inner").StretchToParent(-2000.0f);
             // The full-screen picture is switched off, or it would cover the window itself and
             // hide what the panel does.
             i.SetActive(false);
         },
         false},
    };
    const FontSet fonts;
    ImDrawList list(nullptr);
    for (const Case& c : cases) {
        // A new canvas for each case keeps one case's changes out of the next.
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

namespace qm {
namespace {

// A screen shows a card as its painted face when the window has one for the image's sprite.
TEST(WidgetPainterTest, ImagesNamingAFaceShowItsTexture) {
    struct Case {
        std::string what;
        std::string sprite;
        bool lookup;
        bool textured;
    };
    const Case cases[] = {
        {"a card's face", "card:4:2:1", true, true},
        {"no face by that name", "box_small", true, false},
        {"no sprite", "", true, false},
        {"no window textures at all", "card:4:2:1", false, false},
    };
    constexpr unsigned int kFace = 77;
    const FontSet fonts;
    for (const Case& c : cases) {
        ImDrawListSharedData shared;
        ImDrawList list(&shared);
        // The reset gives the list its first draw command, which the clip and texture pushes below
        // write into; it has to come before them.
        list._ResetForNewFrame();
        list.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 720.0f));
        list.PushTextureID(ImTextureID{});
        Canvas canvas;
        canvas.SetScreenSize(1280.0f, 720.0f);
        Image& picture = canvas.AddChild<Image>("Picture");
        picture.SetSize({252.0f, 352.0f});
        picture.SetSprite(c.sprite);
        WidgetPainter painter(canvas, fonts, list, 0.0f);
        std::vector<std::string> asked;
        if (c.lookup) {
            painter.SetSpriteTextures([&asked](const std::string& sprite) {
                asked.push_back(sprite);
                // Zero means there is no face for the sprite, and the image is then expected to be
                // drawn without kFace.
                return sprite.starts_with("card:") ? kFace : 0u;
            });
        }
        painter.Paint();
        bool textured = false;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // A command can carry a texture and still draw nothing, so it counts only when it also
            // has indices.
            textured = textured ||
                       (cmd.TextureId == reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(kFace)) &&
                        cmd.ElemCount > 0);
        }
        EXPECT_EQ(textured, c.textured) << c.what;
        // One picture may ask for its sprite once at most; the bound also allows no question at
        // all, as when no lookup is set.
        EXPECT_LE(asked.size(), 1u) << c.what;
    }
}

} // namespace
} // namespace qm
