#include "render/WorldTextRenderer.hpp"

#include "platform/GameObject.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/RenderList.hpp"
#include "platform/visual/WorldText.hpp"
#include "render/FontSet.hpp"
#include "render/SceneShaders.hpp"
#include "render/TextLayout.hpp"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <imgui.h>
#include <imgui_internal.h>
#include <numbers>

namespace qm {

namespace {

// Layout happens in atlas pixels of the world font: this many per centimetre of text.
constexpr float kUnitsPerCm = 6.4f;
constexpr float kFarthest = 40.0f;
constexpr int kCornerSteps = 6;
constexpr float kBubbleDepth = 0.003f;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

} // namespace

WorldTextRenderer::~WorldTextRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

bool WorldTextRenderer::Init(std::string& error) {
    if (!shader_.Build(SceneShaders::kTextVertex,
                       SceneShaders::WithVignette(SceneShaders::kTextFragment).c_str(), error)) {
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

glm::vec3 WorldTextRenderer::Place(const Frame& frame, glm::vec2 p) const {
    // Layout units run right and down from the block's middle.
    return frame.origin + frame.right * (p.x * frame.metresPerUnit) - frame.up * (p.y * frame.metresPerUnit);
}

void WorldTextRenderer::AddQuad(const Frame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                                glm::vec2 uvMax, glm::vec4 color) {
    const Vertex a{Place(frame, min), uvMin, color};
    const Vertex b{Place(frame, {max.x, min.y}), {uvMax.x, uvMin.y}, color};
    const Vertex c{Place(frame, max), uvMax, color};
    const Vertex d{Place(frame, {min.x, max.y}), {uvMin.x, uvMax.y}, color};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void WorldTextRenderer::AddBubble(const Frame& frame, glm::vec2 size, glm::vec4 color, bool tail,
                                  glm::vec2 whiteUv) {
    const float pad = size.y > 0.0f ? std::min(size.x, size.y) * 0.25f + 6.0f : 0.0f;
    const glm::vec2 half = size * 0.5f + glm::vec2(pad);
    const float radius = std::min(half.x, half.y) * 0.6f;
    const glm::vec2 inner = half - glm::vec2(radius);
    // A rounded box as a fan around its middle, corner by corner.
    std::vector<glm::vec2> rim;
    const glm::vec2 corners[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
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
        vertices_.insert(vertices_.end(), {middle, Vertex{Place(frame, p), whiteUv, color},
                                           Vertex{Place(frame, q), whiteUv, color}});
    }
    if (tail) {
        const float w = std::min(half.x * 0.3f, half.y * 0.5f);
        vertices_.insert(vertices_.end(), {Vertex{Place(frame, {-w, half.y - 1.0f}), whiteUv, color},
                                           Vertex{Place(frame, {w, half.y - 1.0f}), whiteUv, color},
                                           Vertex{Place(frame, {0.0f, half.y + w * 1.4f}), whiteUv, color}});
    }
}

void WorldTextRenderer::AddText(const WorldText& text, const Camera& camera, const FontSet& fonts,
                                glm::vec2 whiteUv) {
    const glm::vec3 anchor = text.WorldAnchor();
    const glm::vec3 toText = anchor - camera.Position();
    if (glm::length(toText) > kFarthest || glm::dot(toText, camera.Forward()) < -0.5f) {
        return;
    }
    const MarkedUpText& parsed = text.Parsed();
    TextLayout layout = TextLayout::Lay(parsed.runs, parsed.lineCount, kUnitsPerCm,
                                        [&fonts](bool bold, float) { return fonts.World(bold); });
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
        AddBubble(behind, size, text.BubbleColor(), billboard, whiteUv);
    }
    const glm::vec2 corner = -size * 0.5f;
    for (const TextLayout::Piece& piece : layout.Pieces()) {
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
            if (glyph->Visible) {
                AddQuad(frame, {x + glyph->X0 * scale, y + glyph->Y0 * scale},
                        {x + glyph->X1 * scale, y + glyph->Y1 * scale}, {glyph->U0, glyph->V0},
                        {glyph->U1, glyph->V1}, piece.color);
            }
            x += glyph->AdvanceX * scale;
        }
    }
}

void WorldTextRenderer::Draw(const RenderList& list, const Camera& camera, const FontSet& fonts, GLuint atlas,
                             glm::vec2 whiteUv, glm::ivec2 viewport, FrameCounters& counters) {
    vertices_.clear();
    for (const WorldText* text : list.Texts()) {
        AddText(*text, camera, fonts, whiteUv);
    }
    counters.texts += list.Texts().size();
    if (vertices_.empty()) {
        return;
    }
    SceneShaders::SetVignette(shader_, viewport);
    shader_.Set("uViewProj", camera.ViewProjection());
    shader_.Set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Text lies on its sign; the offset keeps it in front of that surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    counters.drawCalls += 1;
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

} // namespace qm
