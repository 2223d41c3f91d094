/*
 * Registers the templates the box system needs, unless that was done before, then creates the
 * generator and the two managers that work on the save.
 */
#include "game/boxes/BoxSystem.hpp"

#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/boxes/BoxTemplates.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/boxes/StorageRackParts.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"

namespace qm {

void RegisterBoxSystemTemplates(Scene& scene, const Catalog& catalog) {
    RegisterProductTemplates(scene, catalog);
    RegisterBoxTemplates(scene, catalog);
    RegisterStorageRackParts(scene, catalog);
}

BoxGenerator& BuildBoxSystem(Scene& scene, const Catalog& catalog, SaveController& save) {
    // The first box's template stands for the whole set; an empty catalog always takes the
    // registering path.
    const bool registered =
        !catalog.boxList.empty() && scene.Templates().Has(BoxTemplateName(catalog.boxList.front()));
    if (!registered) {
        RegisterBoxSystemTemplates(scene, catalog);
    }
    auto& generator = scene.CreateObject("BoxGenerator").AddComponent<BoxGenerator>(catalog);
    // Created after the generator, because BoxManager's Awake puts no saved box back when it finds
    // no generator instance.
    scene.CreateObject("BoxManager").AddComponent<BoxManager>(save);
    scene.CreateObject("StorageManager").AddComponent<StorageManager>(save);
    return generator;
}

} // namespace qm
