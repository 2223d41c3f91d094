/*
 * Maps names to build functions and runs the matching one on an object newly created in the scene;
 * registering a name again replaces its earlier function.
 */
#include "platform/TemplateRegistry.hpp"

#include "platform/Scene.hpp"

namespace qm {

void TemplateRegistry::Register(const std::string& name, Factory build) {
    factories_[name] = std::move(build);
}

GameObject* TemplateRegistry::Instantiate(Scene& scene, const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        return nullptr;
    }
    GameObject& object = scene.CreateObject(name);
    object.SetTemplateName(name);
    it->second(object);
    return &object;
}

} // namespace qm
