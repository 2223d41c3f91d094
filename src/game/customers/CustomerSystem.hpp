#pragma once

namespace qm {

class Scene;
struct StoreLayout;

// The customers: their characters and speech bubbles, the generator that makes them and the
// flow controller that lets them in from the street entries to the door and out to the exit.
// Build it after the displays; its first customer sets off when the scene starts.
void BuildCustomerSystem(Scene& scene, const StoreLayout& layout);

} // namespace qm
