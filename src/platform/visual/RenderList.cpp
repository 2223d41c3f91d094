/*
 * Sorts the scene's registered meshes and texts into the lists drawn for one viewpoint. Build
 * empties the previous result, sends each visible mesh to the opaque or translucent group, adds a
 * second copy to the outline group when an opaque mesh is highlighted, then orders things by
 * distance from the viewer. A group pairs a vector of batches with a map from key to position in
 * that vector, so meshes with equal keys share a batch. Texts are held as bare pointers, so the
 * list must not be read after one of them is destroyed.
 */
#include "platform/visual/RenderList.hpp"

#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace qm {

namespace {

constexpr float kOpaqueAlpha = 0.999f;

// The colour is a parameter so that one mesh can yield both its normal instance and its outline
// copy.
MeshInstance InstanceOf(const MeshRenderer& mesh, const glm::mat4& model, glm::vec4 color) {
    return MeshInstance{model, color, mesh.Accent(),
                        glm::vec4(mesh.TextureTiling(), mesh.Emissive() ? 1.0f : 0.0f,
                                  mesh.Preview() != PreviewTint::None ? 1.0f : 0.0f, 0.0f)};
}

// Measures to the model matrix's translation, which is the object's origin and not its nearest
// surface. Squared values order the same way and need no root.
float DistanceSquared(const MeshInstance& instance, glm::vec3 viewer) {
    const glm::vec3 d = glm::vec3(instance.model[3]) - viewer;
    return glm::dot(d, d);
}

} // namespace

void RenderList::Group::Add(const BatchKey& key, const MeshInstance& instance) {
    // The size before the push is the position the new batch will take, so the third key stores 2.
    // A known key keeps its position.
    auto [it, added] = index.try_emplace(key, batches.size());
    if (added) {
        batches.push_back(MeshBatch{key, {}});
    }
    batches[it->second].instances.push_back(instance);
}

void RenderList::Group::Clear() {
    index.clear();
    batches.clear();
}

void RenderList::Clear() {
    opaque_.Clear();
    translucent_.Clear();
    outlines_.Clear();
    texts_.clear();
}

void RenderList::Build(const VisualRegistry& registry, glm::vec3 viewer, const HeldPlacement& placeHeld) {
    Clear();
    for (const MeshRenderer* mesh : registry.Meshes()) {
        if (!mesh->Visible() || !mesh->IsActiveAndEnabled()) {
            continue;
        }
        const BatchKey key = mesh->Key();
        const glm::vec4 color = mesh->DrawColor();
        const glm::mat4 model =
            mesh->HeldIn() != HeldHand::None && placeHeld ? placeHeld(*mesh) : mesh->ModelMatrix();
        const MeshInstance instance = InstanceOf(*mesh, model, color);
        // A preview comes here even at full alpha. The loop then moves on, so translucent meshes
        // get no outline.
        if (mesh->Preview() != PreviewTint::None || color.a < kOpaqueAlpha) {
            translucent_.Add(key, instance);
            continue;
        }
        opaque_.Add(key, instance);
        if (mesh->Outlined()) {
            outlines_.Add(key, InstanceOf(*mesh, model, mesh->OutlineColor()));
        }
    }
    SortOpaque(viewer);
    SortTranslucent(viewer);
    CollectTexts(registry, viewer);
}

void RenderList::SortOpaque(glm::vec3 viewer) {
    // Near things first, so the depth test spares the shading of what they hide.
    auto nearer = [viewer](const MeshInstance& a, const MeshInstance& b) {
        return DistanceSquared(a, viewer) < DistanceSquared(b, viewer);
    };
    // Only instances within a batch move; the batches stay where the map says they are.
    for (MeshBatch& batch : opaque_.batches) {
        std::sort(batch.instances.begin(), batch.instances.end(), nearer);
    }
}

void RenderList::SortTranslucent(glm::vec3 viewer) {
    auto farther = [viewer](const MeshInstance& a, const MeshInstance& b) {
        return DistanceSquared(a, viewer) > DistanceSquared(b, viewer);
    };
    // This must run before the batches are sorted, since it puts each batch's farthest item at
    // instances[0]. That item exists because Add pushes an instance into every batch it makes.
    for (MeshBatch& batch : translucent_.batches) {
        std::sort(batch.instances.begin(), batch.instances.end(), farther);
    }
    // Batches go by their farthest item; the index is not used after building.
    std::sort(
        translucent_.batches.begin(), translucent_.batches.end(),
        [&](const MeshBatch& a, const MeshBatch& b) { return farther(a.instances[0], b.instances[0]); });
    // The sort moved batches away from their recorded positions, so a lookup through the old map
    // could reach the wrong one.
    translucent_.index.clear();
}

void RenderList::CollectTexts(const VisualRegistry& registry, glm::vec3 viewer) {
    // Distances are worked out once: an anchor walks the parent chain.
    std::vector<std::pair<float, const WorldText*>> byDistance;
    for (const WorldText* text : registry.Texts()) {
        if (text->Visible() && text->IsActiveAndEnabled() && !text->Text().empty()) {
            const glm::vec3 d = text->WorldAnchor() - viewer;
            byDistance.emplace_back(glm::dot(d, d), text);
        }
    }
    // Stable, so texts at equal distance keep their registry order.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, text] : byDistance) {
        texts_.push_back(text);
    }
}

std::size_t RenderList::BatchCount() const {
    return opaque_.batches.size() + translucent_.batches.size() + outlines_.batches.size();
}

// Outline copies are left out, so a highlighted object counts once here, though BatchCount
// includes the outline batches.
std::size_t RenderList::InstanceCount() const {
    std::size_t count = 0;
    for (const auto* group : {&opaque_, &translucent_}) {
        for (const MeshBatch& batch : group->batches) {
            count += batch.instances.size();
        }
    }
    return count;
}

} // namespace qm
