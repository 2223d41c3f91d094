/*
 * Creates the ordering components, each on its own scene object, and wires them together. The cart
 * is built before the delivery controller, so it receives its pointer in a separate call once both
 * exist.
 */
#include "game/ordering/OrderingSystem.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/ordering/ComputerStoreController.hpp"
#include "game/ordering/DeliveryBannerUI.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/ordering/LicenseController.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

void BuildOrderingSystem(Scene& scene, const Catalog& catalog, const StoreLayout& layout,
                         SaveController& save, const IDManager& ids, MoneyController& money,
                         StoreLevelController& level, BoxGenerator& boxes) {
    scene.CreateObject("LicenseController").AddComponent<LicenseController>(catalog, save, ids, money, level);
    auto& cart =
        scene.CreateObject("ComputerStoreController").AddComponent<ComputerStoreController>(ids, money);
    auto& delivery =
        scene.CreateObject("DeliveryController")
            .AddComponent<DeliveryController>(layout.points.deliveryPoint, save, ids, level, boxes);
    cart.SetDeliveryController(&delivery);
    // The banner and the ads need a canvas. In a scene without one deliveries still run, because
    // the delivery controller looks the banner up on each change and skips it when there is none.
    if (auto* canvas = scene.GetService<Canvas>()) {
        scene.CreateObject("AdsManager").AddComponent<AdsManager>(*canvas);
        scene.CreateObject("DeliveryBannerUI").AddComponent<DeliveryBannerUI>(*canvas);
    }
}

} // namespace qm
