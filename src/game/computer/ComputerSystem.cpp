/*
 * Wires the computer into a scene in two halves. The first registers how a piece of the computer
 * kind is made and dressed, then adds the registry and the interaction. The second stacks the
 * screens on one object, each built on widgets that an earlier one supplies, so the order of these
 * calls matters for more than drawing.
 */
#include "game/computer/ComputerSystem.hpp"

#include "game/computer/CartTabUI.hpp"
#include "game/computer/Computer.hpp"
#include "game/computer/ComputerCanvasUI.hpp"
#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ComputerInteractionUI.hpp"
#include "game/computer/ComputerLook.hpp"
#include "game/computer/ComputerManager.hpp"
#include "game/computer/ManageTabUI.hpp"
#include "game/computer/OrderPortalUI.hpp"
#include "game/computer/RecyclableProductScroller.hpp"
#include "game/computer/StoreTabUI.hpp"
#include "game/furniture/FurnitureKinds.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Image.hpp"

namespace qm {

namespace {
constexpr const char* kComputerKind = "Computer";
} // namespace

void BuildComputerSystem(Scene& scene, const Catalog& catalog, Canvas& canvas) {
    FurnitureKinds::Of(scene).SetFurnitureClass(
        kComputerKind,
        [](GameObject& piece, const Furniture::Settings& settings, const FurnitureSO&) -> Furniture& {
            return piece.AddComponent<Computer>(settings);
        });
    // Both registrations must use the same kind name, or the piece would get its class without its
    // look.
    FurnitureKinds::Of(scene).AddPart(kComputerKind, AddComputerLook);
    scene.CreateObject("ComputerManager").AddComponent<ComputerManager>();

    GameObject* units = scene.Find("InteractionController");
    // The interaction shares the controller's object if that exists by now; otherwise it gets an
    // object of its own.
    GameObject& unitHolder = units != nullptr ? *units : scene.CreateObject("ComputerInteraction");
    unitHolder.AddComponent<ComputerInteraction>();

    // Drawn in this order: the screen, the portal's panels, the cart over them, the frame on top.
    GameObject& screens = scene.CreateObject("ComputerScreens");
    auto& screen = screens.AddComponent<ComputerCanvasUI>(canvas);
    // The portal root is read straight after AddComponent, so the screen must have built its
    // widgets by then. The same holds for the portal's panels and the store's product list below.
    auto& portal = screens.AddComponent<OrderPortalUI>(screen.PortalRoot());
    auto& store = screens.AddComponent<StoreTabUI>(portal.StorePanel(), catalog);
    screens.AddComponent<ManageTabUI>(portal.ManagePanel(), catalog);
    screens.AddComponent<CartTabUI>(screen.PortalRoot(), catalog);
    screens.AddComponent<RecyclableProductScroller>(catalog, store.ProductList());
    screens.AddComponent<ComputerInteractionUI>(canvas);
}

} // namespace qm
