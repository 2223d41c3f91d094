#pragma once

namespace qm {

class BoxGenerator;
class SaveController;
class Scene;
struct Catalog;

// The item templates, the box templates and the storage role of racks. Racks take their role
// when they are first made, so this runs before the first piece of furniture is made.
void RegisterBoxSystemTemplates(Scene& scene, const Catalog& catalog);

// The box generator, then the box and storage managers, which put the saved loose boxes and
// racks back into the world as they are created (registering the templates first if that has
// not been done). Build it after the save state, the catalog registry, the store's shell and
// the furniture generator and manager, and before anything that looks for boxes or racks. The
// generator is handed back for the systems that make boxes.
BoxGenerator& BuildBoxSystem(Scene& scene, const Catalog& catalog, SaveController& save);

} // namespace qm
