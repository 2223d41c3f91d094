#include "render/FrameRenderer.hpp"

#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "render/WidgetPainter.hpp"

#include <imgui.h>

namespace qm {

bool FrameRenderer::Init(std::string& error) {
    ui_ = std::make_unique<UiFrame>();
    return scene_.Init(error) && text_.Init(error);
}

void FrameRenderer::Vignette(glm::vec2 size) {
    // Soft dark edges: the eye settles in the middle and the picture reads less like a test view.
    ImDrawList& list = ui_->DrawList();
    const ImU32 dark = IM_COL32(20, 12, 6, 55);
    const ImU32 clear = IM_COL32(20, 12, 6, 0);
    const float band = size.y * 0.22f;
    list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(size.x, band), dark, dark, clear, clear);
    list.AddRectFilledMultiColor(ImVec2(0, size.y - band), ImVec2(size.x, size.y), clear, clear, dark, dark);
    list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(band, size.y), dark, clear, clear, dark);
    list.AddRectFilledMultiColor(ImVec2(size.x - band, 0), ImVec2(size.x, size.y), clear, dark, dark, clear);
}

FrameCounters FrameRenderer::Draw(const Scene& scene, const Canvas& canvas, const Viewport& viewport) {
    FrameCounters counters;
    ui_->Begin(viewport.windowSize, glm::vec2(viewport.drawable), canvas.ScaleFactor(),
               viewport.deltaSeconds);
    const SceneLighting* found = scene.GetService<SceneLighting>();
    const SceneLighting& light = found != nullptr ? *found : defaultLight_;
    const Camera* camera = Camera::Main(scene);
    const VisualRegistry* registry = VisualRegistry::Find(scene);
    if (camera != nullptr && registry != nullptr) {
        list_.Build(*registry, camera->Position());
        figures_.Build(*registry, scene.GetTime().time, camera->ViewProjection(), camera->Position());
    } else {
        list_.Clear();
        figures_.Clear();
    }
    if (camera != nullptr) {
        scene_.DrawOpaque(list_, figures_, *camera, light, viewport.drawable, counters);
        scene_.DrawOutlines(list_, *camera, viewport.drawable, counters);
        const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
        text_.Draw(list_, *camera, ui_->Fonts(), ui_->AtlasTexture(), glm::vec2(white.x, white.y), counters);
        scene_.DrawTranslucent(list_, *camera, light, counters);
    } else {
        const glm::vec3 sky = light.SkyColor();
        glViewport(0, 0, viewport.drawable.x, viewport.drawable.y);
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    if (camera != nullptr) {
        Vignette(viewport.windowSize);
    }
    WidgetPainter(canvas, ui_->Fonts(), ui_->DrawList(), viewport.seconds).Paint();
    ui_->End();
    return counters;
}

} // namespace qm
