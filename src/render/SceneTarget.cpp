#include "render/SceneTarget.hpp"

#include "render/SceneShaders.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

GLuint Renderbuffer(int samples, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return buffer;
}

bool Complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

SceneTarget::~SceneTarget() {
    Release();
    glDeleteVertexArrays(1, &emptyArray_);
}

bool SceneTarget::Init(const RenderQuality& quality, std::string& error) {
    quality_ = quality;
    if (!present_.Build(SceneShaders::kPresentVertex, SceneShaders::kPresentFragment, error)) {
        return false;
    }
    present_.Use();
    present_.Set("uScene", 0);
    // The quad comes from the vertex index alone, but core OpenGL wants a bound array.
    glGenVertexArrays(1, &emptyArray_);
    // The window has no depth buffer of its own, so without this target there is no 3D view.
    if (!Allocate({64, 64})) {
        error = "no framebuffer with depth and stencil to draw the 3D view into";
        return false;
    }
    return true;
}

void SceneTarget::Release() {
    glDeleteFramebuffers(1, &resolved_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &multi_);
    glDeleteRenderbuffers(1, &multiColour_);
    glDeleteRenderbuffers(1, &multiDepth_);
    resolved_ = colour_ = depth_ = multi_ = multiColour_ = multiDepth_ = 0;
}

bool SceneTarget::Allocate(glm::ivec2 size) {
    Release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // Unsized and BGRA: Mesa then keeps it in the byte order its software fast path reads.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Stretched over the window: linear filtering keeps edges soft instead of blocky.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    bool ok = true;
    if (quality_.samples > 0) {
        glGenFramebuffers(1, &multi_);
        glBindFramebuffer(GL_FRAMEBUFFER, multi_);
        multiColour_ = Renderbuffer(quality_.samples, GL_RGBA8, size);
        multiDepth_ = Renderbuffer(quality_.samples, GL_DEPTH24_STENCIL8, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multiColour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, multiDepth_);
        ok = Complete();
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        ok = ok && Complete();
        if (!ok) {
            // Smooth edges are a nicety: draw single-sampled rather than not at all.
            quality_.samples = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return Allocate(size);
        }
    } else {
        depth_ = Renderbuffer(0, GL_DEPTH24_STENCIL8, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        ok = Complete();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Release();
    }
    return ok;
}

glm::ivec2 SceneTarget::Begin(glm::ivec2 windowPixels) {
    const glm::ivec2 wanted{
        std::max(1, static_cast<int>(std::lround(static_cast<float>(windowPixels.x) * quality_.sceneScale))),
        std::max(1, static_cast<int>(std::lround(static_cast<float>(windowPixels.y) * quality_.sceneScale)))};
    if (wanted != size_) {
        size_ = wanted;
        usable_ = Allocate(wanted);
    }
    if (!usable_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return windowPixels;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multi_ != 0 ? multi_ : resolved_);
    return size_;
}

int SceneTarget::Present(glm::ivec2 windowPixels) {
    if (!usable_) {
        return 0;
    }
    if (multi_ != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multi_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowPixels.x, windowPixels.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    present_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    // On its own, so a software renderer fills it by its fast path; tiles shared with the screens'
    // shapes would be filled the slow way, whole.
    glFlush();
    return 1;
}

} // namespace qm
