/*
 * Puts the album together in a scene: the book, then the unit that browses it, then the screen,
 * which keeps a reference to the book and looks for the unit in its Start.
 */
#include "game/album/AlbumSystem.hpp"

#include "game/album/Album.hpp"
#include "game/album/AlbumInteraction.hpp"
#include "game/album/AlbumInteractionUI.hpp"
#include "game/core/StoreLayout.hpp"
#include "platform/Scene.hpp"

namespace qm {

namespace {
constexpr const char* kUnitHolder = "InteractionController";
constexpr const char* kTuning = "AlbumInteraction";

// With no layout service the reach stays at the default of 1.0, the same value handed to the
// tuning lookup.
AlbumInteraction::Settings UnitSettings(const Scene& scene) {
    AlbumInteraction::Settings s;
    if (const auto* layout = scene.GetService<const StoreLayout>()) {
        s.raycastDistance = layout->Tuning(kTuning, "raycastDistance", s.raycastDistance);
    }
    return s;
}
} // namespace

void BuildAlbumSystem(Scene& scene, Canvas& canvas) {
    Album& album = scene.CreateObject("Album").AddComponent<Album>();
    // The dispatcher enables the units that sit on its own object.
    GameObject* holder = scene.Find(kUnitHolder);
    GameObject& units = holder != nullptr ? *holder : scene.CreateObject(kUnitHolder);
    units.AddComponent<AlbumInteraction>(UnitSettings(scene));
    scene.CreateObject("AlbumScreens").AddComponent<AlbumInteractionUI>(canvas, album);
}

} // namespace qm
