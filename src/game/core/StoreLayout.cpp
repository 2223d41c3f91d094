/*
 * Looks up the store's tuning values and colours by name. A missing entry is never an error: the
 * caller gets its fallback, an empty list or a marker colour.
 */
#include "game/core/StoreLayout.hpp"

namespace qm {

namespace {
const std::vector<float>* Find(const StoreLayout& layout, const std::string& component,
                               const std::string& name) {
    // Uses find rather than operator[], which would insert an empty entry and cannot be called on
    // a const map.
    auto c = layout.tuning.find(component);
    if (c == layout.tuning.end()) {
        return nullptr;
    }
    auto v = c->second.find(name);
    return v == c->second.end() ? nullptr : &v->second;
}
} // namespace

float StoreLayout::Tuning(const std::string& component, const std::string& name, float fallback) const {
    const std::vector<float>* v = Find(*this, component, name);
    // A list of any other length counts as not set, so {1, 2} gives the fallback and not 1.
    return v != nullptr && v->size() == 1 ? v->front() : fallback;
}

glm::vec3 StoreLayout::TuningVec3(const std::string& component, const std::string& name,
                                  glm::vec3 fallback) const {
    const std::vector<float>* v = Find(*this, component, name);
    return v != nullptr && v->size() == 3 ? glm::vec3((*v)[0], (*v)[1], (*v)[2]) : fallback;
}

std::vector<float> StoreLayout::TuningList(const std::string& component, const std::string& name) const {
    const std::vector<float>* v = Find(*this, component, name);
    return v != nullptr ? *v : std::vector<float>{};
}

glm::vec3 StoreLayout::Color(const std::string& name) const {
    auto it = colors.find(name);
    // An unknown name gives bright magenta, which stands out in the scene.
    return it == colors.end() ? glm::vec3(1.0f, 0.0f, 1.0f) : it->second;
}

} // namespace qm
