/*
 * Looks meshes up by shape and size and builds one on a miss; near and far versions sit in
 * separate maps because both use the same key.
 */
#include "render/MeshCache.hpp"

#include "render/ShapeMeshes.hpp"

namespace qm {

GpuMesh& MeshCache::Get(const BatchKey& key) {
    // The texture does not change the mesh.
    const BatchKey meshKey{key.shape, key.sizeMm, {}};
    auto it = meshes_.find(meshKey);
    if (it == meshes_.end()) {
        // Millimetres to metres: a size of 1800 becomes 1.8.
        const glm::vec3 size = glm::vec3(meshKey.sizeMm) / 1000.0f;
        it = meshes_
                 .emplace(meshKey, std::make_unique<GpuMesh>(ShapeMeshes::Build(key.shape, size),
                                                             key.shape == MeshShape::Figure))
                 .first;
    }
    // Nothing here erases an entry, so the reference holds while the cache lives.
    return *it->second;
}

GpuMesh& MeshCache::GetFar(const BatchKey& figureKey) {
    const BatchKey meshKey{figureKey.shape, figureKey.sizeMm, {}};
    auto it = far_.find(meshKey);
    if (it == far_.end()) {
        const glm::vec3 size = glm::vec3(meshKey.sizeMm) / 1000.0f;
        it = far_.emplace(meshKey, std::make_unique<GpuMesh>(ShapeMeshes::FarFigure(size), true)).first;
    }
    return *it->second;
}

} // namespace qm
