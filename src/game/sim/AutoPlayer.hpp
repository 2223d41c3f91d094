#pragma once

#include "game/sim/SimHands.hpp"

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
struct ProductSO;

// The store playing itself: a player who, every morning, orders what the shelves lack and the
// till allows at the computer, carries the boxes to the shelves, puts what is left on a rack and
// empty boxes in the bin, prices every product at its market price, opens at the sign, works
// the counter all day, and settles the day at its summary. Everything goes through the
// player's eyes and hands (SimHands): the managers are only read, as the screens show them.
class AutoPlayer {
public:
    // One settled day, as its summary showed it.
    struct DayFigures {
        int day = 0; // the day that ended (1 for the first)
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

    explicit AutoPlayer(Scene& scene) : hands_(scene) {}

    // Waits out the loading screen and the first morning's fade.
    void Arrive();
    // A whole day from the morning: restock, price, open, serve, settle. False when the day
    // could not be brought to its end.
    bool PlayDay(DayFigures& figures);

    SimHands& Hands() { return hands_; }
    const Troubles& GetTroubles() const { return troubles_; }
    float DaySeconds() const { return daySeconds_; }

private:
    // Morning.
    void Restock();
    bool Order();
    void ReceiveDelivery();
    void StockBox(Box& box);
    void UseRackBoxes();
    // Opens the box in the hands, fills shelves from it, then bins it empty or racks the rest.
    void StockHeld(Box& box);
    void PutDown();
    // A slot of the product with room, else an empty slot of its kind of display.
    DisplaySlot* SlotFor(const ProductSO& product) const;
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

    // The day.
    bool OpenStore();
    bool WorkCounter();
    void Serve(Checkout& counter);
    void Scan(Checkout& counter);
    void TakePayment(Checkout& counter);
    void GiveChange(float change);
    void TypeCardAmount(float amount);
    bool LeaveCounter();
    bool Settle(DayFigures& figures);

    SimHands hands_;
    Troubles troubles_;
    std::map<const Product*, double> seenOnCounter_; // when each item was first seen lying there
    std::set<const Product*> scanned_;
    std::set<const Box*> unreachable_; // boxes the player could not get at this morning
    std::set<const Box*> stuckOnRack_; // racked boxes the player's aim cannot single out
    float daySeconds_ = 0.0f;
};

} // namespace qm
