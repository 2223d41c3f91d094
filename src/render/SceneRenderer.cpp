#include "render/SceneRenderer.hpp"

#include "platform/visual/Camera.hpp"
#include "platform/visual/RenderList.hpp"
#include "platform/visual/SceneLighting.hpp"
#include "render/SceneShaders.hpp"
#include "render/ShapeMeshes.hpp"

#include <algorithm>
#include <glm/matrix.hpp>

namespace qm {

namespace {

constexpr glm::vec2 kFog{18.0f, 70.0f};
// How much of what lies behind shows through a ghost card.
constexpr float kGhostOpacity = 0.6f;
// Outline width in pixels at a 1080-pixel-high window, scaled with the window.
constexpr float kOutlineWidth = 4.0f;

glm::vec3 OutlineCentre(const BatchKey& key) {
    // Composed shapes stand on their origin; their middle is half their height up.
    return IsStretchedShape(key.shape) || key.shape == MeshShape::Capsule
               ? glm::vec3(0.0f)
               : glm::vec3(0.0f, static_cast<float>(key.sizeMm.y) * 0.0005f, 0.0f);
}

} // namespace

bool SceneRenderer::Init(std::string& error) {
    using SceneShaders::WithVignette;
    if (!mesh_.Build(SceneShaders::kMeshVertex, WithVignette(SceneShaders::kMeshFragment).c_str(), error) ||
        !outline_.Build(SceneShaders::kOutlineVertex, WithVignette(SceneShaders::kOutlineFragment).c_str(),
                        error) ||
        !sky_.Build(SceneShaders::kSkyVertex, WithVignette(SceneShaders::kSkyFragment).c_str(), error)) {
        return false;
    }
    // The sky's triangle comes from the vertex index alone, but core OpenGL wants a bound array.
    glGenVertexArrays(1, &emptyArray_);
    mesh_.Use();
    mesh_.Set("uTex", 0);
    mesh_.Set("uCardBack", 1);
    mesh_.Set("uCard", glm::vec3(0.0f));
    return true;
}

void SceneRenderer::SetLighting(const Camera& camera, const SceneLighting& light) {
    mesh_.Use();
    mesh_.Set("uViewProj", camera.ViewProjection());
    mesh_.Set("uEye", camera.Position());
    mesh_.Set("uSunDir", light.SunDirection());
    mesh_.Set("uSunLight", light.SunLight());
    mesh_.Set("uAmbient", light.AmbientColor());
    // Light bounced off the floor is warmer and dimmer than the light from above.
    mesh_.Set("uGround", light.AmbientColor() * glm::vec3(0.95f, 0.9f, 0.84f));
    mesh_.Set("uLamp", light.LampsOn() ? light.LampColor() : glm::vec3(0.0f));
    mesh_.Set("uSky", light.SkyColor());
    mesh_.Set("uFog", kFog);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyArray_);
}

void SceneRenderer::DrawSky(const Camera& camera, const SceneLighting& light, FrameCounters& counters) {
    // Drawn after the solid meshes, on the far plane: only what they left uncovered is shaded,
    // which indoors is little more than the view through the shop window.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProj", glm::inverse(camera.ViewProjection()));
    sky_.Set("uSky", light.SkyColor());
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    counters.drawCalls += 1;
}

bool SceneRenderer::BindSurface(const std::string& texture, Pass pass) {
    const TextureLibrary::Entry entry = textures_.Find(texture);
    const bool ghost = entry.surface == TextureSurface::GhostCard;
    if ((pass == Pass::Solid && ghost) || (pass == Pass::Ghosts && !ghost)) {
        ghosts_ = ghosts_ || ghost;
        return false;
    }
    if (entry.surface != TextureSurface::Plain) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures_.CardBack());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    mesh_.Set("uCard", glm::vec3(entry.surface == TextureSurface::Plain ? 0.0f : 1.0f,
                                 ghost ? kGhostOpacity : 1.0f, seconds_));
    return true;
}

int SceneRenderer::DrawBatches(const std::vector<MeshBatch>& batches, Pass pass) {
    int calls = 0;
    glActiveTexture(GL_TEXTURE0);
    for (const MeshBatch& batch : batches) {
        if (pass != Pass::All && batch.key.shape == MeshShape::Figure) {
            continue;
        }
        if (!BindSurface(batch.key.texture, pass)) {
            continue;
        }
        calls += meshes_.Get(batch.key).DrawInstanced(batch.instances);
    }
    mesh_.Set("uCard", glm::vec3(0.0f));
    return calls;
}

int SceneRenderer::DrawFigures(const FigureBatches& figures) {
    int calls = 0;
    glActiveTexture(GL_TEXTURE0);
    mesh_.Set("uCard", glm::vec3(0.0f));
    for (const FigureBatches::Batch& batch : figures.Batches()) {
        const ShapeMeshes::Joints j = ShapeMeshes::FigureJoints(glm::vec3(batch.key.sizeMm) / 1000.0f);
        mesh_.Set("uJoints", glm::vec4(j.hipY, j.kneeY, j.shoulderY, j.neckY));
        mesh_.Set("uShoulderX", j.shoulderX);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.key.texture));
        GpuMesh& mesh = batch.far ? meshes_.GetFar(batch.key) : meshes_.Get(batch.key);
        calls += mesh.DrawInstanced(batch.instances, &batch.joints);
    }
    return calls;
}

void SceneRenderer::DrawOpaque(const RenderList& list, const FigureBatches& figures, const Camera& camera,
                               const SceneLighting& light, glm::ivec2 viewport, FrameCounters& counters) {
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec3 sky = light.SkyColor();
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (ShaderProgram* program : {&mesh_, &outline_, &sky_}) {
        SceneShaders::SetVignette(*program, viewport);
    }
    SetLighting(camera, light);
    textures_.BeginFrame();
    // Figures first: they stand in front of the floor and the shelves, and whatever they
    // cover then fails the depth test before it is shaded.
    const int figureCalls = DrawFigures(figures);
    counters.drawCalls += figureCalls;
    if (figureCalls > 0) {
        // A crowd is most of the frame's triangles: sent on now, a renderer that rasterises on
        // threads of its own starts on it while the rest of the scene is still being sent.
        glFlush();
    }
    ghosts_ = false;
    counters.drawCalls += DrawBatches(list.Opaque(), Pass::Solid);
    DrawSky(camera, light, counters);
    counters.batches += list.BatchCount();
    counters.instances += list.InstanceCount();
}

void SceneRenderer::DrawOutlines(const RenderList& list, const Camera& camera, glm::ivec2 viewport,
                                 FrameCounters& counters) {
    if (list.Outlines().empty()) {
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Mark the whole silhouette, hidden parts too, so the ring never paints over the object.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    mesh_.Use();
    counters.drawCalls += DrawBatches(list.Outlines());

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_CULL_FACE);
    outline_.Use();
    outline_.Set("uViewProj", camera.ViewProjection());
    outline_.Set("uViewport", glm::vec2(viewport));
    outline_.Set("uWidth", std::max(1.5f, kOutlineWidth * static_cast<float>(viewport.y) / 1080.0f));
    for (const MeshBatch& batch : list.Outlines()) {
        outline_.Set("uCentre", OutlineCentre(batch.key));
        counters.drawCalls += meshes_.Get(batch.key).DrawInstanced(batch.instances);
    }
    glEnable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawTranslucent(const RenderList& list, const Camera& camera, const SceneLighting& light,
                                    FrameCounters& counters) {
    if (list.Translucent().empty() && !ghosts_) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    SetLighting(camera, light);
    counters.drawCalls += DrawBatches(list.Translucent());
    if (ghosts_) {
        // Near the eye in the reveal and the album, so over the glass; only the side facing
        // the eye, or the back would be drawn over the face.
        counters.drawCalls += DrawBatches(list.Opaque(), Pass::Ghosts);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace qm
