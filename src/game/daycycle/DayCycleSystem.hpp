#pragma once

namespace qm {

class Canvas;
class SaveController;
class Scene;
struct Catalog;
struct StoreLayout;

// The day: the store's open state, the clock with its sky and sun, the door sign, the lamps and
// double speed; and the screens that frame it (the loading screen that starts the first morning
// and the fader between days). The sign and the lamps stand only in a store with a layout. The
// scene's SceneLighting service is driven when there is one; a scene without one gets its own.
void BuildDayCycleSystem(Scene& scene, Canvas& canvas, const Catalog& catalog, const StoreLayout* layout,
                         SaveController& save);

} // namespace qm
