/*
 * Finds a scene's registry among its services; Of creates it when absent, while Find only looks
 * and may return null.
 */
#include "platform/visual/VisualRegistry.hpp"

#include "platform/Scene.hpp"

#include <memory>

namespace qm {

VisualRegistry& VisualRegistry::Of(Scene& scene) {
    if (VisualRegistry* existing = scene.GetService<VisualRegistry>()) {
        return *existing;
    }
    return scene.AdoptService(std::make_unique<VisualRegistry>());
}

const VisualRegistry* VisualRegistry::Find(const Scene& scene) {
    return scene.GetService<VisualRegistry>();
}

} // namespace qm
