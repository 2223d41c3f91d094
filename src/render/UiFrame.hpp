#pragma once

#include "render/FontSet.hpp"
#include "render/GlHeaders.hpp"

#include <glm/vec2.hpp>

struct ImDrawList;

namespace qm {

// ImGui as a drawing layer only: its font atlas and draw lists, drawn by its OpenGL 3 backend.
// The game's widgets and input do not go through ImGui's own windows.
class UiFrame {
public:
    UiFrame();
    UiFrame(const UiFrame&) = delete;
    UiFrame& operator=(const UiFrame&) = delete;
    ~UiFrame();

    // Sizes in window points and framebuffer pixels; reloads the fonts when the scale moved.
    void Begin(glm::vec2 windowSize, glm::vec2 drawableSize, float pixelsPerUnit, float deltaSeconds);
    // Draws everything queued on the draw list since Begin.
    void End();

    ImDrawList& DrawList() const;
    FontSet& Fonts() { return fonts_; }
    GLuint AtlasTexture() const;

private:
    FontSet fonts_;
};

} // namespace qm
