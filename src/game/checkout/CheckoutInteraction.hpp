#pragma once

#include "game/checkout/Checkout.hpp"
#include "game/player/Interaction.hpp"
#include "game/core/Layers.hpp"
#include "platform/Event.hpp"
#include "platform/Ray.hpp"
#include "platform/SceneInstance.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace qm {

class Camera;

// The player working a counter: taps on the items scan them, a tap on the customer once all is
// scanned takes the payment, and the screen's drawer and terminal buttons finish it.
class CheckoutInteraction : public InteractionOf<Checkout>, public SceneInstance<CheckoutInteraction> {
public:
    static constexpr const char* kPaymentIncorrect = "Payment incorrect";
    static constexpr const char* kNotEnoughCash = "Not enough cash!";
    static constexpr const char* kInvalidAmount = "Invalid amount";
    static constexpr const char* kCheckoutSuccess = "Checkout success!";
    static constexpr int kCheckoutExperience = 100;
    static constexpr float kLabelDrop = 100.0f; // pixels below the item
    // The outline of the note or card a customer holds out while it waits to be taken.
    static constexpr glm::vec4 kPaymentHintColor{0.35f, 1.0f, 0.45f, 1.0f};

    struct OnProductScannedEventArgs {
        float amount = 0.0f;
        glm::vec2 position{0.0f}; // window pixels, top-left origin
        glm::vec4 color{1.0f};
    };

    struct Settings {
        float raycastDistance = 4.0f;
        std::uint32_t interactableLayer = Layers::InteractableMask;
    };

    CheckoutInteraction() = default;
    explicit CheckoutInteraction(const Settings& settings) : settings_(settings) {}

    InteractionType HandledType() const override { return InteractionType::Checkout; }

    Checkout* GetCheckout() const { return Object(); }
    Checkout::State CheckoutState() const;
    // All is scanned and the customer holds out its payment for the player to take.
    bool PaymentWaiting() const;
    PaymentType GetPaymentType() const;

    // Scans one item and reports its price where it lies on the screen.
    void ScanProduct(Product& product);
    void ProcessPayment();

    void GiveCashChange(Cash cash);
    void GiveCoinChange(Coin coin);
    void UndoCashChange();
    void ResetCashChange();
    // The drawer's OK: the change laid down is handed over.
    void GiveCashChange();
    // The terminal's OK with the typed amount.
    void GiveCardChange(const std::string& totalAmountText);
    void AutopayCardChange();
    void Leave();
    // Only between customers, when the screen offers its leave button.
    bool TryLeave() override;

    float MinIndicatorMultiplier = 0.9f;
    float MaxIndicatorMultiplier = 1.3f;

    Event<> OnStateChanged;
    Event<> OnCardError;
    Event<const OnProductScannedEventArgs&> OnProductScanned;

protected:
    void Received(Checkout& checkout) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void HandleTouch(const glm::vec2& pixel);
    bool TapsCustomer(const Ray& ray) const;
    // Outlines the held note or card exactly while it waits to be taken.
    void RefreshPaymentHint();
    void SetPaymentHint(bool on);
    glm::vec4 LabelColor(const Product& product, float amount) const;
    // Money, experience and the customer's farewell; amount is what the store gains.
    void CompletePayment(float amount);
    void Refuse(const char* message);

    Settings settings_;
};

} // namespace qm
