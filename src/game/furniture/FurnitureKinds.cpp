/*
 * Keeps two maps keyed by kind name: one maker per kind for the Furniture class, where the last
 * registration wins, and a list of part makers that adds up. Lookups never insert, so asking about
 * an unknown kind leaves the registry as it was.
 */
#include "game/furniture/FurnitureKinds.hpp"

#include "game/store/FurnitureSO.hpp"
#include "platform/Scene.hpp"

namespace qm {

FurnitureKinds& FurnitureKinds::Of(Scene& scene) {
    if (auto* kinds = scene.GetService<FurnitureKinds>()) {
        return *kinds;
    }
    return scene.AdoptService(std::make_unique<FurnitureKinds>());
}

void FurnitureKinds::SetFurnitureClass(const std::string& kind, MakeFurniture make) {
    classes_[kind] = std::move(make);
}

void FurnitureKinds::AddPart(const std::string& kind, MakePart make) {
    parts_[kind].push_back(std::move(make));
}

const FurnitureKinds::MakeFurniture* FurnitureKinds::FurnitureClass(const std::string& kind) const {
    auto it = classes_.find(kind);
    return it == classes_.end() ? nullptr : &it->second;
}

void FurnitureKinds::AddParts(GameObject& piece, const FurnitureSO& so) const {
    auto it = parts_.find(so.furniture);
    if (it == parts_.end()) {
        return;
    }
    // Makers run in the order they were registered, so a later part may build on an earlier one.
    for (const MakePart& make : it->second) {
        make(piece, so);
    }
}

} // namespace qm
