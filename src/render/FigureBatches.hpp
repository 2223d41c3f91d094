#pragma once

#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/RenderList.hpp"
#include "render/FigurePose.hpp"
#include "render/ShapeMeshes.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

namespace qm {

class MeshRenderer;
class VisualRegistry;

// The scene's solid figures, each posed from its animator and its walking speed, grouped by
// mesh as the render list groups them, so figures of one size are still one instanced draw.
// These replace the list's own (resting) figure batches.
class FigureBatches {
public:
    struct Batch {
        BatchKey key;
        bool far = false; // drawn with the figure's far mesh (ShapeMeshes::FarFigure)
        std::vector<MeshInstance> instances;
        std::vector<glm::vec4> joints; // two per instance: FigurePose::legs, FigurePose::arms
    };

    // seconds: the scene's game time. Figures out of the camera's view are left out (each is a
    // few thousand triangles, and a crowd stands all round the player), those farther than
    // farFrom metres go in batches of their own for the far mesh; each batch is ordered
    // nearest first, so a crowd covers itself without shading the figures it hides.
    void Build(const VisualRegistry& registry, double seconds, const glm::mat4& viewProjection,
               glm::vec3 viewer, float farFrom);
    void Clear();
    const std::vector<Batch>& Batches() const { return batches_; }

    // The figures the render list draws solid are the ones posed here.
    static bool Posed(const MeshRenderer& mesh);
    static FigurePose PoseOf(const MeshRenderer& mesh, double seconds);
    // Whether a figure of the height standing on the point can show in the view.
    static bool InView(const glm::mat4& viewProjection, glm::vec3 feet, float height);

    // A held object's mesh to world as its figure is posed now: carried by the arm as the mesh
    // shader bends it (see Bend in SceneShaders), and with the body's lift and sway. An object
    // under no figure, or under one not posed, stays where its transform puts it.
    static glm::mat4 HeldModel(const MeshRenderer& held, double seconds);
    // How an arm's pose moves what the hand holds, in the figure's own frame (as the shader's
    // Bend of that arm: out sideways about the shoulder, then swung forward).
    static glm::mat4 ArmBend(const ShapeMeshes::Joints& joints, const FigurePose& pose, HeldHand hand);

private:
    struct Entry {
        float distance;
        MeshInstance instance;
        FigurePose pose;
    };

    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> index_;
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> farIndex_;
    std::vector<std::vector<Entry>> posed_;
    std::vector<Batch> batches_;
};

} // namespace qm
