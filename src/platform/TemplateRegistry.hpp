#pragma once

#include <functional>
#include <map>
#include <string>

namespace qm {

class GameObject;
class Scene;

// Named factories that build a GameObject with its components; catalog records name them.
class TemplateRegistry {
public:
    using Factory = std::function<void(GameObject&)>;

    void Register(const std::string& name, Factory build);
    bool Has(const std::string& name) const { return factories_.contains(name); }
    // Builds a fresh, active object from the template; nullptr when the name is unknown.
    GameObject* Instantiate(Scene& scene, const std::string& name) const;

private:
    std::map<std::string, Factory> factories_;
};

} // namespace qm
