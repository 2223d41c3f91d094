// Cards drawn in a real (offscreen) window through the game's renderer: the foil moves, a ghost
// lets what is behind it show, the back is the back and elements differ on screen.

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "render/FrameRenderer.hpp"
#include "render/RenderWindow.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define QM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_LEAK_CHECKED 1
#endif
#endif
#ifndef QM_LEAK_CHECKED
#define QM_LEAK_CHECKED 0
#endif
#if QM_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qm {
namespace {

constexpr glm::vec3 kCardSize{0.063f, 0.088f, 0.002f};

// The GPU driver is loaded at run time and keeps allocations the leak checker cannot put a name to;
// while a window lives here its allocations are not counted. Every other sanitizer error still fails.
struct DriverLeaksIgnored {
#if QM_LEAK_CHECKED
    DriverLeaksIgnored() { __lsan_disable(); }
    ~DriverLeaksIgnored() { __lsan_enable(); }
    DriverLeaksIgnored(const DriverLeaksIgnored&) = delete;
    DriverLeaksIgnored& operator=(const DriverLeaksIgnored&) = delete;
#endif
};

class CardLooksWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RenderWindow::Config config;
        config.width = 640;
        config.height = 360;
        config.vsync = false;
        config.requireDisplay = false;
        std::string error;
        window = RenderWindow::Open(config, error);
        if (window == nullptr) {
            GTEST_SKIP() << "no OpenGL here: " << error;
        }
        // Made once the window's context is current: it puts its textures on the GPU at once.
        renderer = std::make_unique<FrameRenderer>();
        ASSERT_TRUE(renderer->Init(1.0f, error)) << error;
        eye.AddComponent<Camera>();
    }

    MeshRenderer& Put(const std::string& texture, glm::vec3 at, glm::vec3 size = kCardSize,
                      glm::vec4 color = glm::vec4(1.0f)) {
        GameObject& object = scene.CreateObject(texture);
        object.GetTransform().SetPosition(at);
        auto& mesh = object.AddComponent<MeshRenderer>(MeshShape::Box, size, color);
        mesh.SetTexture(texture);
        return mesh;
    }

    // The frame at a time, as RGB pixels from the top row down.
    std::vector<glm::vec3> Frame(float seconds) {
        if (!started) {
            scene.BeginPlay();
            started = true;
        }
        const glm::vec2 size = window->Size();
        canvas.SetScreenSize(size);
        renderer->Draw(scene, canvas, {size, window->DrawableSize(), 0.016f, seconds});
        const glm::ivec2 px = window->DrawableSize();
        std::vector<unsigned char> raw(static_cast<std::size_t>(px.x * px.y * 4));
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, px.x, px.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        std::vector<glm::vec3> rgb(static_cast<std::size_t>(px.x * px.y));
        for (int y = 0; y < px.y; ++y) {
            for (int x = 0; x < px.x; ++x) {
                const unsigned char* p = &raw[static_cast<std::size_t>(((px.y - 1 - y) * px.x + x) * 4)];
                rgb[static_cast<std::size_t>(y * px.x + x)] = glm::vec3(p[0], p[1], p[2]) / 255.0f;
            }
        }
        window->Swap();
        return rgb;
    }

    // The mean colour over a small square round where a world point lands.
    glm::vec3 Seen(const std::vector<glm::vec3>& frame, glm::vec3 world, glm::vec2 offset = glm::vec2(0.0f)) {
        const glm::ivec2 px = window->DrawableSize();
        const auto point = eye.GetComponent<Camera>()->WorldToScreenPoint(world, glm::vec2(px));
        EXPECT_TRUE(point.has_value());
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = std::clamp(static_cast<int>(point->pixel.x + offset.x) + dx, 0, px.x - 1);
                const int y = std::clamp(static_cast<int>(point->pixel.y + offset.y) + dy, 0, px.y - 1);
                sum += frame[static_cast<std::size_t>(y * px.x + x)];
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    }

    DriverLeaksIgnored driverLeaks; // first in, last out: it spans the window's whole life
    std::unique_ptr<RenderWindow> window;
    std::unique_ptr<FrameRenderer> renderer;
    Scene scene;
    Canvas canvas;
    GameObject& eye = scene.CreateObject("Eye");
    bool started = false;
};

TEST_F(CardLooksWindowTest, FoilMovesWithTimeAndPlainCardsStayStill) {
    // Seen from 0.3 m, a card a little over a tenth of the view wide.
    const glm::vec3 plain(-0.05f, 0.0f, -0.3f);
    const glm::vec3 foil(0.05f, 0.0f, -0.3f);
    Put("card:4:0:1", plain);
    Put("card:4:6:1", foil); // the same card, in its foil
    const auto early = Frame(0.0f);
    const auto later = Frame(1.7f);
    // The art window, a little above the middle of the card.
    const glm::vec3 art(0.0f, 0.012f, 0.0f);
    EXPECT_LT(glm::length(Seen(early, plain + art) - Seen(later, plain + art)), 0.01f);
    EXPECT_GT(glm::length(Seen(early, foil + art) - Seen(later, foil + art)), 0.04f)
        << "the foil does not shimmer";
}

TEST_F(CardLooksWindowTest, GhostsShowWhatIsBehindThemAndBacksAreBacks) {
    const glm::vec3 ghostAt(-0.05f, 0.0f, -0.3f);
    const glm::vec3 plainAt(0.05f, 0.0f, -0.3f);
    MeshRenderer& ghost = Put("card:9:13:5", ghostAt);
    Put("card:9:5:5", plainAt); // full art too, without the see-through
    MeshRenderer& wall =
        Put("", glm::vec3(0.0f, 0.0f, -0.6f), glm::vec3(1.0f, 1.0f, 0.05f), {1.0f, 0.1f, 0.1f, 1.0f});
    wall.SetEmissive(true);
    const auto red = Frame(0.0f);
    wall.SetColor({0.1f, 0.2f, 1.0f, 1.0f});
    const auto blue = Frame(0.0f);
    EXPECT_GT(glm::length(Seen(red, ghostAt) - Seen(blue, ghostAt)), 0.1f)
        << "the ghost hides what is behind it";
    EXPECT_LT(glm::length(Seen(red, plainAt) - Seen(blue, plainAt)), 0.01f)
        << "a plain card lets the wall through";

    // Turned round, a card shows the shared back, not its face mirrored.
    const glm::vec3 front = Seen(blue, plainAt);
    ghost.SetVisible(false);
    scene.Find("card:9:5:5")
        ->GetTransform()
        .SetRotation(glm::angleAxis(3.14159265f, glm::vec3(0.0f, 1.0f, 0.0f)));
    const auto turned = Frame(0.0f);
    const glm::vec3 back = Seen(turned, plainAt);
    EXPECT_GT(glm::length(front - back), 0.1f);
    // Off the emblem in the middle, the back's lattice is navy.
    const glm::vec3 lattice = Seen(turned, plainAt + glm::vec3(0.018f, 0.03f, 0.0f));
    EXPECT_GT(lattice.b, lattice.r + 0.05f) << "the back is navy";
}

TEST_F(CardLooksWindowTest, ElementsDifferOnScreen) {
    std::array<glm::vec3, 8> at{};
    for (int e = 0; e < 8; ++e) {
        at[static_cast<std::size_t>(e)] = glm::vec3(-0.245f + 0.07f * static_cast<float>(e), 0.0f, -0.4f);
        Put("card:3:0:" + std::to_string(e), at[static_cast<std::size_t>(e)]);
    }
    const auto frame = Frame(0.0f);
    // The frame's edge, on the card's left side.
    const glm::vec3 edge(-0.0295f, -0.01f, 0.0f);
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) {
            EXPECT_GT(glm::length(Seen(frame, at[static_cast<std::size_t>(a)] + edge) -
                                  Seen(frame, at[static_cast<std::size_t>(b)] + edge)),
                      0.05f)
                << "elements " << a << " and " << b;
        }
    }
}

} // namespace
} // namespace qm
