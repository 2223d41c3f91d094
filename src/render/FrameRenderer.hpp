#pragma once

#include "platform/visual/RenderList.hpp"
#include "platform/visual/SceneLighting.hpp"
#include "render/FrameCounters.hpp"
#include "render/RenderQuality.hpp"
#include "render/SceneRenderer.hpp"
#include "render/SceneTarget.hpp"
#include "render/UiFrame.hpp"
#include "render/WorldTextRenderer.hpp"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace qm {

class Canvas;
class Scene;

// One frame on screen: the scene seen by its main camera in the scene's light (or a
// default light), world text in depth with it, then the screen widgets over everything.
class FrameRenderer {
public:
    // Needs a current OpenGL 3.3 context; false with the reason when the GPU will not do.
    // sceneScale: the share of the window's pixels the 3D view is drawn at; 0 picks what
    // suits the renderer (see RenderQuality).
    bool Init(float sceneScale, std::string& error);
    const RenderQuality& Quality() const { return target_.Quality(); }

    struct Viewport {
        glm::vec2 windowSize; // window points, where touches land
        glm::ivec2 drawable;  // framebuffer pixels
        float deltaSeconds;
        float seconds; // for blinking carets
    };
    FrameCounters Draw(const Scene& scene, const Canvas& canvas, const Viewport& viewport);

    UiFrame& Ui() { return *ui_; }

private:
    std::unique_ptr<UiFrame> ui_;
    SceneTarget target_;
    SceneRenderer scene_;
    WorldTextRenderer text_;
    RenderList list_;
    FigureBatches figures_;
    SceneLighting defaultLight_;
};

} // namespace qm
