#pragma once

#include "autoplay/SimHands.hpp"
#include "game/store/CatalogEnums.hpp"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace qm {

class Box;
class Checkout;
class GameObject;
class Transform;
class DisplaySlot;
class Product;
struct LicenseSO;
struct ProductSO;

// The store playing itself: a player who, every morning, fills the shelves from the boxes kept
// on the racks, buys the licenses the store's level and till allow, orders what the shelves
// still lack at the computer, carries the boxes to the shelves, puts what is left on a rack and
// empty boxes in the bin, prices every product at its market price, opens at the sign, works
// the counter all day (leaving it to top up the shelves from the racks while no one queues),
// and settles the day at its summary. Everything goes through the player's eyes and hands
// (SimHands): the managers are only read, as the screens show them.
class AutoPlayer {
public:
    // One settled day, as its summary showed it.
    struct DayFigures {
        int day = 0; // the day that ended, as its summary titles it (0 for a new store's first)
        int customers = 0;
        float revenues = 0.0f;
        float spending = 0.0f;
        float rent = 0.0f;
        float tax = 0.0f;
        float balance = 0.0f; // the money after the day was settled
        int level = 0;
    };

    // What went wrong while playing, counted so a run can report it.
    struct Troubles {
        int unseen = 0;       // a thing the player could not get in view
        int refusedSales = 0; // a payment the counter refused
        int strandedBoxes = 0;
    };

    // What the player did beyond the daily round, counted so a run can report it.
    struct Activity {
        int licensesBought = 0;
        int shelfRuns = 0;            // times the counter was left to top up the shelves
        int boxesFromRacks = 0;       // boxes taken off a rack to fill the shelves
        std::map<int, int> scanned;   // items rung up at the counter, per product id
        float longestCallBack = 0.0f; // game seconds from someone queueing to the player's return
    };

    explicit AutoPlayer(Scene& scene) : hands_(scene) {}

    // Waits out the loading screen and the first morning's fade.
    void Arrive();
    // A whole day from the morning: restock, price, open, serve, settle. False when the day
    // could not be brought to its end.
    bool PlayDay(DayFigures& figures);
    // The two halves of a day, for a caller that looks at the store in between: the morning's
    // round (racks, licenses, order, stocking, prices), then the day from the opening to its
    // settling.
    void Restock();
    bool OpenAndServe(DayFigures& figures);

    SimHands& Hands() { return hands_; }
    const Troubles& GetTroubles() const { return troubles_; }
    const Activity& GetActivity() const { return activity_; }
    float DaySeconds() const { return daySeconds_; }

private:
    // A cell of the order list as the screen shows it.
    struct Offer {
        int index = 0;
        const ProductSO* product = nullptr;
        BoxSize size = BoxSize::_15x15x15;
        float unitPrice = 0.0f;
    };

    // Morning.
    bool Order();
    // The unlocked products the store has a display for, cheapest boxes first.
    std::vector<Offer> Offers();
    // Items to order per product id.
    std::map<int, int> Wanted(const std::vector<Offer>& offers);
    bool HasDisplayFor(const ProductSO& product) const;
    void ReceiveDelivery();
    void StockBox(Box& box);
    void UseRackBoxes();
    // Whether the shelves have room for the box's items: it is worth fetching from the rack.
    bool RackBoxWanted(const Box& box) const;
    // Licenses bought at the open computer: true when one was.
    bool BuyLicenses();
    bool LicenseUseful(const LicenseSO& license) const;
    float Reserve() const; // kept back for the next day's stock and the rent
    // Opens the box in the hands, fills shelves from it, then bins it empty or racks the rest.
    void StockHeld(Box& box);
    void PutDown();
    // A slot of the product with room, else an empty slot of its kind of display.
    DisplaySlot* SlotFor(const ProductSO& product) const;
    // The slot the product is kept in (none or one).
    std::vector<DisplaySlot*> SlotsOf(const ProductSO& product) const;
    Box* PickUp(Box& box); // the box now in the hands, or null
    bool PlaceOnto(DisplaySlot& slot);
    // Stands in front of a slot's volume and looks at it until aimed() says it is the one.
    bool AimAtSlot(const GameObject& slotObject, const Transform& standingPoint, const Transform& piece,
                   const std::function<bool()>& aimed);
    bool StoreOnRack();
    bool ThrowIntoBin();
    void PriceShelves();
    bool Price(DisplaySlot& slot, float price);
    std::vector<Box*> FloorBoxes() const;
    std::vector<DisplaySlot*> ShelfSlots() const;
    // QM_SIM_TRACE: what the shelves and the racks hold.
    void TraceStock(const char* when) const;

    // The day.
    bool OpenStore();
    bool WorkCounter();
    // Between customers: off to the racks while the shelves run low, back when someone queues.
    void RestockOnShift(Checkout& counter);
    bool ShelvesWantRackBoxes() const;
    bool LooseBoxWaiting() const;
    // Whether the player must stop what it is doing and go back to the counter.
    bool CalledBack() const;
    void Serve(Checkout& counter);
    void Scan(Checkout& counter);
    void TakePayment(Checkout& counter);
    void GiveChange(float change);
    void TypeCardAmount(float amount);
    bool LeaveCounter();
    bool Settle(DayFigures& figures);

    SimHands hands_;
    Troubles troubles_;
    Activity activity_;
    std::map<const Product*, double> seenOnCounter_; // when each item was first seen lying there
    std::set<const Product*> scanned_;
    std::set<const Box*> unreachable_;  // boxes the player could not get at this morning
    std::set<const Box*> stuckOnRack_;  // racked boxes the player's aim cannot single out
    const Checkout* onShift_ = nullptr; // the counter left between customers, while away from it
    mutable double calledAt_ = -1.0;    // when someone queued while the player was away
    double nextShelfCheck_ = 0.0;
    float lastOrderCost_ = 0.0f;
    float daySeconds_ = 0.0f;
};

} // namespace qm
