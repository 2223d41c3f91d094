/*
 * Counts the store's items place by place, in a fixed order: boxes, displays, hands, counters,
 * customers. One set of Product pointers is handed through all five steps, so an item that can be
 * reached from two places belongs to the first that claims it. Take then compares the size of that
 * set with the item objects the pool has out, and the rest are strays. Sold, disposed, unpaid and
 * delivered items are read from tallies the game's own objects keep.
 */
#include "autoplay/ItemLedger.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/player/HoldController.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/Catalog.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"

#include <set>

namespace qm {

namespace {

using Seen = std::set<const Product*>;

// Merges three sources into a set, so a box found in more than one of them is counted once. The
// held box is asked for separately because it may be in neither list.
std::set<Box*> AllBoxes() {
    std::set<Box*> boxes;
    if (const BoxManager* loose = BoxManager::Instance()) {
        boxes.insert(loose->GetBoxList().begin(), loose->GetBoxList().end());
    }
    if (const StorageManager* racks = StorageManager::Instance()) {
        for (Box* box : racks->GetBoxList()) {
            boxes.insert(box);
        }
    }
    if (const HoldController* hold = HoldController::Instance()) {
        if (const GameObject* held = hold->HeldObject()) {
            if (Box* box = held->GetComponent<Box>()) {
                boxes.insert(box);
            }
        }
    }
    return boxes;
}

void CountBoxes(ItemLedger::Count& count, Seen& seen) {
    for (Box* box : AllBoxes()) {
        // The number comes from the box's record, while the set takes the objects the box lists.
        // The two may differ: a record of 12 with no objects adds 12 here and nothing to seen.
        count.places.boxes += box->GetProductCount();
        seen.insert(box->ProductList().begin(), box->ProductList().end());
    }
}

void CountDisplays(ItemLedger::Count& count, Seen& seen) {
    const DisplayManager* displays = DisplayManager::Instance();
    if (displays == nullptr) {
        return;
    }
    // Slots are made unique first. Visited a second time, a slot would find its items already in
    // seen, count 0 lying and be taken for a mismatch.
    std::set<const DisplaySlot*> slots;
    for (const auto& [productId, list] : displays->DisplayProductDictionary()) {
        slots.insert(list.begin(), list.end());
    }
    for (const DisplaySlot* slot : slots) {
        int lying = 0;
        for (const Product* item : slot->ProductArray()) {
            // The null test comes first so that an empty place never enters seen, where it would
            // count as one object and lower the number of strays.
            if (item != nullptr && seen.insert(item).second) {
                ++lying;
            }
        }
        count.places.displays += lying;
        // Counts slots, not items: a record of 6 with 3 lying adds one.
        count.slotMismatches += slot->GetProductCount() != lying ? 1 : 0;
    }
}

// Searches everything below the holder. Products of a held box are already in seen from
// CountBoxes, which has to run earlier, so only loose items are added here.
void CountHands(ItemLedger::Count& count, Seen& seen) {
    const HoldController* hold = HoldController::Instance();
    if (hold == nullptr || hold->GetSettings().holderTransform == nullptr) {
        return;
    }
    std::vector<Product*> inHand;
    hold->GetSettings().holderTransform->Owner().GetComponentsInChildren(inHand);
    for (const Product* item : inHand) {
        count.places.hands += seen.insert(item).second ? 1 : 0;
    }
}

// Runs before CountCustomers, so an item that lies on the counter and is also in a customer's
// purchase list counts as on the counter. Items found only below the counter object enter seen
// without being counted, which keeps them from showing up as strays.
void CountCounters(ItemLedger::Count& count, Seen& seen) {
    const CheckoutManager* checkouts = CheckoutManager::Instance();
    if (checkouts == nullptr) {
        return;
    }
    for (const Checkout* counter : checkouts->Checkouts()) {
        for (const Product* item : counter->Products()) {
            count.places.counters += seen.insert(item).second ? 1 : 0;
        }
        count.gone.sold += counter->SoldItems();
        // Paid items still shrinking off the counter top are sold already; their objects are
        // known all the same.
        std::vector<Product*> clearing;
        counter->Object().GetComponentsInChildren(clearing);
        seen.insert(clearing.begin(), clearing.end());
    }
}

void CountCustomers(ItemLedger::Count& count, Seen& seen) {
    const CustomerGenerator* customers = CustomerGenerator::Instance();
    if (customers == nullptr) {
        return;
    }
    // The unpaid tally is summed over Customers(), the carried items below only over
    // ActiveCustomers().
    for (const Customer* customer : customers->Customers()) {
        count.gone.takenUnpaid += customer->TakenUnpaid();
    }
    for (const Customer* customer : customers->ActiveCustomers()) {
        // The parent test stands before the insertion, so an item without a parent stays out of
        // seen. An item still under its slot was claimed by CountDisplays and is not counted as
        // carried.
        for (const Product* item : customer->PurchaseList()) {
            // An item already paid for and back in the pool has no parent; one still being
            // reached for hangs under its slot until it is in the hand.
            if (item->GetTransform().Parent() != nullptr && seen.insert(item).second) {
                ++count.places.carried;
            }
        }
    }
}

int LiveItemObjects(Scene& scene) {
    const Catalog* catalog = scene.GetService<const Catalog>();
    if (catalog == nullptr) {
        return 0;
    }
    // A set, so two products that share a name do not have the same pool entry counted twice.
    std::set<std::string> names;
    for (const ProductSO& product : catalog->productList) {
        names.insert(product.product);
    }
    const std::map<std::string, std::size_t> sizes = scene.Pool().Sizes();
    int live = 0;
    for (const std::string& name : names) {
        const auto it = sizes.find(name);
        if (it != sizes.end()) {
            // Objects of this name less the idle ones: 40 with 25 idle leaves 15 in use.
            live += static_cast<int>(it->second - scene.Pool().IdleCount(name));
        }
    }
    return live;
}

} // namespace

ItemLedger::Count ItemLedger::Take(Scene& scene) {
    Count count;
    Seen seen;
    CountBoxes(count, seen);
    CountDisplays(count, seen);
    CountHands(count, seen);
    CountCounters(count, seen);
    CountCustomers(count, seen);
    // Has to follow all five counts, since each adds to seen. With 120 objects out and 118 known,
    // 2 are strays.
    count.strayObjects = LiveItemObjects(scene) - static_cast<int>(seen.size());
    if (const TrashBinManager* bins = TrashBinManager::Instance()) {
        count.gone.disposed = bins->DisposedItems();
    }
    if (const DeliveryController* delivery = DeliveryController::Instance()) {
        count.delivered = delivery->DeliveredItems();
    }
    return count;
}

// Writes the places and the departures as one sum. Delivered items, strays and slot mismatches are
// not part of the text.
std::string ItemLedger::Describe(const Count& c) {
    const Places& p = c.places;
    const Gone& g = c.gone;
    return "displays " + std::to_string(p.displays) + " + boxes " + std::to_string(p.boxes) + " + hands " +
           std::to_string(p.hands) + " + counters " + std::to_string(p.counters) + " + carried " +
           std::to_string(p.carried) + " + sold " + std::to_string(g.sold) + " + disposed " +
           std::to_string(g.disposed) + " + taken unpaid " + std::to_string(g.takenUnpaid);
}

} // namespace qm
