/*
 * Turns texts in the world into coloured, textured triangles on the CPU. Add drops texts out of
 * reach, lays the words out in atlas units and builds a Frame that maps those units onto a plane
 * in the world; bubble and glyphs both pass through Place, so they share one scale and
 * orientation. PixelsPerUnit measures the same text on the screen, which lets a caller choose a
 * font face before calling Add. Vertices are appended to the caller's vector, so many texts can
 * share one draw.
 */
#include "render/WorldTextQuads.hpp"

#include "platform/GameObject.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <imgui.h>
#include <imgui_internal.h>
#include <numbers>

namespace qm {

namespace {

using Vertex = WorldTextQuads::Vertex;

constexpr float kFarthest = 40.0f;
constexpr int kCornerSteps = 6;
constexpr float kBubbleDepth = 0.003f;

// Where a block of text lies: its middle, the ways its lines run and rise, and its scale.
struct Frame {
    glm::vec3 origin;
    glm::vec3 right;
    glm::vec3 up;
    // At 6.4 units per centimetre this is 0.0015625, so 64 layout units span 10 cm.
    float metresPerUnit;
};

glm::vec3 Place(const Frame& frame, glm::vec2 p) {
    // Layout units run right and down from the block's middle.
    return frame.origin + frame.right * (p.x * frame.metresPerUnit) - frame.up * (p.y * frame.metresPerUnit);
}

void AddQuad(const Frame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
             glm::vec4 color, std::vector<Vertex>& out) {
    const Vertex a{Place(frame, min), uvMin, color};
    const Vertex b{Place(frame, {max.x, min.y}), {uvMax.x, uvMin.y}, color};
    const Vertex c{Place(frame, max), uvMax, color};
    const Vertex d{Place(frame, {min.x, max.y}), {uvMin.x, uvMax.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AddBubble(const Frame& frame, glm::vec2 size, glm::vec4 color, bool tail, glm::vec2 whiteUv,
               std::vector<Vertex>& out) {
    // A text 200 by 40 units gets a pad of 16, so `half` is (116, 36), the radius 21.6 and `inner`
    // (94.4, 14.4). A text of height 0 gets no pad, and then radius and tail width are 0 too: the
    // bubble has no area.
    const float pad = size.y > 0.0f ? std::min(size.x, size.y) * 0.25f + 6.0f : 0.0f;
    const glm::vec2 half = size * 0.5f + glm::vec2(pad);
    const float radius = std::min(half.x, half.y) * 0.6f;
    const glm::vec2 inner = half - glm::vec2(radius);
    // A rounded box as a fan around its middle, corner by corner.
    std::vector<glm::vec2> rim;
    const glm::vec2 corners[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    // Corner c sweeps from c to c + 1 quarter turns, so `corners` must keep this order; with y
    // downwards the first is the bottom right. The fan joins the end of one arc to the start of
    // the next, which makes the straight sides.
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = (static_cast<float>(c) + static_cast<float>(i) / kCornerSteps) * 0.5f *
                            std::numbers::pi_v<float>;
            rim.push_back(corners[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    const Vertex middle{Place(frame, {0.0f, 0.0f}), whiteUv, color};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const glm::vec2 p = rim[i];
        const glm::vec2 q = rim[(i + 1) % rim.size()];
        out.insert(out.end(), {middle, Vertex{Place(frame, p), whiteUv, color},
                               Vertex{Place(frame, q), whiteUv, color}});
    }
    if (tail) {
        // Half the tail's width. It stays within 0.3 of half.x while the straight bottom edge
        // reaches at least 0.4 of it, so the tail never starts on a rounded corner. Its base lies
        // one unit inside the box to leave no gap.
        const float w = std::min(half.x * 0.3f, half.y * 0.5f);
        out.insert(out.end(), {Vertex{Place(frame, {-w, half.y - 1.0f}), whiteUv, color},
                               Vertex{Place(frame, {w, half.y - 1.0f}), whiteUv, color},
                               Vertex{Place(frame, {0.0f, half.y + w * 1.4f}), whiteUv, color}});
    }
}

// Each glyph's quad from the block's top-left corner, in reading order.
void AddGlyphs(const Frame& frame, const TextLayout& layout, glm::vec2 corner, std::vector<Vertex>& out) {
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        // Glyph metrics are in pixels of the face's own size; this ratio keeps the text equally
        // large in the world whichever face was picked.
        const float scale = piece.size / piece.font->FontSize;
        float x = corner.x + piece.position.x;
        const float y = corner.y + piece.position.y;
        const char* s = piece.text.c_str();
        const char* end = s + piece.text.size();
        while (s < end) {
            unsigned int c = 0;
            s += ImTextCharFromUtf8(&c, s, end);
            if (c == 0) {
                break;
            }
            const ImFontGlyph* glyph = piece.font->FindGlyph(static_cast<ImWchar>(c));
            if (glyph == nullptr) {
                continue;
            }
            // A space has no quad but still advances x below.
            if (glyph->Visible) {
                AddQuad(frame, {x + glyph->X0 * scale, y + glyph->Y0 * scale},
                        {x + glyph->X1 * scale, y + glyph->Y1 * scale}, {glyph->U0, glyph->V0},
                        {glyph->U1, glyph->V1}, piece.color, out);
            }
            x += glyph->AdvanceX * scale;
        }
    }
}

} // namespace

float WorldTextQuads::PixelsPerUnit(const WorldText& text, const Camera& camera, glm::vec2 viewport) {
    const glm::vec3 anchor = text.WorldAnchor();
    const float depth = glm::dot(anchor - camera.Position(), camera.Forward());
    if (depth <= camera.NearClip()) {
        return 0.0f;
    }
    // A centimetre upright at that depth, on a view FieldOfView() degrees tall.
    const float halfHeight = depth * std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    // At depth 2 with a 60 degree view 1080 pixels tall, halfHeight is about 1.155, giving 4.68
    // pixels per centimetre and 0.73 per unit.
    const float pixelsPerCm = 0.01f * viewport.y / (2.0f * halfHeight);
    return pixelsPerCm / kUnitsPerCm;
}

void WorldTextQuads::Add(const WorldText& text, const Camera& camera, const TextLayout::FontPicker& fonts,
                         glm::vec2 whiteUv, std::vector<Vertex>& out) {
    const glm::vec3 anchor = text.WorldAnchor();
    const glm::vec3 toText = anchor - camera.Position();
    // The anchor may lie up to half a metre behind the eye, since a wide text can still reach into
    // view.
    if (glm::length(toText) > kFarthest || glm::dot(toText, camera.Forward()) < -0.5f) {
        return;
    }
    const MarkedUpText& parsed = text.Parsed();
    TextLayout layout = TextLayout::Lay(parsed.runs, parsed.lineCount, kUnitsPerCm, fonts);
    const glm::vec2 size = layout.Size();
    layout.Align(size, 0.5f, 0.0f);
    const bool billboard = text.Facing() == TextFacing::Billboard;
    const Transform& eye = camera.GetTransform();
    const Transform& own = text.GetTransform();
    const Frame frame{anchor, billboard ? eye.Right() : own.Right(), billboard ? eye.Up() : own.Up(),
                      0.01f / kUnitsPerCm};
    if (text.Bubble()) {
        // A little behind the glyphs, so the depth test never lets the box cover them.
        Frame behind = frame;
        behind.origin -= glm::normalize(glm::cross(frame.right, frame.up)) * kBubbleDepth;
        AddBubble(behind, size, text.BubbleColor(), billboard, whiteUv, out);
    }
    AddGlyphs(frame, layout, -size * 0.5f, out);
}

} // namespace qm
