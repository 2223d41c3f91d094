/*
 * Sets up checkout in two steps: registration provides the furniture class, the money templates
 * and the manager, and the build step adds the objects that work with them. Registration comes
 * first.
 */
#include "game/checkout/CheckoutSystem.hpp"

#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutInteractionUI.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/checkout/CheckoutParts.hpp"
#include "game/checkout/MoneyGenerator.hpp"
#include "game/core/StoreLayout.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

namespace {
// Serves both as the section name for tuning values and as the name of the fallback object.
constexpr const char* kInteraction = "CheckoutInteraction";
} // namespace

void RegisterCheckoutSystem(Scene& scene, const Catalog& catalog) {
    RegisterCheckoutParts(scene, catalog);
    MoneyGenerator::RegisterMoneyTemplates(scene);
    scene.CreateObject("CheckoutManager").AddComponent<CheckoutManager>();
}

void BuildCheckoutSystem(Scene& scene, const StoreLayout& layout) {
    scene.CreateObject("MoneyGenerator").AddComponent<MoneyGenerator>();
    CheckoutInteraction::Settings settings;
    // The default in Settings is passed along as the fallback value.
    settings.raycastDistance = layout.Tuning(kInteraction, "raycastDistance", settings.raycastDistance);
    GameObject* units = scene.Find("InteractionController");
    GameObject& unitHolder = units != nullptr ? *units : scene.CreateObject(kInteraction);
    unitHolder.AddComponent<CheckoutInteraction>(settings);
    // Without a canvas service no screen is created, but the interaction still is.
    if (auto* canvas = scene.GetService<Canvas>()) {
        scene.CreateObject("CheckoutInteractionUI").AddComponent<CheckoutInteractionUI>(*canvas);
    }
}

} // namespace qm
