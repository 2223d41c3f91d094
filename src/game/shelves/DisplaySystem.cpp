/*
 * Connects shelf displays to the scene in two steps: first the parts builder is registered for
 * display kinds, later the managers are created with the displays that already stand there.
 */
#include "game/shelves/DisplaySystem.hpp"

#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureKinds.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/FurnitureTemplates.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplayParts.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/SaveController.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

#include <set>
#include <string>
#include <vector>

namespace qm {

void RegisterDisplayParts(Scene& scene, const Catalog& catalog) {
    std::set<std::string> kinds;
    for (const FurnitureSO& so : catalog.furnitureList) {
        // Several catalogue entries can share one kind; the set keeps each name once, so
        // AddDisplayParts is registered a single time per kind.
        if (IsDisplayFurnitureKind(so)) {
            kinds.insert(so.furniture);
        }
    }
    FurnitureKinds& registry = FurnitureKinds::Of(scene);
    for (const std::string& kind : kinds) {
        registry.AddPart(kind, AddDisplayParts);
    }
}

void BuildDisplaySystem(Scene& scene) {
    std::vector<Display*> defaults;
    // Without a furniture manager the list stays empty, and pieces that carry no Display are
    // skipped, so DisplayManager gets no null entries.
    if (const FurnitureManager* furniture = FurnitureManager::Instance()) {
        for (Furniture* piece : furniture->DefaultDisplayFurniture()) {
            if (Display* display = piece->Object().GetComponent<Display>()) {
                defaults.push_back(display);
            }
        }
    }
    scene.CreateObject("DisplayManager")
        .AddComponent<DisplayManager>(std::move(defaults), SaveController::Instance());
    scene.CreateObject("SlotPricer").AddComponent<SlotPricer>();
}

} // namespace qm
