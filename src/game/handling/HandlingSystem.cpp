#include "game/handling/HandlingSystem.hpp"

#include "game/core/StoreLayout.hpp"
#include "game/handling/ProductInteraction.hpp"
#include "game/handling/ProductInteractionUI.hpp"
#include "platform/Scene.hpp"

namespace qm {

namespace {
constexpr const char* kUnitHolder = "InteractionController";
constexpr const char* kTuning = "ProductInteraction";
constexpr float kMinReach = 0.5f;
constexpr float kMaxReach = 10.0f;

ProductInteraction::Settings UnitSettings(const Scene& scene) {
    ProductInteraction::Settings s;
    if (const auto* layout = scene.GetService<const StoreLayout>()) {
        // A reach from the layout is kept to what an arm and a step could cover.
        const float reach = layout->Tuning(kTuning, "raycastDistance", s.raycastDistance);
        s.raycastDistance = reach >= kMinReach && reach <= kMaxReach ? reach : s.raycastDistance;
    }
    return s;
}
} // namespace

void BuildHandlingSystem(Scene& scene, Canvas& canvas) {
    // The dispatcher enables the units that sit on its own object.
    GameObject* holder = scene.Find(kUnitHolder);
    GameObject& units = holder != nullptr ? *holder : scene.CreateObject(kUnitHolder);
    units.AddComponent<ProductInteraction>(UnitSettings(scene));
    scene.CreateObject("HandlingScreens").AddComponent<ProductInteractionUI>(canvas);
}

} // namespace qm
