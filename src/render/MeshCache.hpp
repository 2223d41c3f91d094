#pragma once

#include "platform/visual/BatchKey.hpp"
#include "render/GpuMesh.hpp"

#include <memory>
#include <unordered_map>

namespace qm {

// GPU meshes by shape and size, built the first time a batch asks for them.
class MeshCache {
public:
    GpuMesh& Get(const BatchKey& key);
    // A figure's mesh for drawing far away (see ShapeMeshes::FarFigure).
    GpuMesh& GetFar(const BatchKey& figureKey);
    std::size_t Count() const { return meshes_.size() + far_.size(); }

private:
    std::unordered_map<BatchKey, std::unique_ptr<GpuMesh>, BatchKeyHash> meshes_;
    std::unordered_map<BatchKey, std::unique_ptr<GpuMesh>, BatchKeyHash> far_;
};

} // namespace qm
