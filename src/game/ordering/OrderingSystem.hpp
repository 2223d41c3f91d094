#pragma once

namespace qm {

class BoxGenerator;
class IDManager;
class MoneyController;
class SaveController;
class Scene;
struct Catalog;
class StoreLevelController;
struct StoreLayout;

// The licenses, the shop's cart, the delivery service with its banner, and the rewarded-ad
// gateway the cart's voucher goes through. After the box and furniture systems, whose
// generators the deliveries use.
void BuildOrderingSystem(Scene& scene, const Catalog& catalog, const StoreLayout& layout,
                         SaveController& save, const IDManager& ids, MoneyController& money,
                         StoreLevelController& level, BoxGenerator& boxes);

} // namespace qm
