/*
 * Declares the component that ties a CheckoutInteraction to the buttons and texts used at a
 * counter. Raw pointers refer to the widgets and start out null, while the floating amount labels
 * are owned here through unique_ptr. The getters hand out references to these widgets, so they
 * depend on the pointers having been set first.
 */
#pragma once

#include "game/checkout/Money.hpp"
#include "game/checkout/MoneyAmountUI.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class Button;
class Canvas;
class CheckoutInteraction;
class FadeGroup;
class Image;
class Label;
class Widget;

// The screen of the checkout mode: the leave button between customers, the cash drawer's
// bill and coin buttons, the card terminal's keypad, the autopay button after repeated typing
// errors, and the floating price of each scanned item.
class CheckoutInteractionUI : public Component {
public:
    static constexpr int InputErrorCountToShowAutopayButton = 2;
    static constexpr float kPanelHiddenY = -1000.0f;
    static constexpr float kPanelSlideSeconds = 0.3f;
    // Each digit sits at the index equal to its value and the point sits at index 10. The array
    // also holds a terminating zero, so sizeof gives 12 for 11 keys.
    static constexpr char kKeys[] = "0123456789.";
    static constexpr const char* kPaymentHintText = "Tap the customer to take the payment";

    explicit CheckoutInteractionUI(Canvas& canvas);

    Button& LeaveButton() const { return *leaveButton_; }
    // The enum's number is the index, so Cash::Twenty reads slot 3. at() throws for a number
    // outside 0 to 4, but it does not catch a slot that is still null.
    Button& CashButton(Cash cash) const { return *cashButtons_.at(static_cast<std::size_t>(cash)); }
    Button& CoinButton(Coin coin) const { return *coinButtons_.at(static_cast<std::size_t>(coin)); }
    Button& CashUndoButton() const { return *cashUndoButton_; }
    Button& CashOKButton() const { return *cashOKButton_; }
    Button& CashResetButton() const { return *cashResetButton_; }
    Button& KeyButton(char key) const;
    // The drawer's buttons that count out this change, largest bill first, down to the cent.
    std::vector<Button*> ChangeButtons(float change) const;
    Button& CardUndoButton() const { return *cardUndoButton_; }
    Button& CardOKButton() const { return *cardOKbutton_; }
    Button& AutopayButton() const { return *autopayButton_; }
    // Has no body here because turning a FadeGroup into a Widget needs the full class, which is
    // only forward-declared above.
    Widget& CashPaymentUI() const;
    Widget& CardPaymentUI() const;
    Widget& Screen() const;
    const Label& CardTotalAmountText() const { return *cardTotalAmountText_; }
    // Shown while the customer holds out its payment.
    const Label& PaymentHint() const { return *paymentHint_; }
    const std::string& TotalAmount() const { return totalAmount_; }
    int InputErrorCount() const { return inputErrorCount_; }
    const std::vector<std::unique_ptr<MoneyAmountUI>>& AmountLabels() const { return amountLabels_; }

    void AppendTerminalText(char c);
    void UndoTerminalText();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildPaymentHint();
    void BuildCashPanel();
    void BuildCardPanel();
    void Bind(CheckoutInteraction& unit);
    void BindCash(CheckoutInteraction& unit);
    void BindCard(CheckoutInteraction& unit);
    void StateChanged(const CheckoutInteraction& unit);
    void CardError();
    void SlideIn(FadeGroup& panel);
    void RefreshTerminal();
    MoneyAmountUI& FreeAmountLabel();

    // Held by reference, so the canvas must outlive this component.
    Canvas& canvas_;
    FadeGroup* screen_ = nullptr;
    Button* leaveButton_ = nullptr;
    Label* paymentHint_ = nullptr;
    FadeGroup* cashPaymentUI_ = nullptr;
    FadeGroup* cardPaymentUI_ = nullptr;
    std::array<Button*, kCashKindCount> cashButtons_{};
    std::array<Button*, kCoinKindCount> coinButtons_{};
    Button* cashUndoButton_ = nullptr;
    Button* cashOKButton_ = nullptr;
    Button* cashResetButton_ = nullptr;
    Label* cardTotalAmountText_ = nullptr;
    std::vector<Button*> keyButtons_;
    Button* cardUndoButton_ = nullptr;
    Button* cardOKbutton_ = nullptr;
    Button* autopayButton_ = nullptr;
    Widget* labelHolder_ = nullptr;
    // Each label is a separate allocation, so its address stays the same when the vector grows.
    std::vector<std::unique_ptr<MoneyAmountUI>> amountLabels_;
    int inputErrorCount_ = 0;
    std::string totalAmount_;
    // As the last member it is destroyed first, while the labels and the text above still exist.
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
