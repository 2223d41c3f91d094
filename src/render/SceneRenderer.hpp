#pragma once

#include "render/FigureBatches.hpp"
#include "render/FrameCounters.hpp"
#include "render/MeshCache.hpp"
#include "render/ShaderProgram.hpp"
#include "render/TextureLibrary.hpp"

#include <glm/vec2.hpp>
#include <string>

namespace qm {

class Camera;
class RenderList;
class SceneLighting;

// Draws the meshes of a render list: opaque batches, the sky where they left it clear, the highlighted
// objects' outlines, then glass and previews over them. One instanced call per batch; the solid figures come
// posed from their own batches instead of the list's.
class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // False (with the reason) when the shaders do not build on this GPU.
    bool Init(std::string& error);

    void DrawOpaque(const RenderList& list, const FigureBatches& figures, const Camera& camera,
                    const SceneLighting& light, glm::ivec2 viewport, FrameCounters& counters);
    void DrawOutlines(const RenderList& list, const Camera& camera, glm::ivec2 viewport,
                      FrameCounters& counters);
    // Ghost cards are drawn with the see-through things, after the world text.
    void DrawTranslucent(const RenderList& list, const Camera& camera, const SceneLighting& light,
                         FrameCounters& counters);
    // A card's or pack's face for the screens (see TextureLibrary::FaceForScreen).
    GLuint FaceForScreen(const std::string& name) { return textures_.FaceForScreen(name); }
    // Seconds of the clock that moves the foils' shimmer.
    void SetSeconds(float seconds) { seconds_ = seconds; }

private:
    void SetLighting(const Camera& camera, const SceneLighting& light);
    void DrawSky(const Camera& camera, const SceneLighting& light, FrameCounters& counters);
    enum class Pass { All, Solid, Ghosts };
    int DrawBatches(const std::vector<MeshBatch>& batches, Pass pass = Pass::All);
    // Binds the batch's texture and tells the shader how to treat it; false when the pass leaves it out.
    bool BindSurface(const std::string& texture, Pass pass);
    int DrawFigures(const FigureBatches& figures);

    ShaderProgram mesh_;
    ShaderProgram outline_;
    ShaderProgram sky_;
    GLuint emptyArray_ = 0;
    MeshCache meshes_;
    TextureLibrary textures_;
    float seconds_ = 0.0f;
    bool ghosts_ = false; // whether this frame's solid batches held any ghost cards
};

} // namespace qm
