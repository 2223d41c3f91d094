/*
 * Assembles the stocking feature in a scene: one function adds the box unit with its tuned
 * settings, then the two panels and the price camera view.
 */
#include "game/stocking/StockingSystem.hpp"

#include "game/core/StoreLayout.hpp"
#include "game/stocking/BoxInfoUI.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "game/stocking/BoxInteractionUI.hpp"
#include "game/stocking/PriceCameraView.hpp"
#include "platform/Scene.hpp"

namespace qm {

namespace {
constexpr const char* kUnitHolder = "InteractionController";
constexpr const char* kTuning = "BoxInteraction";

BoxInteraction::Settings UnitSettings(const Scene& scene) {
    BoxInteraction::Settings s;
    // Without a StoreLayout service the settings keep the defaults of the struct.
    if (const auto* layout = scene.GetService<const StoreLayout>()) {
        s.raycastDistance = layout->Tuning(kTuning, "raycastDistance", s.raycastDistance);
    }
    return s;
}
} // namespace

void BuildStockingSystem(Scene& scene, Canvas& canvas) {
    // The dispatcher enables the units that sit on its own object.
    GameObject* holder = scene.Find(kUnitHolder);
    // Reuse matters: with a second object of this name, the unit would sit apart from the
    // dispatcher that enables it. The panels below have no such tie and get new objects.
    GameObject& units = holder != nullptr ? *holder : scene.CreateObject(kUnitHolder);
    units.AddComponent<BoxInteraction>(UnitSettings(scene));

    GameObject& screens = scene.CreateObject("StockingScreens");
    screens.AddComponent<BoxInteractionUI>(canvas);
    screens.AddComponent<BoxInfoUI>(canvas);
    scene.CreateObject("PriceCameraView").AddComponent<PriceCameraView>();
}

} // namespace qm
