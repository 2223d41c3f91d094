/*
 * Sets up everything customers need in a scene: the templates first, then the two generator
 * objects and finally the controller, which receives its points and settings from the store
 * layout.
 */
#include "game/customers/CustomerSystem.hpp"

#include "game/core/StoreLayout.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/customers/CustomerMessageGenerator.hpp"
#include "game/customers/CustomerTemplates.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Scene.hpp"

namespace qm {

namespace {

constexpr const char* kFlow = "CustomerController";

void Tune(CustomerController& flow, const StoreLayout& layout) {
    // Tuning values are floats, so whole numbers make a round trip through float and the cast
    // drops any fraction: a tuned 8.9 becomes 8.
    auto whole = [&layout](const char* name, int fallback) {
        return static_cast<int>(layout.Tuning(kFlow, name, static_cast<float>(fallback)));
    };
    // Each field's current value serves as the fallback, so the defaults declared in the
    // controller stay in force for settings the layout does not supply.
    flow.minSpawnTimer = layout.Tuning(kFlow, "minSpawnTimer", flow.minSpawnTimer);
    flow.maxSpawnTimer = layout.Tuning(kFlow, "maxSpawnTimer", flow.maxSpawnTimer);
    flow.rushHourSpawnTimer = layout.Tuning(kFlow, "rushHourSpawnTimer", flow.rushHourSpawnTimer);
    flow.minCustomersInStore = whole("minCustomersInStore", flow.minCustomersInStore);
    flow.maxCustomersInStore = whole("maxCustomersInStore", flow.maxCustomersInStore);
    flow.rushHourCustomersInStore = whole("rushHourCustomersInStore", flow.rushHourCustomersInStore);
    flow.maxNumberOfProductPurchaseCount =
        whole("maxNumberOfProductPurchaseCount", flow.maxNumberOfProductPurchaseCount);
}

} // namespace

void BuildCustomerSystem(Scene& scene, const StoreLayout& layout) {
    CustomerMessageGenerator::RegisterTemplate(scene);
    // The returned names are what the generator later asks the pool for, so it has to be given
    // exactly this list.
    std::vector<std::string> characters = RegisterCustomerTemplates(scene);
    scene.CreateObject("CustomerMessageGenerator").AddComponent<CustomerMessageGenerator>();
    scene.CreateObject("CustomerGenerator").AddComponent<CustomerGenerator>(std::move(characters));

    CustomerController::Points points;
    points.entryPoints = layout.points.customerEntryPoints;
    points.exitPoint = layout.points.exitPoint;
    // Customers decide at the door, before they set foot inside a store that may be closed.
    points.doorLocation = layout.points.doorOutside;
    // The save controller is looked up once, here, and the pointer is passed on as it is, null
    // included.
    auto& flow = scene.CreateObject(kFlow).AddComponent<CustomerController>(std::move(points),
                                                                            SaveController::Instance());
    Tune(flow, layout);
}

} // namespace qm
