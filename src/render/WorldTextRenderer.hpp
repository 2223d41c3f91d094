#pragma once

#include "render/FrameCounters.hpp"
#include "render/GlHeaders.hpp"
#include "render/ShaderProgram.hpp"
#include "render/WorldTextQuads.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace qm {

class Camera;
class FontSet;
class RenderList;

// Text in the world (price tags, signs, screens, speech bubbles) as quads cut from the font
// atlas, in depth with the scene so walls hide it. All texts of a frame go in one draw call.
class WorldTextRenderer {
public:
    WorldTextRenderer() = default;
    WorldTextRenderer(const WorldTextRenderer&) = delete;
    WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;
    ~WorldTextRenderer();

    bool Init(std::string& error);
    // viewport: the pixels of the view drawn into.
    void Draw(const RenderList& list, const Camera& camera, const FontSet& fonts, GLuint atlas,
              glm::vec2 whiteUv, glm::ivec2 viewport, FrameCounters& counters);

private:
    using Vertex = WorldTextQuads::Vertex;

    ShaderProgram shader_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace qm
