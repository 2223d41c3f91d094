#pragma once

namespace qm {

class Scene;
struct Catalog;

// Gives display furniture its slots and price tags; runs before the first piece of furniture
// is made.
void RegisterDisplayParts(Scene& scene, const Catalog& catalog);

// The display manager, which brings saved displays back (items and all) as it is created, or
// seeds a new store from the displays standing in the scene. Build it after the furniture
// system and before anything that looks for display slots. The slot pricer, which runs the price
// screen on a slot, comes with it.
void BuildDisplaySystem(Scene& scene);

} // namespace qm
