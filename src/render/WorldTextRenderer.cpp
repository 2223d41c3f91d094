/*
 * Draws the frame's world texts in one batch. Init builds the shader and records the vertex
 * layout, and must succeed before Draw is called. Draw then gathers the triangles of every listed
 * text through WorldTextQuads, uploads them together and draws them blended and depth tested
 * against the scene.
 */
#include "render/WorldTextRenderer.hpp"

#include "platform/visual/Camera.hpp"
#include "platform/visual/RenderList.hpp"
#include "render/FontSet.hpp"
#include "render/SceneShaders.hpp"

#include <cstddef>
#include <cstdint>

namespace qm {

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

} // namespace

// GL ignores the name 0, so this also holds when Init failed at the shader and created neither
// object.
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
    // The attribute pointers below capture whichever buffer is bound here, so this must come
    // before them.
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

void WorldTextRenderer::Draw(const RenderList& list, const Camera& camera, const FontSet& fonts, GLuint atlas,
                             glm::vec2 whiteUv, glm::ivec2 viewport, FrameCounters& counters) {
    vertices_.clear();
    for (const WorldText* text : list.Texts()) {
        // The face follows the size on screen: at 0.73 pixels per unit, a run of size 32 asks for
        // a face of about 23 pixels.
        const float pixelsPerUnit = WorldTextQuads::PixelsPerUnit(*text, camera, glm::vec2(viewport));
        const TextLayout::FontPicker world = [&fonts, pixelsPerUnit](bool bold, float size) {
            return fonts.World(bold, size * pixelsPerUnit);
        };
        WorldTextQuads::Add(*text, camera, world, whiteUv, vertices_);
    }
    // Counts the listed texts, including those Add left out for distance.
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
    // The vertex array does not remember this binding, and the upload below needs it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    counters.drawCalls += 1;
    glBindVertexArray(0);
    // Culling goes back on and blending off for later passes; the depth test stays on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

} // namespace qm
