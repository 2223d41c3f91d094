#pragma once

#include "render/FrameCounters.hpp"
#include "render/GlHeaders.hpp"
#include "render/ShaderProgram.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace qm {

class Camera;
class FontSet;
class RenderList;
class WorldText;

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
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Frame {
        glm::vec3 origin;
        glm::vec3 right;
        glm::vec3 up;
        float metresPerUnit;
    };

    void AddText(const WorldText& text, const Camera& camera, const FontSet& fonts, glm::vec2 whiteUv);
    void AddBubble(const Frame& frame, glm::vec2 size, glm::vec4 color, bool tail, glm::vec2 whiteUv);
    void AddQuad(const Frame& frame, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color);
    glm::vec3 Place(const Frame& frame, glm::vec2 p) const;

    ShaderProgram shader_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace qm
