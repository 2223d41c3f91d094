#pragma once

namespace qm {

class Scene;
struct Catalog;
struct StoreLayout;

// The counter's class for the checkout furniture, the bill and coin templates, and the
// manager of the counters in service. Counters join the manager as they are made and placed,
// so this runs before the furniture system makes the first piece.
void RegisterCheckoutSystem(Scene& scene, const Catalog& catalog);

// The money generator, the player's checkout mode (on the interaction controller's object
// when there is one) and its screen. Build it after the furniture system and the player.
void BuildCheckoutSystem(Scene& scene, const StoreLayout& layout);

} // namespace qm
