#pragma once

#include <vector>

namespace qm {

class Camera;
class MeshRenderer;
class Scene;
class WorldText;

// The drawable parts of one scene, kept as they wake and go, so the window can walk them
// without searching every object. Made by the scene on first use and owned by it.
class VisualRegistry {
public:
    static VisualRegistry& Of(Scene& scene);
    // Null while nothing drawable has woken in the scene.
    static const VisualRegistry* Find(const Scene& scene);

    void Add(MeshRenderer& mesh) { meshes_.push_back(&mesh); }
    void Add(WorldText& text) { texts_.push_back(&text); }
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(MeshRenderer& mesh) { Erase(meshes_, &mesh); }
    void Remove(WorldText& text) { Erase(texts_, &text); }
    void Remove(Camera& camera) { Erase(cameras_, &camera); }

    // In the order they woke.
    const std::vector<MeshRenderer*>& Meshes() const { return meshes_; }
    const std::vector<WorldText*>& Texts() const { return texts_; }
    const std::vector<Camera*>& Cameras() const { return cameras_; }

private:
    template <typename T>
    static void Erase(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<MeshRenderer*> meshes_;
    std::vector<WorldText*> texts_;
    std::vector<Camera*> cameras_;
};

} // namespace qm
