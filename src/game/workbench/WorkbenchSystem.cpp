/*
 * Registers the workbench's class and look under one furniture kind, then adds the mode and its
 * screen to the scene.
 */
#include "game/workbench/WorkbenchSystem.hpp"

#include "game/furniture/FurnitureKinds.hpp"
#include "game/workbench/WorkbenchInteraction.hpp"
#include "game/workbench/WorkbenchInteractionUI.hpp"
#include "game/workbench/WorkbenchParts.hpp"
#include "platform/Scene.hpp"

namespace qm {

namespace {
constexpr const char* kWorkbenchKind = "Workbench";
} // namespace

void BuildWorkbenchSystem(Scene& scene, Canvas& canvas, CardManager& cards) {
    FurnitureKinds& kinds = FurnitureKinds::Of(scene);
    kinds.SetFurnitureClass(kWorkbenchKind, AddWorkbench);
    kinds.AddPart(kWorkbenchKind, AddWorkbenchLook);
    GameObject* units = scene.Find("InteractionController");
    GameObject& unitHolder = units != nullptr ? *units : scene.CreateObject("WorkbenchInteraction");
    // The mode goes in before its screen, which looks it up in Start. They keep cards and canvas
    // by reference, so both must outlive them.
    unitHolder.AddComponent<WorkbenchInteraction>(cards);
    scene.CreateObject("WorkbenchScreens").AddComponent<WorkbenchInteractionUI>(canvas);
}

} // namespace qm
