#include "render/WorldTextQuads.hpp"

#include "game/shelves/DisplayParts.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/store/FurnitureSO.hpp"
#include "game/store/ProductPrice.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/WorldText.hpp"
#include "render/FontSet.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <imgui.h>
#include <string>
#include <vector>

namespace qm {
namespace {

constexpr glm::vec2 kScreen{1920.0f, 1080.0f};
constexpr std::size_t kQuad = 6; // two triangles: min, (max.x, min.y), max, min, max, (min.x, max.y)

// A shelf built as the game builds it, with a shopper's eye where a shopper stands before it.
// ImGui's own font lays the words out; no window or GPU is needed.
class PriceTagQuadsTest : public ::testing::Test {
protected:
    PriceTagQuadsTest() {
        ImGui::CreateContext();
        font = ImGui::GetIO().Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
        FurnitureSO shelf;
        shelf.furnitureType = FurnitureType::Shelf;
        shelf.size = {1.2f, 1.8f, 0.45f};
        // Turned, so that the shelf's own axes are not the world's.
        piece.GetTransform().SetPosition({3.0f, 0.0f, 2.0f});
        piece.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        AddDisplayParts(piece, shelf);
        piece.GetComponentsInChildren(tags);
    }
    ~PriceTagQuadsTest() override { ImGui::DestroyContext(); }

    // The eye at the shopper's standing point, 1.6 m up, looking at the text.
    Camera& EyeOn(const WorldText& text) {
        glm::vec3 at = scene.Find("PurchasePosition")->GetTransform().Position();
        at.y = 1.6f;
        Transform& t = eye.GetTransform();
        t.SetPosition(at);
        t.SetRotation(glm::quatLookAt(glm::normalize(text.WorldAnchor() - at), glm::vec3(0.0f, 1.0f, 0.0f)));
        return camera;
    }

    std::vector<WorldTextQuads::Vertex> Quads(const WorldText& text, const Camera& view) {
        std::vector<WorldTextQuads::Vertex> out;
        WorldTextQuads::Add(
            text, view, [this](bool, float) { return font; }, {0.0f, 0.0f}, out);
        return out;
    }

    glm::vec2 Seen(const Camera& view, glm::vec3 p) {
        const auto point = view.WorldToScreenPoint(p, kScreen);
        EXPECT_TRUE(point.has_value());
        return point.has_value() ? point->pixel : glm::vec2(0.0f);
    }

    ImFont* font = nullptr;
    ProductSO product;
    Scene scene;
    GameObject& piece = scene.CreateObject("Shelf");
    GameObject& eye = scene.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    std::vector<PriceTag*> tags;
};

// Read from the aisle, each tag's glyphs follow one another left to right, and each glyph's
// texture runs left to right and top to bottom: the words are neither mirrored nor upside down.
TEST_F(PriceTagQuadsTest, EveryTagsPriceReadsLeftToRightFromTheAisle) {
    ASSERT_GE(tags.size(), 3u) << "a tag on each level";
    const std::string price = "$12.34";
    for (PriceTag* tag : tags) {
        SCOPED_TRACE(tag->Object().GetTransform().Parent()->Owner().Name());
        const ProductPrice set(1, 12.34f, CardRarity::Basic);
        tag->SetProductPrice(&set, product);
        tag->ShowProductInfo();
        const WorldText& text = tag->PriceText();
        ASSERT_EQ(text.Text(), price);
        const Camera& view = EyeOn(text);
        const std::vector<WorldTextQuads::Vertex> quads = Quads(text, view);
        ASSERT_EQ(quads.size(), price.size() * kQuad);
        float previous = -1.0f;
        for (std::size_t k = 0; k < price.size(); ++k) {
            SCOPED_TRACE(std::string(1, price[k]));
            const WorldTextQuads::Vertex* q = &quads[k * kQuad];
            const glm::vec2 topLeft = Seen(view, q[0].position);
            const glm::vec2 topRight = Seen(view, q[1].position);
            const glm::vec2 bottomLeft = Seen(view, q[5].position);
            ASSERT_LT(q[0].uv.x, q[1].uv.x);
            ASSERT_LT(q[0].uv.y, q[5].uv.y);
            EXPECT_LT(topLeft.x, topRight.x) << "the glyph's texture runs the way the eye reads";
            EXPECT_LT(topLeft.y, bottomLeft.y) << "its top stands above its foot";
            const float middle = (topLeft.x + topRight.x) * 0.5f;
            EXPECT_GT(middle, previous) << "each glyph stands right of the one before";
            previous = middle;
        }
        // The count follows the price, to its right.
        const glm::vec2 priceAt = Seen(view, text.WorldAnchor());
        const glm::vec2 countAt = Seen(view, tag->CountText().WorldAnchor());
        EXPECT_GT(countAt.x, priceAt.x);
    }
}

// The renderer's half of the bargain every sign relies on: fixed text reads correctly to an
// eye looking along its object's forward, whichever way that object is turned.
TEST_F(PriceTagQuadsTest, FixedTextReadsAlongItsObjectsForward) {
    const std::string word = "AB";
    for (const float yaw : {0.0f, 90.0f, 180.0f, -135.0f}) {
        SCOPED_TRACE(yaw);
        GameObject& sign = scene.CreateObject("Sign");
        sign.GetTransform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
        auto& text = sign.AddComponent<WorldText>(word, 0.1f);
        const Transform& t = sign.GetTransform();
        eye.GetTransform().SetPosition(t.Position() - t.Forward() * 1.0f);
        eye.GetTransform().SetRotation(t.Rotation());
        const std::vector<WorldTextQuads::Vertex> quads = Quads(text, camera);
        ASSERT_EQ(quads.size(), word.size() * kQuad);
        const glm::vec2 a = Seen(camera, quads[0].position);
        const glm::vec2 aRight = Seen(camera, quads[1].position);
        const glm::vec2 b = Seen(camera, quads[kQuad].position);
        EXPECT_LT(a.x, aRight.x);
        EXPECT_LT(a.x, b.x);
    }
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Small text near the eye (a card held up) is drawn from a face near its size on screen.
class TextOnScreenSizeTest : public ::testing::Test {
protected:
    WorldText& TextAt(float metresAhead) {
        GameObject& object = scene.CreateObject("Words");
        object.GetTransform().SetPosition({0.0f, 1.6f, -metresAhead});
        return object.AddComponent<WorldText>("Brook Otter", 0.0032f);
    }

    Scene scene;
    GameObject& eye = scene.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
};

TEST_F(TextOnScreenSizeTest, PixelsPerUnitIsWhatTheTextCoversOnScreen) {
    eye.GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
    const glm::vec2 view(1280.0f, 720.0f);
    camera.SetAspect(view.x / view.y);
    for (float ahead : {0.15f, 0.3f, 2.0f}) {
        const WorldText& text = TextAt(ahead);
        const auto low = camera.WorldToScreenPoint(text.WorldAnchor(), view);
        const auto high = camera.WorldToScreenPoint(text.WorldAnchor() + glm::vec3(0.0f, 0.01f, 0.0f), view);
        ASSERT_TRUE(low && high);
        const float pixelsPerCm = std::fabs(high->pixel.y - low->pixel.y);
        EXPECT_NEAR(WorldTextQuads::PixelsPerUnit(text, camera, view) * WorldTextQuads::kUnitsPerCm,
                    pixelsPerCm, pixelsPerCm * 0.02f)
            << ahead << " m ahead";
    }
    EXPECT_EQ(WorldTextQuads::PixelsPerUnit(TextAt(-1.0f), camera, view), 0.0f) << "behind the eye";
}

TEST(FontSetTest, PicksTheSmallestFaceAtLeastTheSizeAsked) {
    ImFont faces[3];
    const std::vector<std::pair<float, ImFont*>> sizes = {
        {12.0f, &faces[0]}, {36.0f, &faces[1]}, {64.0f, &faces[2]}};
    struct Case {
        float pixels;
        ImFont* expected;
    };
    for (const Case& c : {Case{4.0f, &faces[0]}, Case{12.0f, &faces[0]}, Case{12.5f, &faces[1]},
                          Case{64.0f, &faces[2]}, Case{300.0f, &faces[2]}}) {
        EXPECT_EQ(FontSet::AtLeast(sizes, c.pixels), c.expected) << c.pixels;
    }
    EXPECT_EQ(FontSet::AtLeast({}, 10.0f), nullptr);
}

} // namespace
} // namespace qm
