/*
 * Draws a whole frame in a fixed order. The UI frame opens first because the widget painter and
 * the world text use its fonts. The render list and the posed figures are then built from the same
 * registry and game time, drawn into the scene target and presented to the window, and the widgets
 * are painted last, on top. With no camera, or under a covering screen, the window is only cleared
 * to the sky colour. Init must have run before Draw, since it creates the UI frame.
 */
#include "render/FrameRenderer.hpp"

#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "render/WidgetPainter.hpp"

#include <imgui.h>

namespace qm {

namespace {

// Metres from the eye beyond which figures take their far mesh, in a view drawn at full scale.
constexpr float kFarFigureAt = 6.0f;

} // namespace

bool FrameRenderer::Init(float sceneScale, std::string& error) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The renderer string may be null, which a string cannot be built from, so it becomes empty
    // text.
    const RenderQuality quality =
        RenderQuality::For(renderer != nullptr ? renderer : "", maxSamples, sceneScale);
    ui_ = std::make_unique<UiFrame>();
    // Stops at the first part that fails, so the error text is that part's own.
    return target_.Init(quality, error) && scene_.Init(error) && text_.Init(error);
}

FrameCounters FrameRenderer::Draw(const Scene& scene, const Canvas& canvas, const Viewport& viewport) {
    FrameCounters counters;
    ui_->Begin(viewport.windowSize, glm::vec2(viewport.drawable), canvas.ScaleFactor(),
               viewport.deltaSeconds);
    WidgetPainter painter(canvas, ui_->Fonts(), ui_->DrawList(), viewport.seconds);
    painter.SetSpriteTextures([this](const std::string& sprite) { return scene_.FaceForScreen(sprite); });
    const SceneLighting* found = scene.GetService<SceneLighting>();
    const SceneLighting& light = found != nullptr ? *found : defaultLight_;
    // Nothing of the world shows through a screen that covers the window, so it is not drawn.
    const Camera* camera = painter.CoversScreen() ? nullptr : Camera::Main(scene);
    const VisualRegistry* registry = VisualRegistry::Find(scene);
    if (camera != nullptr && registry != nullptr) {
        const double seconds = scene.GetTime().time;
        list_.Build(*registry, camera->Position(),
                    [seconds](const MeshRenderer& held) { return FigureBatches::HeldModel(held, seconds); });
        // Where a figure shrinks to a few dozen pixels: nearer when the view is drawn coarser.
        const float farFrom = kFarFigureAt * Quality().sceneScale;
        // At a scene scale of 0.5 farFrom is 3 metres.
        figures_.Build(*registry, seconds, camera->ViewProjection(), camera->Position(), farFrom);
    } else {
        // A camera without a registry still draws below, and would show the previous frame's lists
        // if they were kept.
        list_.Clear();
        figures_.Clear();
    }
    if (camera != nullptr) {
        const glm::ivec2 pixels = target_.Begin(viewport.drawable);
        scene_.SetSeconds(viewport.seconds);
        scene_.DrawOpaque(list_, figures_, *camera, light, pixels, counters);
        scene_.DrawOutlines(list_, *camera, pixels, counters);
        const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
        text_.Draw(list_, *camera, ui_->Fonts(), ui_->AtlasTexture(), glm::vec2(white.x, white.y), pixels,
                   counters);
        // Blended surfaces come after the opaque ones and the text, so that those are already
        // there to show through.
        scene_.DrawTranslucent(list_, *camera, light, counters);
        counters.drawCalls += target_.Present(viewport.drawable);
    } else {
        const glm::vec3 sky = light.SkyColor();
        glViewport(0, 0, viewport.drawable.x, viewport.drawable.y);
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Runs with or without a world view, and must come before the UI frame ends.
    painter.Paint();
    ui_->End();
    return counters;
}

} // namespace qm
