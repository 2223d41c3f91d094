#pragma once

#include "platform/visual/BatchKey.hpp"

#include <cstddef>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

namespace qm {

class MeshRenderer;
class VisualRegistry;
class WorldText;

// One drawn copy of a mesh: where, in which colours, and how (params.x: metres per texture
// repeat, 0 for once per face; params.y: 1 when it lights itself; params.z: 1 for a placing
// preview, drawn in its tint alone).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 accent{1.0f};
    glm::vec4 params{0.0f};
};

struct MeshBatch {
    BatchKey key;
    std::vector<MeshInstance> instances;
};

// What the window draws this frame, gathered from the scene's visible objects and grouped so
// that every batch is one instanced draw however many items it holds:
//  - opaque batches;
//  - see-through batches (glass, placing previews), farthest first;
//  - outline batches (instances in the outline colour) of the objects that are highlighted;
//  - the texts, farthest first.
class RenderList {
public:
    // Where an object held in a figure's hand is drawn, by whoever poses the figures; without
    // one it is drawn where its transform puts it.
    using HeldPlacement = std::function<glm::mat4(const MeshRenderer& held)>;

    void Build(const VisualRegistry& registry, glm::vec3 viewer, const HeldPlacement& placeHeld = {});
    void Clear();

    const std::vector<MeshBatch>& Opaque() const { return opaque_.batches; }
    const std::vector<MeshBatch>& Translucent() const { return translucent_.batches; }
    const std::vector<MeshBatch>& Outlines() const { return outlines_.batches; }
    const std::vector<const WorldText*>& Texts() const { return texts_; }

    std::size_t BatchCount() const;
    std::size_t InstanceCount() const;

private:
    struct Group {
        std::unordered_map<BatchKey, std::size_t, BatchKeyHash> index;
        std::vector<MeshBatch> batches;

        void Add(const BatchKey& key, const MeshInstance& instance);
        void Clear();
    };

    void SortOpaque(glm::vec3 viewer);
    void SortTranslucent(glm::vec3 viewer);
    void CollectTexts(const VisualRegistry& registry, glm::vec3 viewer);

    Group opaque_;
    Group translucent_;
    Group outlines_;
    std::vector<const WorldText*> texts_;
};

} // namespace qm
