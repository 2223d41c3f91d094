/*
 * Runs one counter from queue to change. AddCustomer lines customers up and AddProducts sends the
 * front customer's items flying onto the counter one by one. ScanProduct adds up the sale and, at
 * the last item, asks for payment; ProcessPayment takes the money, and the change methods move
 * notes and coins while keeping the given amount. CheckoutCustomer ends the sale, after which
 * FinishCustomer clears the counter and moves the queue up. The state goes Waiting, Scanning,
 * Prompt, Payment and back to Waiting, and the sale's amounts stay readable until the next first
 * scan resets them.
 */
#include "game/checkout/Checkout.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/checkout/CheckoutScreen.hpp"
#include "game/checkout/IStoreHeadCount.hpp"
#include "game/checkout/MoneyGenerator.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/Layers.hpp"
#include "game/core/MessageColors.hpp"
#include "game/core/signals/CustomerCheckedOut.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/feedback/ArcFlight.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/PlayerController.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/Camera.hpp"

#include <algorithm>

namespace qm {

namespace {
constexpr const char* kTotalPattern = "<color=white>Total:</color>   ${0:0.00}";
constexpr float kChangeScatter = 0.1f;
constexpr float kChangeLayer = 0.001f;

// Exact change counts as enough and shows green; red means the customer is still owed something.
glm::vec4 GivenColor(float given, float change) {
    return given >= change ? MessageColors::Green : MessageColors::Red;
}
} // namespace

Checkout::Checkout(const Settings& settings, Points points)
    : Furniture(settings), points_(std::move(points)) {
    SetInteractionType(InteractionType::Furniture);
}

void Checkout::Start() {
    // Skipped when the counter is already in service, since setting its data or enabling its
    // colliders may have registered it before Start.
    if (HasFurnitureData() && !IsThrown() && !isAvailable_) {
        SetIsAvailable(true);
    }
}

void Checkout::OnDisable() {
    SetIsAvailable(false);
}

void Checkout::OnPoolReset() {
    Furniture::OnPoolReset();
    SetInteractionType(InteractionType::Furniture);
    // These lists hold pointers only; clearing them forgets the items and money without giving
    // them back to the pool.
    customerList_.clear();
    productList_.clear();
    scanned_.clear();
    moneyStack_.clear();
    productCount_ = 0;
    customerTotalAmount_ = actualTotalAmount_ = receivedAmount_ = giveAmount_ = 0.0f;
    currentState_ = State::Waiting;
    hasCashier_ = false;
    workedByPlayer_ = false;
    if (points_.screen != nullptr) {
        points_.screen->ShowWaiting();
    }
}

// --- service ---

void Checkout::SetIsAvailable(bool available) {
    // The flag is set before the manager is looked up, so it is right even when there is no
    // manager to tell.
    isAvailable_ = available;
    CheckoutManager* manager = CheckoutManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (available) {
        manager->AddCheckout(*this);
    } else {
        manager->RemoveCheckout(*this);
    }
}

void Checkout::SetHasCashier(bool hasCashier) {
    hasCashier_ = hasCashier;
    // Out of the player's ray while a cashier works it.
    Object().SetLayer(hasCashier ? Layers::Default : Layers::Interactable);
}

void Checkout::SetFurnitureData(std::shared_ptr<FurnitureData> data) {
    Furniture::SetFurnitureData(data);
    // Null data or a thrown counter takes it out of service.
    SetIsAvailable(data != nullptr && !data->isThrown);
}

void Checkout::EnableColliders(bool isThrown) {
    Furniture::EnableColliders(isThrown);
    SetIsAvailable(!isThrown);
}

void Checkout::DisableColliders() {
    Furniture::DisableColliders();
    SetIsAvailable(false);
}

void Checkout::Discard() {
    // An inactive counter is left alone, so discarding it twice does nothing more.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    SetIsAvailable(false);
    Furniture::Discard();
}

// A counter with a queue stays put. With no queue it still stays while it is in service, the store
// is open and customers are inside, as one of them may yet come to it. A closed store, an empty
// one or a counter out of service frees it.
bool Checkout::CanBeLifted() const {
    if (!customerList_.empty()) {
        return false;
    }
    const StoreStatus* status = StoreStatus::Instance();
    const bool open = status != nullptr && status->IsOpen();
    return !(isAvailable_ && open && CustomersInStore() > 0);
}

int Checkout::CustomersInStore() {
    const IStoreHeadCount* customers = IStoreHeadCount::Instance();
    // With no head count to ask, the store counts as empty and does not hold the counter down.
    return customers != nullptr ? customers->CustomersInStore() : 0;
}

// --- customers ---

void Checkout::AddCustomer(ICheckoutCustomer& customer) {
    if (points_.checkoutPositionTransformArray.empty()) {
        return;
    }
    customerList_.push_back(&customer);
    const std::size_t n = customerList_.size();
    const std::size_t last = points_.checkoutPositionTransformArray.size() - 1;
    // Customers beyond the last queue point share it: with 3 points the fourth customer gets
    // min(3, 2) = 2, the same place as the third.
    customer.SetCheckoutTransform(*points_.checkoutPositionTransformArray[std::min(n - 1, last)]);
    // Only the customer at the front may check out; MoveQueue passes this on when the front one
    // leaves.
    customer.SetShouldCheckout(n == 1);
    customer.MoveToPosition();
}

void Checkout::AddProducts(const std::vector<Product*>& purchaseList, Transform& bagTransform) {
    productList_.clear();
    scanned_.clear();
    productCount_ = 0;
    Scheduler& scheduler = GetScene().GetScheduler();
    // The delayed calls read the bag's place when they run, so the bag has to outlive the last of
    // them.
    Transform* bag = &bagTransform;
    for (std::size_t i = 0; i < purchaseList.size(); ++i) {
        Product* item = purchaseList[i];
        if (item == nullptr) {
            continue;
        }
        // Counted up front, while productList_ fills as items arrive. Scanning the first item
        // early therefore cannot look like the end of the sale.
        ++productCount_;
        // Aimed at the item: an item taken back to the pool before it arrives never lands.
        scheduler.DelayedCall(
            static_cast<float>(i) * kProductInterval,
            [this, item, bag] {
                item->GetTransform().SetPositionAndRotation(bag->Position(), bag->Rotation());
                AddProduct(*item);
            },
            &item->Object());
    }
}

ICheckoutCustomer* Checkout::GetCurrentCustomer() const {
    return customerList_.empty() ? nullptr : customerList_.front();
}

PaymentType Checkout::GetPaymentType() const {
    const ICheckoutCustomer* customer = GetCurrentCustomer();
    return customer != nullptr ? customer->GetPaymentType() : PaymentType::Cash;
}

// AddCustomer does not refuse a customer when the queue is full, so a caller that wants one place
// each asks here first.
bool Checkout::HasCustomerCapacity() const {
    return customerList_.size() < points_.checkoutPositionTransformArray.size();
}

Product* Checkout::GetProductFromIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(productList_.size())) {
        return nullptr;
    }
    return productList_[static_cast<std::size_t>(index)];
}

void Checkout::AddProduct(Product& product) {
    Transform& top = *points_.productPlacementTransform;
    // Read before the item joins the list, so it is the item's own grid slot: 0 for the first, 1
    // for the second.
    const int index = static_cast<int>(productList_.size());
    Transform& item = product.GetTransform();
    item.SetParent(&top, true);
    product.Object().SetActive(true);
    // Starts at nothing and reaches its counter size through the flight's target scale.
    item.SetLocalScale(glm::vec3(0.0f));
    // The turn is for looks, so it uses the looks generator and not the Rand that the pack draws
    // use.
    const float yaw = GetScene().LooksRand().Range(0.0f, 360.0f);
    const glm::vec3 euler = product.IsCard() ? glm::vec3(-90.0f, yaw, 0.0f) : glm::vec3(0.0f, yaw, 0.0f);
    const ProductSO* so = product.GetProductSO();
    const float scale =
        points_.gridLayoutInCheckout.scaleMultiplier * (so != nullptr ? so->scaleMultiplierInCheckout : 1.0f);
    ArcFlight::Start(GetScene().GetScheduler(), item,
                     points_.gridLayoutInCheckout.GetPositionFromIndex(index), QuatFromEuler(euler),
                     glm::vec3(scale), kProductFlight);
    Product* arrived = &product;
    GetScene().GetScheduler().DelayedCall(
        kProductFlight,
        [this, arrived] {
            // An item becomes tappable on landing, and only if the player works the counter at
            // that moment. It may have been scanned in flight, in which case it must stay
            // untouchable. If the player comes later, SetWorkedByPlayer enables it instead.
            if (workedByPlayer_ && !IsScanned(*arrived)) {
                arrived->EnableColliders();
                arrived->StartInteraction(Product::kHighlightColor);
            }
        },
        &product.Object());
    // Joins the list while still in flight, so the next item gets the next slot.
    productList_.push_back(&product);
    PlayAt(AudioName::PlaceProduct, &top);
}

// --- scanning and payment ---

float Checkout::ShelfPrice(const Product& product) const {
    const ProductSO* so = product.GetProductSO();
    if (so == nullptr) {
        return 0.0f;
    }
    // A bundle box sells at exactly the value of the cards bundled in it.
    if (const auto* bundle = product.IsBundleBox() ? product.Object().GetComponent<BundleBox>() : nullptr) {
        return bundle->BundleBoxValue();
    }
    const auto* card = product.IsCard() ? product.Object().GetComponent<Card>() : nullptr;
    // Anything without a card's rarity is priced as Basic.
    return PriceController::ShelfPrice(*so, card != nullptr ? card->GetCardRarity() : CardRarity::Basic);
}

// Returns what the customer is charged for this item, or 0 for one scanned before, so a repeated
// scan changes no total. The first scan of a sale also opens it and resets the amounts of the last
// one.
float Checkout::ScanProduct(Product& product) {
    if (IsScanned(product)) {
        return 0.0f; // counted already
    }
    if (currentState_ == State::Waiting) {
        currentState_ = State::Scanning;
        customerTotalAmount_ = 0.0f;
        actualTotalAmount_ = 0.0f;
        giveAmount_ = 0.0f;
        if (points_.screen != nullptr) {
            points_.screen->ShowTotal(FormatText(kTotalPattern, {0.0f}));
        }
    }
    scanned_.push_back(&product);
    product.DisableColliders();
    product.StopInteraction();
    Transform& item = product.GetTransform();
    GetScene().GetScheduler().MoveLocal(
        item, item.LocalPosition() - glm::vec3(0.0f, 0.0f, kScanSlideDistance), kScanSlide);

    const float shelfPrice = ShelfPrice(product);
    // Both totals are rounded after each item, so float error does not build up over a long sale.
    actualTotalAmount_ = round2(actualTotalAmount_ + shelfPrice);
    // A bundle box is charged at its shelf value, so it adds the same to both totals.
    const float charged = product.IsBundleBox() ? shelfPrice : product.CustomerPurchasePrice();
    customerTotalAmount_ = round2(customerTotalAmount_ + charged);
    if (points_.screen != nullptr) {
        points_.screen->ShowTotal(FormatText(kTotalPattern, {customerTotalAmount_}));
    }

    productCount_ = std::max(0, productCount_ - 1);
    if (productCount_ == 0) {
        currentState_ = State::Prompt;
        // The gap is shelf total minus charged total: 12.00 on the shelves against 10.50 charged
        // gives 1.50 to hold against the limit.
        const bool discrepancy =
            !product.IsBundleBox() && actualTotalAmount_ - customerTotalAmount_ > DiscrepancyLimit;
        if (ICheckoutCustomer* customer = GetCurrentCustomer()) {
            customer->PromptPayment(discrepancy);
        }
    }
    PlayAt(AudioName::ScanProduct, &item);
    return charged;
}

// What the customer is owed: 20.00 received for a 13.25 sale gives 6.75. It holds for the current
// sale only once ProcessPayment has set the received amount.
float Checkout::ChangeAmount() const {
    return round2(receivedAmount_ - customerTotalAmount_);
}

void Checkout::ProcessPayment() {
    currentState_ = State::Payment;
    moneyStack_.clear();
    ICheckoutCustomer* customer = GetCurrentCustomer();
    // The customer decides how much to hand over for the total. This must come before the screen
    // is filled, because ChangeAmount reads the received amount.
    receivedAmount_ = round2(customer != nullptr ? customer->ProcessPayment(customerTotalAmount_) : 0.0f);
    CheckoutScreen* screen = points_.screen;
    if (screen != nullptr) {
        screen->HideTotal();
        if (GetPaymentType() == PaymentType::Card) {
            screen->ShowCardPanel(FormatText(kTotalPattern, {customerTotalAmount_}));
        } else {
            screen->ShowCashPanel(receivedAmount_, customerTotalAmount_, ChangeAmount());
            // Nothing has been given yet, so this starts red unless no change is due.
            screen->SetGiven("$0", GivenColor(giveAmount_, ChangeAmount()));
        }
    }
    PlayAt(AudioName::TakeMoney, points_.moneySourceTransform);
}

void Checkout::CheckoutCustomer() {
    currentState_ = State::Waiting;
    if (points_.screen != nullptr) {
        points_.screen->ShowWaiting();
    }
    // The notes and coins go back to the pool here, but giveAmount_ stays, as the cheer below
    // still needs it.
    for (Money* money : moneyStack_) {
        GetScene().Pool().Give(money->Object());
    }
    moneyStack_.clear();
    ICheckoutCustomer* customer = GetCurrentCustomer();
    // Too much change makes the customer cheer: 7.00 given on 6.75 owed does, exactly 6.75 does
    // not.
    const bool cheer = giveAmount_ > ChangeAmount();
    if (customer != nullptr && cheer) {
        customer->CheerAndExitStore();
        // The cheering customer keeps the front place, and the items stay on the counter, until
        // this call runs.
        GetScene().GetScheduler().DelayedCall(
            kCheerSeconds, [this] { FinishCustomer(); }, &Object());
    } else {
        if (customer != nullptr) {
            customer->ExitStore();
        }
        FinishCustomer();
    }
    // Raised at once in both cases, so during a cheer listeners hear it before the queue has
    // moved.
    GetScene().Signals().Raise(CustomerCheckedOut{});
    PlayAt(AudioName::GiveMoney, points_.moneySourceTransform);
}

void Checkout::FinishCustomer() {
    if (!customerList_.empty()) {
        // The front customer goes first, so that MoveQueue finds the next one at index 0.
        customerList_.erase(customerList_.begin());
    }
    ClearCounterItems();
    MoveQueue();
}

void Checkout::ClearCounterItems() {
    Scheduler& scheduler = GetScene().GetScheduler();
    for (Product* item : productList_) {
        // The product is about to be pooled and must not carry this customer's price into its next
        // use.
        item->SetCustomerPurchasePrice(0.0f);
        // The callback keeps the object itself, because productList_ is emptied below, long before
        // the shrinking ends.
        GameObject* object = &item->Object();
        scheduler.Scale(item->GetTransform(), glm::vec3(0.0f), kClearShrink)
            .SetDelay(kClearDelay)
            .OnComplete([object] { object->GetScene().Pool().Give(*object); });
    }
    // Counted before the list is cleared, or the sale would add nothing.
    soldItems_ += static_cast<int>(productList_.size());
    productList_.clear();
    scanned_.clear();
    productCount_ = 0;
}

// Gives each waiting customer the place matching their index, so after the front one leaves, the
// second moves to point 0 and may check out. Those past the last point share it, as in
// AddCustomer.
void Checkout::MoveQueue() {
    const auto& queuePoints = points_.checkoutPositionTransformArray;
    for (std::size_t i = 0; i < customerList_.size() && !queuePoints.empty(); ++i) {
        ICheckoutCustomer& customer = *customerList_[i];
        customer.SetCheckoutTransform(*queuePoints[std::min(i, queuePoints.size() - 1)]);
        customer.SetShouldCheckout(i == 0);
        customer.MoveToPosition();
    }
}

// --- the change drawer ---

void Checkout::GiveCashChange(Cash cash) {
    // Without a generator, or when it yields no money, nothing is given and the amount stays as it
    // was.
    if (MoneyGenerator* generator = MoneyGenerator::Instance()) {
        if (Money* money = generator->GenerateCash(cash, points_.moneySourceTransform->Position())) {
            GiveMoney(*money);
        }
    }
}

void Checkout::GiveCoinChange(Coin coin) {
    if (MoneyGenerator* generator = MoneyGenerator::Instance()) {
        if (Money* money = generator->GenerateCoin(coin, points_.moneySourceTransform->Position())) {
            GiveMoney(*money);
        }
    }
}

void Checkout::GiveMoney(Money& money) {
    // Heard from the note or coin itself as it slides across.
    CueFollowing(GetScene(), money.GetAudioName(), money.Object());
    Random& looks = GetScene().LooksRand();
    // Each piece lies one layer above the one before, so they do not sink into each other. The
    // stack size is read before this piece is added: the first lies at 0, the third at 2 x 0.001 =
    // 0.002.
    const glm::vec3 scatter(looks.Range(-kChangeScatter, kChangeScatter),
                            kChangeLayer * static_cast<float>(moneyStack_.size()),
                            looks.Range(-kChangeScatter, kChangeScatter));
    GetScene()
        .GetScheduler()
        .Move(money.GetTransform(), points_.moneyDestinationTransform->Position() + scatter, kMoneyMove)
        .SetEase(Ease::OutSine);
    // Counts from the moment it is given, not when the slide ends, so finishing the sale right
    // away still includes it.
    giveAmount_ = round2(giveAmount_ + money.Value());
    ShowGiven(giveAmount_);
    moneyStack_.push_back(&money);
}

void Checkout::ShowGiven(float amount) {
    if (points_.screen != nullptr) {
        points_.screen->SetGiven(FormatText("${0:0.00}", {amount}), GivenColor(amount, ChangeAmount()));
    }
}

void Checkout::ReturnMoney(Money& money) {
    CueAt(GetScene(), money.GetAudioName(), money.GetTransform().Position());
    GetScene().Pool().Give(money.Object());
}

// Takes back the piece given last. The amount drops at once, but the screen follows when the piece
// is home, and only then does the piece return to the pool.
void Checkout::UndoCashChange() {
    if (moneyStack_.empty()) {
        return;
    }
    Money* money = moneyStack_.back();
    moneyStack_.pop_back();
    giveAmount_ = round2(giveAmount_ - money->Value());
    // A copy for the callback: giveAmount_ may change again before the piece arrives.
    const float after = giveAmount_;
    CueAt(GetScene(), money->GetAudioName(), money->GetTransform().Position());
    GetScene()
        .GetScheduler()
        .Move(money->GetTransform(), points_.moneySourceTransform->Position(), kMoneyMove)
        .SetEase(Ease::InSine)
        .OnComplete([this, money, after] {
            ShowGiven(after);
            GetScene().Pool().Give(money->Object());
        });
}

// Takes back all the change, last piece first. The amount reaches its end value within this call,
// while the screen counts down as pieces land: 5, 1 and 1 given shows 6, then 5, then 0.
void Checkout::ResetCashChange() {
    int i = 0;
    while (!moneyStack_.empty()) {
        Money* money = moneyStack_.back();
        moneyStack_.pop_back();
        giveAmount_ = round2(giveAmount_ - money->Value());
        const float after = giveAmount_;
        GetScene()
            .GetScheduler()
            .Move(money->GetTransform(), points_.moneySourceTransform->Position(), kMoneyMove)
            .SetEase(Ease::InSine)
            .SetDelay(static_cast<float>(i) * kMoneyMove)
            .OnComplete([this, money, after] {
                ShowGiven(after);
                ReturnMoney(*money);
            });
        ++i;
    }
}

// --- the player at the counter ---

bool Checkout::Interact(InteractType interactType) {
    // A tap means working the counter; the other interactions fall through to lifting it.
    if (interactType == InteractType::Tap) {
        SetInteractionType(InteractionType::Checkout);
        SetCameraView(true);
        OutlineItems(true);
        return true;
    }
    // A tap may have left the type at Checkout, so it is put back before the counter is treated as
    // furniture.
    SetInteractionType(InteractionType::Furniture);
    if (!CanBeLifted()) {
        Toast(GetScene(), kCantPickUpMessage, MessageColors::Red);
        Cue(GetScene(), AudioName::Error);
        return false;
    }
    const bool lifted = Furniture::Interact(interactType);
    if (lifted) {
        if (InteractionController* controller = InteractionController::Instance()) {
            controller->SetInteractable(this);
        }
    }
    return lifted;
}

void Checkout::Leave() {
    SetCameraView(false);
    OutlineItems(false);
    // Without a leave point the player stays where they are; the camera and outlines are already
    // restored.
    if (points_.leaveTransform != nullptr) {
        if (PlayerController* player = PlayerController::Instance()) {
            player->SetPositionAndRotation(points_.leaveTransform->Position(),
                                           points_.leaveTransform->EulerAngles());
        }
    }
}

// Compares addresses, so two items of the same product are scanned separately.
bool Checkout::IsScanned(const Product& product) const {
    return std::find(scanned_.begin(), scanned_.end(), &product) != scanned_.end();
}

void Checkout::SetWorkedByPlayer(bool worked) {
    // Kept as well as applied, because items still in flight check it when they land.
    workedByPlayer_ = worked;
    // A player coming back to a sale left open finds only the items still to scan tappable.
    for (Product* item : productList_) {
        if (worked && !IsScanned(*item)) {
            item->EnableColliders();
        } else {
            item->DisableColliders();
        }
    }
}

void Checkout::OutlineItems(bool on) {
    for (Product* item : productList_) {
        if (on && !IsScanned(*item)) {
            item->StartInteraction(Product::kHighlightColor);
        } else {
            item->StopInteraction();
        }
    }
}

void Checkout::SetCameraView(bool on) {
    GameObject* view = points_.cameraView;
    // Repeating the current state does nothing. This guards playerCamera_: a second "on" could
    // take the counter's own camera for the player's and lose the one to restore.
    if (view == nullptr || view->ActiveSelf() == on) {
        return;
    }
    if (on) {
        // The view that was showing steps aside while the counter's own is on.
        Camera* current = Camera::Main(GetScene());
        // Remembered so that switching off brings back this very camera; it may be null, and then
        // nothing is restored.
        playerCamera_ = current;
        if (current != nullptr) {
            current->SetEnabled(false);
        }
        view->SetActive(true);
    } else {
        view->SetActive(false);
        if (playerCamera_ != nullptr) {
            playerCamera_->SetEnabled(true);
            playerCamera_ = nullptr;
        }
    }
}

// A missing place means no sound, so callers can pass optional points unchecked.
void Checkout::PlayAt(AudioName cue, const Transform* where) const {
    if (where != nullptr) {
        CueAt(GetScene(), cue, where->Position());
    }
}

} // namespace qm
