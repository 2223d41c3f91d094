#pragma once

namespace qm {

class Scene;
struct Catalog;
struct StoreLayout;

// The licenses, the shop's cart, the delivery service with its banner, and the rewarded-ad
// gateway the cart's voucher goes through. After the box and furniture systems, whose
// generators the deliveries use.
void BuildOrderingSystem(Scene& scene, const Catalog& catalog, const StoreLayout& layout);

} // namespace qm
