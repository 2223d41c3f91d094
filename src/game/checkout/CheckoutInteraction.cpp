/*
 * Turns the player's touches into operations on the counter it currently holds. Update passes a
 * fresh touch to HandleTouch, which, depending on the counter's state, scans the tapped item,
 * takes the payment held out or does nothing. In the Payment state the drawer, terminal and
 * autopay calls take over, and each one that succeeds ends in CompletePayment. The screen learns
 * of progress through events, raised after the counter has done its work so that listeners read
 * the new state. Everything reaches the counter through Object(), so whatever must be undone on it
 * has to happen before ClearObject.
 */
#include "game/checkout/CheckoutInteraction.hpp"

#include "game/cards/BundleBox.hpp"
#include "game/cards/Card.hpp"
#include "game/checkout/CustomerReach.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TouchArea.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>
#include <vector>

namespace qm {

// With no counter held this answers Waiting, so a caller that needs a real counter must also test
// Object(), as PaymentWaiting and TryLeave do.
Checkout::State CheckoutInteraction::CheckoutState() const {
    return Object() != nullptr ? Object()->CurrentState() : Checkout::State::Waiting;
}

PaymentType CheckoutInteraction::GetPaymentType() const {
    return Object() != nullptr ? Object()->GetPaymentType() : PaymentType::Cash;
}

// Raises OnStateChanged although nothing has changed yet, so that the screen is brought in line
// with whatever state this counter is in. The counter is read through Object(), not through the
// parameter.
void CheckoutInteraction::Received(Checkout& /*checkout*/) {
    RefreshPaymentHint();
    OnStateChanged.Raise();
    Cue(GetScene(), AudioName::CheckoutBell);
}

void CheckoutInteraction::OnEnable() {
    if (Checkout* checkout = Object()) {
        checkout->SetWorkedByPlayer(true);
    }
}

// After Leave the counter is already cleared and both steps find nothing to act on; they matter
// when the unit is disabled while it still holds one.
void CheckoutInteraction::OnDisable() {
    if (Checkout* checkout = Object()) {
        checkout->SetWorkedByPlayer(false);
    }
    SetPaymentHint(false);
}

void CheckoutInteraction::RefreshPaymentHint() {
    SetPaymentHint(PaymentWaiting());
}

// Walks from counter to customer to held prop to mesh and quietly stops at the first that is
// absent. Switching the outline off takes the same walk, so it has to happen while the counter is
// still held.
void CheckoutInteraction::SetPaymentHint(bool on) {
    Checkout* checkout = Object();
    ICheckoutCustomer* customer = checkout != nullptr ? checkout->GetCurrentCustomer() : nullptr;
    GameObject* prop = customer != nullptr ? customer->PaymentProp() : nullptr;
    MeshRenderer* mesh = prop != nullptr ? prop->GetComponent<MeshRenderer>() : nullptr;
    if (mesh != nullptr) {
        mesh->SetOutline(on, kPaymentHintColor);
    }
}

bool CheckoutInteraction::PaymentWaiting() const {
    return Object() != nullptr && CheckoutState() == Checkout::State::Prompt;
}

bool CheckoutInteraction::TapsCustomer(const Ray& ray) const {
    const Checkout* checkout = Object();
    const ICheckoutCustomer* customer = checkout != nullptr ? checkout->GetCurrentCustomer() : nullptr;
    return customer != nullptr && CustomerReach::Hit(*customer, ray, settings_.raycastDistance).has_value();
}

// Only the first finger counts, and only in its Began phase, so holding or dragging it does not
// scan again.
void CheckoutInteraction::Update(float /*dt*/) {
    const auto* input = GetScene().GetService<TouchInput>();
    if (Object() == nullptr || input == nullptr || input->TouchCount() == 0) {
        return;
    }
    const Touch& touch = input->GetTouch(0);
    if (touch.phase != TouchPhase::Began) {
        return;
    }
    // A finger on a screen button belongs to the button.
    if (const auto* canvas = GetScene().GetService<Canvas>()) {
        // A finger captured by a TouchArea still counts as a tap on the counter; any other widget
        // that captured it keeps it.
        const Widget* owner = canvas->CapturedBy(touch.fingerId);
        if (owner != nullptr && dynamic_cast<const TouchArea*>(owner) == nullptr) {
            return;
        }
    }
    HandleTouch(touch.position);
}

// Update calls this only while a counter is held, which is why Object() is used further down
// without a test.
void CheckoutInteraction::HandleTouch(const glm::vec2& pixel) {
    const Checkout::State state = CheckoutState();
    if (state == Checkout::State::Payment) {
        return; // the screen's buttons act now
    }
    const Camera* camera = Camera::Main(GetScene());
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    const auto* input = GetScene().GetService<TouchInput>();
    if (camera == nullptr || world == nullptr || input == nullptr) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(pixel, input->ScreenSize());
    const std::optional<RaycastHit> hit =
        world->Raycast(ray, settings_.raycastDistance, settings_.interactableLayer);
    // The customer holding out the note or card takes no collider of its own: it is met by
    // the reach of its figure.
    if (state == Checkout::State::Prompt) {
        // Any hit on the interactable layer takes the payment here, whichever object it was; the
        // customer's figure is tried only when the ray meets nothing.
        if (hit || TapsCustomer(ray)) {
            ProcessPayment();
        }
        return;
    }
    if (!hit) {
        return;
    }
    // Only this customer's goods on this counter, each once: a product on a shelf in view of
    // the counter is not for sale here.
    Product* product = hit->collider->Object().GetComponentInParent<Product>();
    const std::vector<Product*>& onCounter = Object()->Products();
    if (product != nullptr && std::find(onCounter.begin(), onCounter.end(), product) != onCounter.end() &&
        !Object()->IsScanned(*product)) {
        ScanProduct(*product);
    }
}

// Green from the lower bound up to, but not including, the upper one. With the default multipliers
// and a worth of 10, a price of 12 is green while 8.50 and 13.50 are red. An item with no known
// worth has an empty range and is red at any price.
glm::vec4 CheckoutInteraction::LabelColor(const Product& product, float amount) const {
    // Judged against what the item is worth: a card its value, a bundle box the cards in it.
    const ProductSO* so = product.GetProductSO();
    float market = so != nullptr ? so->marketPrice : 0.0f;
    if (const auto* card = product.IsCard() ? product.Object().GetComponent<Card>() : nullptr) {
        market = card->CardValue();
    } else if (const auto* bundle =
                   product.IsBundleBox() ? product.Object().GetComponent<BundleBox>() : nullptr) {
        market = bundle->BundleBoxValue();
    }
    const bool fair = market * MinIndicatorMultiplier <= amount && amount < market * MaxIndicatorMultiplier;
    return fair ? MessageColors::Green : MessageColors::Red;
}

// Does not test for a second scan itself; HandleTouch does that before calling. The price label is
// announced before any change of state.
void CheckoutInteraction::ScanProduct(Product& product) {
    Checkout* checkout = Object();
    if (checkout == nullptr) {
        return;
    }
    // Remembered because a scan can move the counter to another state, and listeners are told only
    // when it did.
    const Checkout::State before = checkout->CurrentState();
    const float amount = checkout->ScanProduct(product);
    OnProductScannedEventArgs args;
    args.amount = amount;
    args.color = LabelColor(product, amount);
    const Camera* camera = Camera::Main(GetScene());
    const auto* input = GetScene().GetService<TouchInput>();
    if (camera != nullptr && input != nullptr) {
        // If the item has no point on the screen, args.position keeps its default of zero. Window
        // pixels grow downwards, so adding kLabelDrop puts the label below the item.
        if (auto point = camera->WorldToScreenPoint(product.GetTransform().Position(), input->ScreenSize())) {
            args.position = point->pixel + glm::vec2(0.0f, kLabelDrop);
        }
    }
    OnProductScanned.Raise(args);
    if (checkout->CurrentState() != before) {
        RefreshPaymentHint();
        OnStateChanged.Raise();
    }
}

void CheckoutInteraction::ProcessPayment() {
    if (Checkout* checkout = Object()) {
        checkout->ProcessPayment();
        RefreshPaymentHint();
        OnStateChanged.Raise();
    }
}

// This and the three drawer calls below raise no OnStateChanged. What they lay down is read back
// as GiveAmount when OK is pressed.
void CheckoutInteraction::GiveCashChange(Cash cash) {
    if (Checkout* checkout = Object()) {
        checkout->GiveCashChange(cash);
    }
}

void CheckoutInteraction::GiveCoinChange(Coin coin) {
    if (Checkout* checkout = Object()) {
        checkout->GiveCoinChange(coin);
    }
}

void CheckoutInteraction::UndoCashChange() {
    if (Checkout* checkout = Object()) {
        checkout->UndoCashChange();
    }
}

void CheckoutInteraction::ResetCashChange() {
    if (Checkout* checkout = Object()) {
        checkout->ResetCashChange();
    }
}

void CheckoutInteraction::Refuse(const char* message) {
    Toast(GetScene(), message, MessageColors::Red);
    Cue(GetScene(), AudioName::Error);
}

// Expects a held counter: the three callers have already returned unless one is there and in
// Payment. They also work out the amount beforehand, so CheckoutCustomer may move on to the next
// customer without affecting it. A negative amount takes money from the store.
void CheckoutInteraction::CompletePayment(float amount) {
    if (MoneyController* money = MoneyController::Instance()) {
        money->UpdateMoney(amount);
    }
    if (StoreLevelController* level = StoreLevelController::Instance()) {
        level->UpdateStoreExperience(kCheckoutExperience);
    }
    Object()->CheckoutCustomer();
    Toast(GetScene(), kCheckoutSuccess, MessageColors::Green);
    OnStateChanged.Raise();
}

void CheckoutInteraction::GiveCashChange() {
    Checkout* checkout = Object();
    if (checkout == nullptr || checkout->CurrentState() != Checkout::State::Payment) {
        return;
    }
    const float given = checkout->GiveAmount();
    const float received = checkout->ReceivedAmount();
    // Too little change is refused, too much is accepted at the store's expense.
    if (given < checkout->ChangeAmount()) {
        Refuse(kPaymentIncorrect);
        return;
    }
    // Only change beyond what was received comes out of the store's own money; an ordinary
    // sale adds money and goes through whatever the balance is.
    const MoneyController* money = MoneyController::Instance();
    // With 20 received and 25 given, the store must own 5; with 7.50 given this test is skipped.
    if (given > received && money != nullptr && !money->HasMoney(given - received)) {
        Refuse(kNotEnoughCash);
        return;
    }
    // The gain is what stays in the drawer: 20 received and 7.50 given adds 12.50, while 25 given
    // adds -5.
    CompletePayment(received - given);
}

// Both refusals also raise OnCardError, which the screen counts towards offering autopay. They
// leave the counter in Payment, so the player can correct the entry.
void CheckoutInteraction::GiveCardChange(const std::string& totalAmountText) {
    Checkout* checkout = Object();
    if (checkout == nullptr || checkout->CurrentState() != Checkout::State::Payment) {
        return;
    }
    float typed = 0.0f;
    if (!ParseInvariantFloat(totalAmountText, typed)) {
        Refuse(kInvalidAmount);
        OnCardError.Raise();
        return;
    }
    // An exact comparison without tolerance, made after round2 has been applied to the typed
    // value.
    if (round2(typed) != checkout->CustomerTotalAmount()) {
        Refuse(kPaymentIncorrect);
        OnCardError.Raise();
        return;
    }
    CompletePayment(checkout->ReceivedAmount());
}

// Completes the payment as a correct entry would, without looking at any typed text.
void CheckoutInteraction::AutopayCardChange() {
    Checkout* checkout = Object();
    if (checkout == nullptr || checkout->CurrentState() != Checkout::State::Payment) {
        return;
    }
    CompletePayment(checkout->ReceivedAmount());
}

bool CheckoutInteraction::TryLeave() {
    if (Object() == nullptr || CheckoutState() != Checkout::State::Waiting) {
        return false;
    }
    Leave();
    return true;
}

// Leaves whatever the state; TryLeave is the variant that insists on Waiting.
void CheckoutInteraction::Leave() {
    SetPaymentHint(false);
    if (Checkout* checkout = Object()) {
        checkout->Leave();
        checkout->SetWorkedByPlayer(false);
    }
    // Must follow the steps above, which still need the counter to clear the outline and the
    // worked flag.
    ClearObject();
    if (InteractionController* controller = InteractionController::Instance()) {
        controller->InteractionEnd(*this);
    } else {
        SetInteractionEnabled(false);
    }
}

} // namespace qm
