#pragma once

#include <string>

namespace qm {

class Scene;
struct BoxSO;
struct Catalog;

// The template of one box kind: the catalog's box template followed by its size ("Box_20x20x10").
std::string BoxTemplateName(const BoxSO& box);

// One box template per box kind of the catalog: a kraft carton of the kind's size (in
// centimetres by its name) with tape and product labels, a two-flap lid that opens and closes
// with the clips "Open" and "Close", a product area on its inner floor, a solid collider and a
// dynamic body, on the "Box" layer and tagged "Box".
void RegisterBoxTemplates(Scene& scene, const Catalog& catalog);

} // namespace qm
