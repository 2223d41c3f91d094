/*
 * Assembles the furniture side of a store scene in an order its pieces depend on. Templates are
 * registered first, then the generator is created and spawns the layout's pieces, and those are
 * handed to the FurnitureManager, which reaches the same generator through its scene instance when
 * it restores a save. The move mode, the walkable area and the buttons follow, with numbers read
 * from the layout's tuning.
 */
#include "game/furniture/FurnitureSystem.hpp"

#include "game/core/StoreLayout.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureGenerator.hpp"
#include "game/furniture/FurnitureInteraction.hpp"
#include "game/furniture/FurnitureInteractionUI.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/FurnitureTemplates.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

namespace {
// Each name serves both as a tuning section and as the name of a scene object, so changing one
// changes both.
constexpr const char* kInteraction = "FurnitureInteraction";
constexpr const char* kNavmesh = "NavmeshManager";

std::vector<Furniture*> SpawnSceneFurniture(const FurnitureGenerator& generator, const StoreLayout& layout) {
    std::vector<Furniture*> pieces;
    for (const StoreLayout::DefaultFurniture& entry : layout.defaultFurniture) {
        // The layout gives yaw in degrees about the upright axis; 90 becomes the quaternion w = y
        // = 0.707.
        const glm::quat rot = glm::angleAxis(glm::radians(entry.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        // An entry the generator can't make is skipped, so the result may be shorter than the
        // layout's list.
        if (Furniture* piece = generator.SpawnFurniture(entry.furnitureID, entry.pos, rot)) {
            // The scene's pieces stand placed, whichever manager will keep their records.
            piece->GetFurnitureData();
            pieces.push_back(piece);
        }
    }
    return pieces;
}

FurnitureInteraction::Settings InteractionSettings(const StoreLayout& layout) {
    FurnitureInteraction::Settings s;
    // The defaults from Settings (6 for the ray, 12 for the speed) are passed along, so they are
    // written in one place. The layer mask is not tunable and keeps kPlaceableLayers.
    s.raycastDistance = layout.Tuning(kInteraction, "raycastDistance", s.raycastDistance);
    s.moveSpeed = layout.Tuning(kInteraction, "moveSpeed", s.moveSpeed);
    return s;
}

NavSettings WalkableSettings(const StoreLayout& layout) {
    NavSettings s;
    s.cellSize = layout.Tuning(kNavmesh, "cellSize", s.cellSize);
    s.agentRadius = layout.Tuning(kNavmesh, "agentRadius", s.agentRadius);
    s.agentHeight = layout.Tuning(kNavmesh, "agentHeight", s.agentHeight);
    return s;
}
} // namespace

void BuildFurnitureSystem(Scene& scene, const Catalog& catalog, const StoreLayout& layout) {
    RegisterFurnitureTemplates(scene, catalog);
    GameObject& root = scene.CreateObject("FurnitureManager");
    const auto& generator = root.AddComponent<FurnitureGenerator>(layout.points.deliveryPoint);
    root.AddComponent<TrashBinManager>();
    // The argument is evaluated before the component is made, so the starting pieces already stand
    // when the manager's Awake compares them with the save.
    root.AddComponent<FurnitureManager>(SpawnSceneFurniture(generator, layout));

    GameObject* units = scene.Find("InteractionController");
    GameObject& unitHolder = units != nullptr ? *units : scene.CreateObject(kInteraction);
    unitHolder.AddComponent<FurnitureInteraction>(InteractionSettings(layout));

    scene.CreateObject(kNavmesh).AddComponent<NavmeshManager>(
        WalkableSettings(layout), layout.Tuning(kNavmesh, "rebuildDelay", NavmeshManager::kRebuildDelay));
    // Without a canvas only the buttons are left out; the move mode itself is still there.
    if (auto* canvas = scene.GetService<Canvas>()) {
        scene.CreateObject("FurnitureInteractionUI").AddComponent<FurnitureInteractionUI>(*canvas);
    }
}

} // namespace qm
