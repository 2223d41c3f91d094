#pragma once

#include "render/TextLayout.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace qm {

class Camera;
class WorldText;

// The triangles of texts in the world, cut from the font atlas, built without touching the GPU:
// each glyph a quad whose texture runs left to right and top to bottom the way the text reads.
class WorldTextQuads {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    // Layout happens in atlas pixels of the world font: this many per centimetre of text.
    static constexpr float kUnitsPerCm = 6.4f;

    // How many view pixels one layout unit of the text spans where it stands (0 behind the eye),
    // for a view of `viewport` pixels: picks the face drawn with.
    static float PixelsPerUnit(const WorldText& text, const Camera& camera, glm::vec2 viewport);

    // Appends one text as the camera sees it (billboards turn to it); nothing when it is far off
    // or behind the eye. whiteUv: a plain white texel, for the bubble behind the words.
    static void Add(const WorldText& text, const Camera& camera, const TextLayout::FontPicker& fonts,
                    glm::vec2 whiteUv, std::vector<Vertex>& out);
};

} // namespace qm
