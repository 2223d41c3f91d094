#pragma once

#include "render/GlHeaders.hpp"
#include "render/RenderQuality.hpp"
#include "render/ShaderProgram.hpp"

#include <glm/vec2.hpp>
#include <string>

namespace qm {

// The framebuffer the 3D view is drawn into, at the quality's share of the window and with its
// samples, then stretched over the window, so the screens drawn after it stay sharp at the
// window's own size whatever the 3D view costs.
class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // False (with the reason) when the shader does not build or the driver makes no such target.
    bool Init(const RenderQuality& quality, std::string& error);
    const RenderQuality& Quality() const { return quality_; }

    // Binds the target sized for a window of this many pixels; returns the size drawn at.
    glm::ivec2 Begin(glm::ivec2 windowPixels);
    // Puts what was drawn on the window's framebuffer, which stays bound; the draw calls it took.
    int Present(glm::ivec2 windowPixels);

private:
    void Release();
    // False when the driver refused the size even without samples (out of memory for a huge
    // window); the view is drawn on the window then, without depth, rather than not at all.
    bool Allocate(glm::ivec2 size);

    RenderQuality quality_;
    ShaderProgram present_;
    GLuint emptyArray_ = 0;
    glm::ivec2 size_{0, 0};
    bool usable_ = false;
    // Single-sampled: drawn into directly, or where the multisampled one resolves to.
    GLuint resolved_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    // Multisampled, when samples > 0.
    GLuint multi_ = 0;
    GLuint multiColour_ = 0;
    GLuint multiDepth_ = 0;
};

} // namespace qm
