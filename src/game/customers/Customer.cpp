/*
 * Runs one customer's visit as a state machine: to the door, from slot to slot along a shopping
 * list, through the queue at a counter and out to the exit, where the object goes back to its
 * pool. Update moves the walking states on when they arrive; turns, reaches and gestures run as
 * scheduler calls while the state is None. CheckShoppingList is the hub that each pick or refusal
 * returns to. The flags handedOver_, paid_ and countedOut_ settle who holds the goods, whether
 * they are paid for and whether the customer has been counted out.
 */
#include "game/customers/Customer.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/checkout/PaymentUtility.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerMessage.hpp"
#include "game/customers/CustomerMessageGenerator.hpp"
#include "game/customers/PriceJudgement.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavAgent.hpp"

#include <glm/gtc/quaternion.hpp>

namespace qm {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Facing along a horizontal direction; nullopt when there is none to speak of.
std::optional<glm::quat> LookAlong(glm::vec3 direction) {
    direction.y = 0.0f;
    // The squared length is tested, so 1e-8 means a horizontal length of 0.0001; normalizing a
    // zero vector would give NaN.
    if (glm::dot(direction, direction) < 1e-8f) {
        return std::nullopt;
    }
    return glm::quatLookAt(glm::normalize(direction), kUp);
}

struct Reach {
    const char* enter;
    const char* repeat;
    const char* exit;
    float enterSeconds;
    float repeatSeconds;
    float exitSeconds;
};

Reach ReachOf(Customer::AnimationState stance) {
    switch (stance) {
    case Customer::AnimationState::Low:
        return {"EnterLow",          "RepeatLow",          "ExitLow",
                Customer::kEnterLow, Customer::kRepeatLow, Customer::kExitLow};
    case Customer::AnimationState::High:
        return {"EnterHigh",          "RepeatHigh",          "ExitHigh",
                Customer::kEnterHigh, Customer::kRepeatHigh, Customer::kExitHigh};
    case Customer::AnimationState::Mid:
    case Customer::AnimationState::None:
        break;
    }
    // None ends up here with Mid, so a caller always gets usable trigger names and times.
    return {"EnterMid",          "RepeatMid",          "ExitMid",
            Customer::kEnterMid, Customer::kRepeatMid, Customer::kExitMid};
}

Customer::AnimationState StanceFor(DisplayHeight height) {
    switch (height) {
    case DisplayHeight::LOW:
        return Customer::AnimationState::Low;
    case DisplayHeight::HIGH:
        return Customer::AnimationState::High;
    case DisplayHeight::MID:
        break;
    }
    return Customer::AnimationState::Mid;
}

// Null means that the item is to be priced as something other than a bundle box.
const BundleBox* BundleOf(const Product& item) {
    return item.IsBundleBox() ? item.Object().GetComponent<BundleBox>() : nullptr;
}

const Card* CardOf(const Product& item) {
    return item.IsCard() ? item.Object().GetComponent<Card>() : nullptr;
}

// What the customer thinks the item is worth: a card its own value in its rarity, a bundle box
// the cards bundled in it, anything else the product's market price.
float MarketValue(const Product& item) {
    if (const Card* card = CardOf(item)) {
        return card->CardValue();
    }
    if (const BundleBox* bundle = BundleOf(item)) {
        return bundle->BundleBoxValue();
    }
    return item.GetProductSO()->marketPrice;
}

// What the store asks for the item: a bundle box sells at its value, a card at the price set for
// its rarity, anything else at its product's price.
float ShelfPrice(const Product& item) {
    // The same figure that MarketValue gives for a bundle box, so its price and its worth are
    // equal when they are judged.
    if (const BundleBox* bundle = BundleOf(item)) {
        return bundle->BundleBoxValue();
    }
    const Card* card = CardOf(item);
    return PriceController::ShelfPrice(*item.GetProductSO(),
                                       card != nullptr ? card->GetCardRarity() : CardRarity::Basic);
}

std::string NameOf(int productID) {
    const IDManager* ids = IDManager::Instance();
    const ProductSO* product = ids != nullptr ? ids->GetProductFromID(productID) : nullptr;
    return product != nullptr ? product->productName + " " + product->productType : std::string();
}

bool StoreIsOpen() {
    const StoreStatus* status = StoreStatus::Instance();
    // Without a StoreStatus the store counts as closed, and ArriveAtStore sends the customer away.
    return status != nullptr && status->IsOpen();
}

const char* const kAngryTexts[] = {"How long do I have to wait!?", "This is absurd, move your hands faster!",
                                   "I am running out of patience!"};
const char* const kCheapTexts[] = {"Wow this is the cheapest I've seen!", "Buy! Buy! Buy!",
                                   "This is a steal!"};

// Notes where an item lay and what the slot recorded about it. Call it before the item is removed,
// while the record still describes that place. A slot without a record gives a default TakenItem.
TakenItem TakenFrom(const DisplaySlot& slot, int place) {
    TakenItem taken;
    const std::shared_ptr<DisplayProductQuantity>& record = slot.GetDisplayProductQuantity();
    if (record == nullptr) {
        return taken;
    }
    taken.record = record;
    taken.place = place;
    taken.productID = record->productID;
    taken.cardRarity = record->cardRarity;
    // The index is checked before use because the array can be shorter than the place number, or
    // the place negative; the bundle value then keeps its default.
    if (place >= 0 && static_cast<std::size_t>(place) < record->bundleBoxValueArray.size()) {
        taken.bundleBoxValue = record->bundleBoxValueArray[static_cast<std::size_t>(place)];
    }
    return taken;
}

} // namespace

// The agent, animator, hand and bag are dereferenced here and must be given; the two payment props
// may be null, and each use of them checks for it.
Customer::Customer(const Parts& parts)
    : agent_(*parts.agent), animator_(*parts.animator), handTransform_(*parts.handTransform),
      bagTransform_(*parts.bagTransform), cashProp_(parts.cashProp), cardProp_(parts.cardProp),
      walker_(*parts.agent) {}

void Customer::Awake() {
    if (cashProp_ != nullptr) {
        cashProp_->SetActive(false);
    }
    if (cardProp_ != nullptr) {
        cardProp_->SetActive(false);
    }
}

void Customer::OnEnable() {
    Random& random = GetScene().Rand();
    // Range leaves out its upper end, so this draws 0 or 1 with 0 meaning card.
    paymentType_ = random.Range(0, 2) == 0 ? PaymentType::Card : PaymentType::Cash;
    // Used in ArriveAtDisplaySlot as the extra sum that is weighed against a price.
    extraMoney_ = PaymentUtility::GetRandomBanknote(random);
    mentionIfCheap_ = false;
    // The bag is passed to the counter during a sale, so its visibility and scale are restored for
    // the next visit.
    bagTransform_.Owner().SetActive(true);
    bagTransform_.SetLocalScale(glm::vec3(1.0f));
}

// Wipes one visit's state so that a reused object starts like a new one. takenUnpaid_ is not
// touched and keeps adding up across visits.
void Customer::OnPoolReset() {
    shoppingList_.clear();
    purchaseList_.clear();
    takenFrom_.clear();
    targetDisplaySlot_ = nullptr;
    currentState_ = State::Idle;
    previousState_ = State::None;
    currentAnimationState_ = AnimationState::None;
    shouldCheckout_ = false;
    checkoutTransform_ = nullptr;
    checkout_ = nullptr;
    customerMessageLTUniqueId_ = kNoTween;
    message_ = nullptr;
    waitingCounter_ = 0.0f;
    // Unless this is cleared, the next visit would never report its departure to the
    // CustomerController.
    countedOut_ = false;
    handedOver_ = false;
    paid_ = false;
    walker_.Reset();
    for (GameObject* prop : {cashProp_, cardProp_}) {
        if (prop != nullptr) {
            prop->SetActive(false);
        }
    }
}

// ---- Each frame -------------------------------------------------------------------------------

void Customer::Update(float dt) {
    walker_.FaceVelocity(dt);
    // When this returns true the frame ends here: no arrival is noticed and the waiting counter
    // stands still.
    if (walker_.KeepOutOfTheWay(dt, Walking())) {
        return;
    }
    switch (currentState_) {
    case State::Idle:
        UpdateIdle();
        break;
    case State::MoveToStore:
        if (Arrived()) {
            ArriveAtStore();
        }
        break;
    case State::MoveToDisplaySlot:
        if (Arrived()) {
            ArriveAtDisplaySlot();
        }
        break;
    case State::MoveToCheckout:
        if (Arrived()) {
            ArriveAtCheckout();
        }
        break;
    case State::MoveToWaiting:
        UpdateWaiting(dt);
        break;
    case State::MoveToExit:
        if (Arrived()) {
            ArriveAtExit();
        }
        break;
    case State::MoveToTable:
    // None is held while a scheduled call is due to choose the next step, and after the goods are
    // on the counter. Acting on it here would start a second chain of steps beside the first.
    case State::None:
        break;
    }
}

bool Customer::Walking() const {
    switch (currentState_) {
    case State::MoveToStore:
    case State::MoveToDisplaySlot:
    case State::MoveToCheckout:
    case State::MoveToExit:
        return true;
    case State::None:
    case State::Idle:
    case State::MoveToTable:
    // Despite its name this is standing in the queue, so it does not count as walking.
    case State::MoveToWaiting:
        break;
    }
    return false;
}

void Customer::Trigger(const char* name) const {
    animator_.SetTrigger(name);
}

void Customer::RandomIdle() const {
    Trigger(GetScene().Rand().Range(0, 2) == 0 ? "Idle1" : "Idle2");
}

void Customer::After(float seconds, std::function<void()> next) {
    // The customer is passed along with the call because the callbacks capture it and are only
    // meaningful for this object.
    GetScene().GetScheduler().DelayedCall(seconds, std::move(next), this);
}

// ---- The states -------------------------------------------------------------------------------

void Customer::MoveToStore(const glm::vec3& doorPosition) {
    SetState(State::MoveToStore);
    WalkTo(doorPosition);
    Trigger("Walk");
}

// Resumes a walk that was broken off because Blocked() held on arrival. previousState_ tells which
// one, the exit or the queue point; with another value the customer goes on standing.
void Customer::UpdateIdle() {
    if (Blocked()) {
        return;
    }
    const State waitedIn = previousState_;
    if (waitedIn == State::MoveToExit) {
        previousState_ = State::None;
        // Already counted out when it first set off.
        SetState(State::MoveToExit);
        if (const CustomerController* flow = CustomerController::Instance()) {
            WalkTo(flow->GetExitPoint());
        }
        Trigger("Walk");
    } else if (waitedIn == State::MoveToCheckout) {
        previousState_ = State::None;
        MoveToPosition();
    }
}

void Customer::ArriveAtStore() {
    if (Blocked() || !StoreIsOpen()) {
        ExitStore();
        return;
    }
    // Play tables would be weighed here; a store without any sends everybody shopping.
    GenerateShoppingList();
}

void Customer::GenerateShoppingList() {
    CheckoutManager* checkouts = CheckoutManager::Instance();
    // Counters are checked before a list is drawn, so nobody starts shopping without a counter
    // available at that moment.
    if (checkouts == nullptr || !checkouts->IsCheckoutAvailable()) {
        ExitStore();
        DisplayMessage(kTooCrowdedText);
        return;
    }
    const CustomerController* flow = CustomerController::Instance();
    std::optional<std::vector<CartProductQuantity>> list =
        flow != nullptr ? flow->GetShoppingList() : std::nullopt;
    if (!list) {
        ExitStore();
        return;
    }
    shoppingList_ = std::move(*list);
    CheckShoppingList();
}

// Chooses the next step after each pick or refusal. A target that is still set means more of the
// same product is wanted from that slot. Otherwise entries without a slot are erased from the
// front until one has a slot, so the target always belongs to the first entry: with A, B and C
// listed and only C on display, A and B go and C becomes the front.
void Customer::CheckShoppingList() {
    if (targetDisplaySlot_ != nullptr) {
        MoveToDisplaySlot();
        return;
    }
    const DisplayManager* displays = DisplayManager::Instance();
    for (auto entry = shoppingList_.begin(); entry != shoppingList_.end();) {
        DisplaySlot* slot =
            displays != nullptr ? displays->GetDisplaySlotFromProductID(entry->productID) : nullptr;
        if (slot != nullptr) {
            targetDisplaySlot_ = slot;
            break;
        }
        entry = shoppingList_.erase(entry);
    }
    if (targetDisplaySlot_ != nullptr) {
        // The arm has to come back from the last reach before the customer walks to another slot
        // or finishes shopping.
        EndStance([this] { MoveToDisplaySlot(); });
    } else {
        EndStance([this] { FinishShopping(); });
    }
}

void Customer::EndStance(std::function<void()> next) {
    if (currentAnimationState_ == AnimationState::None) {
        // With no stance to leave, the next step runs inside this call and not a frame later.
        next();
        return;
    }
    const Reach reach = ReachOf(currentAnimationState_);
    currentAnimationState_ = AnimationState::None;
    // Keeps Update from acting until the exit animation is over and the next step sets its own
    // state.
    SetState(State::None);
    Trigger(reach.exit);
    After(reach.exitSeconds, std::move(next));
}

void Customer::FinishShopping() {
    if (purchaseList_.empty()) {
        ExitStore();
    } else {
        MoveToCheckout();
    }
}

void Customer::MoveToDisplaySlot() {
    SetState(State::MoveToDisplaySlot);
    const glm::vec3 standAt = targetDisplaySlot_->DisplayPosition();
    // True when a second item is taken from the same slot. The walk trigger is then left out so
    // that the reach stance carries on, and Update finds the customer arrived.
    const bool alreadyThere = glm::distance(GetTransform().Position(), standAt) <= kLooseArrival;
    WalkTo(standAt);
    if (!alreadyThere) {
        Trigger("Walk");
    }
}

void Customer::DropFirstEntry() {
    if (!shoppingList_.empty()) {
        shoppingList_.erase(shoppingList_.begin());
    }
}

// Shows a refusal and then looks at the list again. Whether the product is given up depends on the
// caller: if it drops the first entry beforehand the customer moves on, if not another slot is
// searched for the same product.
void Customer::ForgetSlotThen(const char* gesture, float seconds, const std::string& message) {
    targetDisplaySlot_ = nullptr;
    Trigger(gesture);
    DisplayMessage(message);
    After(seconds, [this] { CheckShoppingList(); });
}

void Customer::ArriveAtDisplaySlot() {
    if (Blocked()) {
        // The rest of the list is abandoned: a customer with items in hand goes to a counter, one
        // without leaves.
        FinishShopping();
        return;
    }
    // Otherwise Update would see the same arrival again on the next frame and start another pick.
    SetState(State::None);
    Halt();
    DisplaySlot* slot = targetDisplaySlot_;
    // The entry is kept when the slot is merely not available, so the lookup can choose a slot for
    // it again, without gesture or message.
    if (slot == nullptr || shoppingList_.empty() || !slot->IsAvailable()) {
        targetDisplaySlot_ = nullptr;
        CheckShoppingList();
        return;
    }
    const int wanted = shoppingList_.front().productID;
    const ProductSO* held = slot->GetProduct();
    // The slot was chosen before the walk and can have been emptied or given another product
    // since.
    if (slot->IsEmpty() || held == nullptr || held->ID != wanted) {
        ForgetSlotThen("Look", kLook, "I can't find " + NameOf(wanted) + " here.");
        return;
    }
    const Product* item = slot->GetActualProduct();
    Random& random = GetScene().Rand();
    // Drawn again for each copy, since every pick comes back through here. With a chance of 0.6, a
    // draw of 0.8 gives up the whole entry and one of 0.6 or less goes on.
    if (item->IsCard() && random.Value() > cardPurchaseChance) {
        DropFirstEntry();
        ForgetSlotThen("Look", kLook, kCardNotFoundText);
        return;
    }
    const float marketValue = MarketValue(*item);
    const float price = ShelfPrice(*item);
    // The draw is made only for a price above tolerance; below it, 0 is passed and no random
    // number is used up.
    const float spendDraw = PriceJudgement::AboveTolerance(price, marketValue) ? random.Value() : 0.0f;
    const PriceJudgement::Verdict verdict =
        PriceJudgement::Judge(price, marketValue, extraMoney_, chanceToSpendExtra, spendDraw);
    if (verdict == PriceJudgement::Verdict::TooExpensive) {
        DropFirstEntry();
        ForgetSlotThen("Angry", kAngry, NameOf(wanted) + " is too expensive!");
        return;
    }
    BuyFrom(*slot, price, marketValue, verdict == PriceJudgement::Verdict::BuyOne);
}

// Takes one item off the slot and decides whether the customer comes back for more. The slot must
// be the current target and the first entry its product, as ArriveAtDisplaySlot has checked.
void Customer::BuyFrom(DisplaySlot& slot, float price, float marketValue, bool onlyOne) {
    CartProductQuantity& entry = shoppingList_.front();
    if (onlyOne) {
        // The count below then reaches 0 and the entry is dropped after this single item.
        entry.quantity = 1;
    }
    // The place is drawn as RemoveRandomProduct draws it, and remembered with what lay there.
    const int place = slot.GetRandomOccupiedSlot();
    // Must come before the removal, which takes the item out of the slot that is being noted.
    const TakenItem origin = TakenFrom(slot, place);
    Product* item = slot.RemoveProductAtIndex(place);
    if (item == nullptr) {
        targetDisplaySlot_ = nullptr;
        CheckShoppingList();
        return;
    }
    // Each bundle box is paid at its own value, whichever of them was weighed up.
    item->SetCustomerPurchasePrice(item->IsBundleBox() ? ShelfPrice(*item) : price);
    // Nobody can take it out of the customer's hand, and it stands in no one's way.
    item->DisableColliders();
    // The two lists grow together, so the same index means the same item and its origin.
    purchaseList_.push_back(item);
    takenFrom_.push_back(origin);
    // The flag means the remark has already been made: it is spoken once a visit at most, and
    // never for a bundle box.
    if (!item->IsBundleBox() && !mentionIfCheap_ && PriceJudgement::IsCheap(price, marketValue)) {
        mentionIfCheap_ = true;
        DisplayMessage(kCheapTexts[GetScene().Rand().Range(0, 3)]);
    }
    entry.quantity -= 1;
    if (entry.quantity <= 0) {
        // The reference entry is dead after this line, because it refers to the element being
        // erased.
        DropFirstEntry();
        targetDisplaySlot_ = nullptr;
    } else if (slot.IsEmpty()) {
        // The entry stays with what is left of it. If 3 are wanted and the slot held 2, the last
        // one is looked for in another slot.
        targetDisplaySlot_ = nullptr;
    }
    PickSequence(*item, slot);
}

// Turns to the item, reaches for it and then goes back to the list. The slot's height is read
// before the turn, so nothing scheduled here depends on the slot.
void Customer::PickSequence(Product& item, DisplaySlot& slot) {
    const AnimationState stance = StanceFor(slot.GetDisplayHeight());
    const glm::quat facing = LookAlong(item.GetTransform().Position() - GetTransform().Position())
                                 .value_or(GetTransform().Rotation());
    Product* picked = &item;
    GetScene().GetScheduler().Rotate(GetTransform(), facing, kTurnToItem).OnComplete([this, picked, stance] {
        // This delay and the reach below both start when the turn ends. The item has to be in the
        // hand before the reach is over, because it is hidden then.
        After(kItemToHand, [this, picked] {
            Transform& t = picked->GetTransform();
            t.SetParent(&handTransform_, false);
            t.SetLocalPosition(kItemInHandPosition);
            t.SetLocalEulerAngles(kItemInHandRotation);
        });
        const Reach reach = ReachOf(stance);
        float seconds = reach.enterSeconds;
        // The arm is still at this height from the last pick, so the short repeat replaces a full
        // entry.
        if (currentAnimationState_ == stance) {
            Trigger(reach.repeat);
            seconds = reach.repeatSeconds;
        } else {
            currentAnimationState_ = stance;
            Trigger(reach.enter);
        }
        After(seconds, [this, picked] {
            // Hidden and not released: the item stays in purchaseList_ for the counter, or for
            // ReturnToPool if it is never handed over.
            picked->Object().SetActive(false);
            CheckShoppingList();
        });
    });
}

void Customer::MoveToCheckout() {
    CheckoutManager* checkouts = CheckoutManager::Instance();
    Checkout* checkout = checkouts != nullptr ? checkouts->GetAvailableCheckout() : nullptr;
    if (checkout == nullptr) {
        // The customer leaves with its items in hand, and ReturnToPool adds them to the unpaid
        // count.
        ExitStore();
        return;
    }
    // Set before AddCustomer so that it is already in place should the counter call back into the
    // customer.
    checkout_ = checkout;
    checkout->AddCustomer(*this);
}

void Customer::MoveToPosition() {
    // No queue point has been given, so there is nowhere to walk.
    if (checkoutTransform_ == nullptr) {
        return;
    }
    SetState(State::MoveToCheckout);
    WalkTo(checkoutTransform_->Position(), kQueueArrival);
    Trigger("Walk");
}

void Customer::ArriveAtCheckout() {
    if (checkoutTransform_ != nullptr) {
        const glm::quat facing = LookAlong(checkoutTransform_->Forward()).value_or(GetTransform().Rotation());
        GetScene().GetScheduler().Rotate(GetTransform(), facing, kTurnToQueuePoint);
    }
    Halt();
    RandomIdle();
    if (Blocked()) {
        // Makes UpdateIdle walk to the queue point again once Blocked() no longer holds, which
        // leads back here to hand over or wait.
        previousState_ = State::MoveToCheckout;
        SetState(State::Idle);
        return;
    }
    SetState(State::None);
    if (shouldCheckout_ && checkout_ != nullptr) {
        // Set before the call so that the goods already count as the counter's while it takes
        // them. From here on ReturnToPool leaves the items alone.
        handedOver_ = true;
        checkout_->AddProducts(purchaseList_, bagTransform_);
    } else {
        SetState(State::MoveToWaiting);
        waitingCounter_ = WaitingTimer;
    }
}

void Customer::UpdateWaiting(float dt) {
    waitingCounter_ -= dt;
    // Nothing happens until the counter falls below zero; then one draw decides between an
    // outburst and another quiet interval.
    if (waitingCounter_ >= 0.0f) {
        return;
    }
    waitingCounter_ = WaitingTimer;
    Random& random = GetScene().Rand();
    if (random.Value() >= chanceToGetAngry) {
        return;
    }
    // The gesture's length is added so that the next full interval starts when the gesture has
    // ended.
    waitingCounter_ += kAngry;
    Trigger("Angry");
    // Draws 0 to 3 for three texts, so one outburst in four is a gesture without words.
    const int k = random.Range(0, 4);
    if (k < 3) {
        DisplayMessage(kAngryTexts[k]);
    }
    After(kAngry, [this] { RandomIdle(); });
}

void Customer::PromptPayment(bool discrepancy) {
    Trigger("Give");
    // Only the prop that matches the payment type is shown; ProcessPayment hides both again.
    GameObject* prop = paymentType_ == PaymentType::Card ? cardProp_ : cashProp_;
    if (prop != nullptr) {
        prop->SetActive(true);
    }
    if (discrepancy) {
        DisplayMessage(kCheatText);
    }
}

// Returns the sum handed over: exactly the amount due by card, a generated cash amount otherwise.
float Customer::ProcessPayment(float amountToPay) {
    RandomIdle();
    for (GameObject* prop : {cashProp_, cardProp_}) {
        if (prop != nullptr) {
            prop->SetActive(false);
        }
    }
    if (paymentType_ == PaymentType::Card) {
        return amountToPay;
    }
    return PaymentUtility::GenerateRandomPayment(GetScene().Rand(), amountToPay);
}

void Customer::CheerAndExitStore() {
    paid_ = handedOver_; // the counter cheers a customer off only after the sale
    Trigger("Cheer");
    After(kCheer, [this] { ExitStore(); });
}

void Customer::ExitStore() {
    // A customer who has handed its items over leaves only when the counter has been paid.
    paid_ = paid_ || handedOver_;
    SetState(State::MoveToExit);
    CustomerController* flow = CustomerController::Instance();
    // ExitStore can run more than once in a visit, but the customer may be taken off the count
    // only once. That happens as it sets off and not when it reaches the exit.
    if (!countedOut_) {
        countedOut_ = true;
        if (flow != nullptr) {
            flow->RemoveCustomer();
        }
    }
    if (flow != nullptr) {
        WalkTo(flow->GetExitPoint());
    }
    Trigger("Walk");
}

void Customer::ArriveAtExit() {
    if (Blocked()) {
        // Read by UpdateIdle, which sends the customer to the exit point again; the object is not
        // pooled until an arrival finds it unblocked.
        previousState_ = State::MoveToExit;
        SetState(State::Idle);
        Halt();
        return;
    }
    shoppingList_.clear();
    Halt();
    ReturnToPool();
}

// Ends the visit. Goods that reached the counter are left to it, and those that did not go back to
// their pools here.
void Customer::ReturnToPool() {
    ReleaseMessage();
    ObjectPool& pool = GetScene().Pool();
    if (!handedOver_) {
        // Taken and never paid for: the goods are gone from the store, but the objects are not
        // left hanging in an idle customer's hand.
        takenUnpaid_ += static_cast<int>(purchaseList_.size());
        for (Product* item : purchaseList_) {
            // PickSequence hid the item at the end of its reach, so it is made active again before
            // the pool gets it.
            item->Object().SetActive(true);
            pool.Give(item->Object());
        }
    }
    purchaseList_.clear();
    takenFrom_.clear();
    // Comes last because the pool may reset the customer, and the lists above are still needed
    // until then.
    pool.Give(Object());
}

// Goods lying on the counter are still listed, since handing over does not set paid_; the list
// becomes empty only with the sale or the departure after it.
std::vector<TakenItem> Customer::UnpaidItems() const {
    return paid_ ? std::vector<TakenItem>() : takenFrom_;
}

// ---- Speech -----------------------------------------------------------------------------------

void Customer::ReleaseMessage() {
    if (customerMessageLTUniqueId_ != kNoTween) {
        GetScene().GetScheduler().Cancel(customerMessageLTUniqueId_, true);
    }
    // Cleared after the cancel, so both fields read as no message however the cancelled call
    // ended.
    customerMessageLTUniqueId_ = kNoTween;
    message_ = nullptr;
}

void Customer::DisplayMessage(const std::string& message) {
    // One bubble at a time: the old one is let go before a new one is asked for.
    ReleaseMessage();
    CustomerMessageGenerator* generator = CustomerMessageGenerator::Instance();
    CustomerMessage* bubble =
        generator != nullptr ? generator->GenerateCustomerMessage(GetTransform()) : nullptr;
    if (bubble == nullptr) {
        // Listeners hear the words even when no bubble could be made.
        OnSpeak.Raise(message);
        return;
    }
    bubble->SetMessage(message);
    GameObject* shown = &bubble->Object();
    message_ = shown;
    customerMessageLTUniqueId_ = GetScene().GetScheduler().DelayedCall(
        kMessageSeconds,
        [this, shown] {
            // By now the customer may be showing a newer bubble, whose fields must not be cleared
            // by the older one's timer.
            if (message_ == shown) {
                message_ = nullptr;
                customerMessageLTUniqueId_ = kNoTween;
            }
            shown->GetScene().Pool().Give(*shown);
        },
        shown);
    OnSpeak.Raise(message);
}

std::string Customer::CurrentMessage() const {
    if (message_ == nullptr) {
        return {};
    }
    const CustomerMessage* bubble = message_->GetComponent<CustomerMessage>();
    return bubble != nullptr ? bubble->Message() : std::string();
}

} // namespace qm
