/*
 * Builds and drives the on-screen controls for working a counter: a leave button, a cash drawer, a
 * card terminal, an autopay button, a payment hint and floating price labels. Awake creates them
 * all hidden, and Start then ties their clicks to the CheckoutInteraction unit and the unit's
 * events back to the screen. Clicks go to the unit, which works the counter and raises
 * OnStateChanged; StateChanged then decides what is visible. The typed card amount is kept here
 * and handed to the unit only on OK. OnDestroy takes everything down in an order that leaves no
 * callback or animation pointing at a destroyed widget.
 */
#include "game/checkout/CheckoutInteractionUI.hpp"

#include "game/checkout/CheckoutInteraction.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/player/MovementUI.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

#include <cmath>

namespace qm {

namespace {
// Indexed by the enum's value: BindCash casts the same index to Cash, so the order here must
// follow the enum. The coins below work the same way.
constexpr std::array<const char*, kCashKindCount> kCashLabels{"$1", "$5", "$10", "$20", "$50"};
// The two escaped bytes are the cent sign in UTF-8.
constexpr std::array<const char*, kCoinKindCount> kCoinLabels{"1\xC2\xA2", "5\xC2\xA2", "10\xC2\xA2",
                                                              "25\xC2\xA2", "50\xC2\xA2"};
// Width and height of one key; the panel sizes and row offsets are computed from it and kGap.
constexpr glm::vec2 kKey{120.0f, 80.0f};
constexpr float kGap = 16.0f;

// The delivery banner would sit over the counter's screen; it steps aside while the counter is
// worked and comes back afterwards if goods are still on their way.
void SuppressDeliveryBanner(bool suppressed) {
    if (DeliveryController* delivery = DeliveryController::Instance()) {
        delivery->SetBannerSuppressed(suppressed);
    }
}

// Places the button relative to the top centre of its parent, so a negative y moves it down. A
// button that belongs in a corner has its anchor, pivot and position set again by the caller.
Button& AddButton(Widget& parent, const std::string& name, const char* text, glm::vec2 at, glm::vec2 size) {
    auto& button = parent.AddChild<Button>(name);
    button.SetAnchor({0.5f, 1.0f});
    button.SetPivot({0.5f, 1.0f});
    button.SetAnchoredPosition(at);
    button.SetSize(size);
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text).SetFontSize(ScreenStyle::ButtonSize);
    return button;
}

// A payment panel: a fade group (so it can let pointers through while it slides in) over its
// backdrop, the backdrop first so the buttons added later lie on top of it.
FadeGroup& AddPanel(Widget& parent, const char* name, glm::vec2 size) {
    auto& panel = parent.AddChild<FadeGroup>(name);
    panel.SetAnchor({0.5f, 0.0f});
    panel.SetPivot({0.5f, 0.0f});
    panel.SetSize(size);
    auto& backdrop = panel.AddChild<Image>("Backdrop");
    backdrop.StretchToParent();
    backdrop.SetColor(ScreenStyle::Panel);
    backdrop.SetCornerRadius(ScreenStyle::CornerRadius);
    backdrop.SetBorder(2.0f, ScreenStyle::PanelBorder);
    // Stays hidden until SlideIn raises it from below; with the bottom anchor and pivot, y = 0 is
    // its resting place on the parent's lower edge.
    panel.SetActive(false);
    return panel;
}

// The x of column i of n keys centred in their row.
float Column(int i, int n, float width) {
    // Measures from the middle of the row. Five keys of 120 with a gap of 16 step by 136, so
    // columns 0, 2 and 4 lie at -272, 0 and 272.
    return (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * (width + kGap);
}
} // namespace

CheckoutInteractionUI::CheckoutInteractionUI(Canvas& canvas) : canvas_(canvas) {}

// Start subscribes to the buttons made here, so this has to run first. The screen stays inactive
// until an interaction starts.
void CheckoutInteractionUI::Awake() {
    auto& screen = canvas_.AddChild<FadeGroup>("CheckoutInteractionUI");
    // The screen itself takes no pointers, so a tap between its panels still reaches the counter;
    // it must still let pointers down to its buttons.
    screen.StretchToParent();
    screen_ = &screen;
    // Bottom left: the right side of the window carries the clock, the day's summary offer and
    // the first-run key card, any of which could lie over a way out placed there.
    leaveButton_ = &AddButton(screen, "Leave", "Leave", {0.0f, 0.0f}, {220.0f, 80.0f});
    leaveButton_->SetAnchor({0.0f, 0.0f});
    leaveButton_->SetPivot({0.0f, 0.0f});
    leaveButton_->SetAnchoredPosition({40.0f, 40.0f});
    BuildCashPanel();
    BuildCardPanel();
    autopayButton_ = &AddButton(screen, "Autopay", "Autopay", {0.0f, 0.0f}, {240.0f, 80.0f});
    autopayButton_->SetAnchor({1.0f, 0.0f});
    autopayButton_->SetPivot({1.0f, 0.0f});
    autopayButton_->SetAnchoredPosition({-40.0f, 40.0f});
    // Offered only after repeated card errors, see CardError.
    autopayButton_->SetActive(false);
    BuildPaymentHint();
    // Added last so that the price labels lie above the panels.
    labelHolder_ = &screen.AddChild<Widget>("AmountLabels");
    labelHolder_->StretchToParent();
    screen.SetActive(false);
}

void CheckoutInteractionUI::BuildPaymentHint() {
    // At the bottom, where the payment panels will come: the register screen, the customer and
    // the goods all lie higher up.
    auto& hint = screen_->AddChild<Label>("PaymentHint", kPaymentHintText);
    hint.SetAnchor({0.5f, 0.0f});
    hint.SetPivot({0.5f, 0.0f});
    hint.SetAnchoredPosition({0.0f, 60.0f});
    hint.SetSize({900.0f, 70.0f});
    hint.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    hint.SetFontSize(ScreenStyle::TitleSize);
    hint.SetBold(true);
    hint.SetActive(false);
    paymentHint_ = &hint;
}

// Five keys with six gaps make 5 * 120 + 6 * 16 = 696 wide, and three rows with four gaps 304
// high. The rows begin 16, 112 and 208 below the top edge, which leaves one gap under the last.
void CheckoutInteractionUI::BuildCashPanel() {
    FadeGroup& panel = AddPanel(*screen_, "CashPaymentUI", {5 * kKey.x + 6 * kGap, 3 * kKey.y + 4 * kGap});
    cashPaymentUI_ = &panel;
    for (int i = 0; i < kCashKindCount; ++i) {
        cashButtons_[static_cast<std::size_t>(i)] =
            &AddButton(panel, std::string("Cash") + kCashLabels[i], kCashLabels[i],
                       {Column(i, kCashKindCount, kKey.x), -kGap}, kKey);
    }
    for (int i = 0; i < kCoinKindCount; ++i) {
        coinButtons_[static_cast<std::size_t>(i)] =
            &AddButton(panel, std::string("Coin") + kCoinLabels[i], kCoinLabels[i],
                       {Column(i, kCoinKindCount, kKey.x), -2 * kGap - kKey.y}, kKey);
    }
    const float row = -3 * kGap - 2 * kKey.y;
    const glm::vec2 wide{200.0f, kKey.y};
    cashUndoButton_ = &AddButton(panel, "CashUndo", "Undo", {Column(0, 3, wide.x), row}, wide);
    cashOKButton_ = &AddButton(panel, "CashOK", "OK", {Column(1, 3, wide.x), row}, wide);
    cashResetButton_ = &AddButton(panel, "CashReset", "Reset", {Column(2, 3, wide.x), row}, wide);
}

// Six rows, the display, four of keys and OK, with seven gaps: 6 * 80 + 7 * 16 = 592 high and 424
// wide.
void CheckoutInteractionUI::BuildCardPanel() {
    FadeGroup& panel = AddPanel(*screen_, "CardPaymentUI", {3 * kKey.x + 4 * kGap, 6 * kKey.y + 7 * kGap});
    cardPaymentUI_ = &panel;
    auto& display = panel.AddChild<Label>("CardTotalAmount", "$");
    display.SetAnchor({0.5f, 1.0f});
    display.SetPivot({0.5f, 1.0f});
    display.SetAnchoredPosition({0.0f, -kGap});
    display.SetSize({3 * kKey.x + 2 * kGap, kKey.y});
    display.SetFontSize(ScreenStyle::MoneySize);
    cardTotalAmountText_ = &display;
    // 1 to 9 on three rows, then undo, 0 and the dot, then OK.
    for (int i = 0; i < 11; ++i) {
        // Turns an index into kKeys into a cell of the three-column grid. Index 5 goes to cell 4,
        // the middle of the second row; index 0 goes to cell 10 and index 10 to cell 11, either
        // side of nothing but the undo key's cell 9, which is left free.
        const int cell = i == 0 ? 10 : (i == 10 ? 11 : i - 1);
        const float x = Column(cell % 3, 3, kKey.x);
        // Row 0 is one step below the display: its keys start at -112, those of row 3 at -400.
        const float y = -kGap - static_cast<float>(cell / 3 + 1) * (kKey.y + kGap);
        const char label[2] = {kKeys[i], '\0'};
        // Stored in the order of kKeys, which both KeyButton and BindCard rely on to match a
        // button to its character.
        keyButtons_.push_back(&AddButton(panel, std::string("Key") + label, label, {x, y}, kKey));
    }
    cardUndoButton_ =
        &AddButton(panel, "CardUndo", "<", {Column(0, 3, kKey.x), -kGap - 4 * (kKey.y + kGap)}, kKey);
    cardOKbutton_ = &AddButton(panel, "CardOK", "OK", {0.0f, -kGap - 5 * (kKey.y + kGap)},
                               {3 * kKey.x + 2 * kGap, kKey.y});
}

// The search leaves out the string's terminator. A character that is not on the terminal yields an
// index one past the end, so at() throws std::out_of_range instead of returning a wrong button.
Button& CheckoutInteractionUI::KeyButton(char key) const {
    const char* at = std::char_traits<char>::find(kKeys, sizeof(kKeys) - 1, key);
    return *keyButtons_.at(at == nullptr ? keyButtons_.size() : static_cast<std::size_t>(at - kKeys));
}

// Lists the presses that make up an amount, largest piece first. 7.41 becomes 741 cents and gives
// 5, 1, 1, then 25, 10, 5 and 1 cents. Zero or a negative amount gives an empty list.
std::vector<Button*> CheckoutInteractionUI::ChangeButtons(float change) const {
    struct Piece {
        int cents;
        Button* button;
    };
    // Must stay in descending order, as each piece is used as often as it fits before the next is
    // tried. The one-cent piece at the end takes up any remainder.
    const Piece pieces[] = {
        {5000, &CashButton(Cash::Fifty)},    {2000, &CashButton(Cash::Twenty)},
        {1000, &CashButton(Cash::Ten)},      {500, &CashButton(Cash::Five)},
        {100, &CashButton(Cash::One)},       {50, &CoinButton(Coin::Fifty)},
        {25, &CoinButton(Coin::TwentyFive)}, {10, &CoinButton(Coin::Ten)},
        {5, &CoinButton(Coin::Five)},        {1, &CoinButton(Coin::One)},
    };
    std::vector<Button*> presses;
    // Rounded, not truncated: 0.29 held as a float is slightly less than 0.29 and would otherwise
    // become 28 cents. Whole cents also keep the subtraction below exact.
    int cents = static_cast<int>(std::lround(static_cast<double>(change) * 100.0));
    for (const Piece& piece : pieces) {
        for (; cents >= piece.cents; cents -= piece.cents) {
            presses.push_back(piece.button);
        }
    }
    return presses;
}

// This and the two accessors below dereference pointers set in Awake, so they may be called only
// once the screen is built and before it is destroyed.
Widget& CheckoutInteractionUI::CashPaymentUI() const {
    return *cashPaymentUI_;
}

Widget& CheckoutInteractionUI::CardPaymentUI() const {
    return *cardPaymentUI_;
}

Widget& CheckoutInteractionUI::Screen() const {
    return *screen_;
}

// The unit is looked up only once. If there is none at this point, the buttons stay unconnected.
void CheckoutInteractionUI::Start() {
    if (CheckoutInteraction* unit = CheckoutInteraction::Instance()) {
        Bind(*unit);
        BindCash(*unit);
        BindCard(*unit);
    }
}

// The callbacks hold plain pointers to the unit and to this object, so both must outlive the
// subscriptions, which are kept until OnDestroy.
void CheckoutInteractionUI::Bind(CheckoutInteraction& unit) {
    CheckoutInteraction* u = &unit;
    subscriptions_.push_back(unit.OnInteractionStarted.Subscribe([this](Interaction&) {
        if (MovementUI* movement = MovementUI::Instance()) {
            movement->Hide();
        }
        SuppressDeliveryBanner(true);
        screen_->SetActive(true);
    }));
    subscriptions_.push_back(unit.OnInteractionEnd.Subscribe([this](Interaction&) {
        if (MovementUI* movement = MovementUI::Instance()) {
            movement->Show();
        }
        // Hidden one by one besides the screen, so the next interaction does not open with them
        // showing before StateChanged has judged the new counter.
        leaveButton_->SetActive(false);
        paymentHint_->SetActive(false);
        screen_->SetActive(false);
        SuppressDeliveryBanner(false);
    }));
    subscriptions_.push_back(unit.OnStateChanged.Subscribe([this, u] { StateChanged(*u); }));
    subscriptions_.push_back(unit.OnCardError.Subscribe([this] { CardError(); }));
    subscriptions_.push_back(
        unit.OnProductScanned.Subscribe([this](const CheckoutInteraction::OnProductScannedEventArgs& args) {
            // The event carries window pixels, while the label is placed in canvas coordinates.
            FreeAmountLabel().SetAmount(GetScene().GetScheduler(), args.amount,
                                        canvas_.ScreenToCanvas(args.position), args.color);
        }));
    subscriptions_.push_back(leaveButton_->OnClick.Subscribe([u] { u->Leave(); }));
}

void CheckoutInteractionUI::BindCash(CheckoutInteraction& unit) {
    CheckoutInteraction* u = &unit;
    for (int i = 0; i < kCashKindCount; ++i) {
        // Copied into the callback, so each button keeps its own denomination after the loop has
        // moved on.
        const Cash cash = static_cast<Cash>(i);
        subscriptions_.push_back(cashButtons_[static_cast<std::size_t>(i)]->OnClick.Subscribe(
            [u, cash] { u->GiveCashChange(cash); }));
    }
    for (int i = 0; i < kCoinKindCount; ++i) {
        const Coin coin = static_cast<Coin>(i);
        subscriptions_.push_back(coinButtons_[static_cast<std::size_t>(i)]->OnClick.Subscribe(
            [u, coin] { u->GiveCoinChange(coin); }));
    }
    subscriptions_.push_back(cashUndoButton_->OnClick.Subscribe([u] { u->UndoCashChange(); }));
    // The overload without an argument: it hands over the change laid down, where the ones above
    // lay down a single piece.
    subscriptions_.push_back(cashOKButton_->OnClick.Subscribe([u] { u->GiveCashChange(); }));
    subscriptions_.push_back(cashResetButton_->OnClick.Subscribe([u] { u->ResetCashChange(); }));
}

void CheckoutInteractionUI::BindCard(CheckoutInteraction& unit) {
    CheckoutInteraction* u = &unit;
    for (std::size_t i = 0; i < keyButtons_.size(); ++i) {
        const char c = kKeys[i];
        subscriptions_.push_back(keyButtons_[i]->OnClick.Subscribe([this, c] { AppendTerminalText(c); }));
    }
    subscriptions_.push_back(cardUndoButton_->OnClick.Subscribe([this] { UndoTerminalText(); }));
    subscriptions_.push_back(cardOKbutton_->OnClick.Subscribe([this, u] {
        // The text is passed by reference, and a successful payment that returns the counter to
        // Waiting clears it through StateChanged during this very call. GiveCardChange must
        // therefore be done reading it before it completes the payment.
        u->GiveCardChange(totalAmount_);
        Cue(GetScene(), AudioName::ButtonClick);
    }));
    subscriptions_.push_back(autopayButton_->OnClick.Subscribe([this, u] {
        u->AutopayCardChange();
        Cue(GetScene(), AudioName::ButtonClick);
    }));
}

// Takes the character as typed; whether the whole text is a number is decided when OK is pressed.
void CheckoutInteractionUI::AppendTerminalText(char c) {
    totalAmount_.push_back(c);
    RefreshTerminal();
    Cue(GetScene(), AudioName::ButtonClick);
}

void CheckoutInteractionUI::UndoTerminalText() {
    // pop_back on an empty string is undefined, so nothing is removed then, though the click still
    // sounds.
    if (!totalAmount_.empty()) {
        totalAmount_.pop_back();
        RefreshTerminal();
    }
    Cue(GetScene(), AudioName::ButtonClick);
}

// The dollar sign is added for display only and kept out of totalAmount_, which is the text that
// gets parsed.
void CheckoutInteractionUI::RefreshTerminal() {
    cardTotalAmountText_->SetText(FormatText("${0}", {std::string_view(totalAmount_)}));
}

// The payment panel, typed text and autopay button are put away only on Waiting, so a refused
// entry stays on screen to be corrected. Any payment type other than Cash brings up the card
// terminal.
void CheckoutInteractionUI::StateChanged(const CheckoutInteraction& unit) {
    paymentHint_->SetActive(unit.PaymentWaiting());
    switch (unit.CheckoutState()) {
    case Checkout::State::Waiting:
        leaveButton_->SetActive(true);
        totalAmount_.clear();
        RefreshTerminal();
        cashPaymentUI_->SetActive(false);
        cardPaymentUI_->SetActive(false);
        autopayButton_->SetActive(false);
        break;
    case Checkout::State::Scanning:
    case Checkout::State::Prompt:
        leaveButton_->SetActive(false);
        break;
    case Checkout::State::Payment:
        SlideIn(unit.GetPaymentType() == PaymentType::Cash ? *cashPaymentUI_ : *cardPaymentUI_);
        break;
    }
}

// Runs for unreadable and wrong amounts alike. Reaching the limit shows autopay and starts the
// count again: if the limit were 3, the third error would show it and the fourth would count as
// the first.
void CheckoutInteractionUI::CardError() {
    if (++inputErrorCount_ >= InputErrorCountToShowAutopayButton) {
        inputErrorCount_ = 0;
        autopayButton_->SetActive(true);
    }
}

void CheckoutInteractionUI::SlideIn(FadeGroup& panel) {
    FadeGroup* p = &panel;
    // Kept and reused on every step, so the slide changes only the height.
    const float x = p->AnchoredPosition().x;
    p->SetAnchoredPosition({x, kPanelHiddenY});
    p->SetActive(true);
    // A press on a moving button would be lifted off somewhere else and lost, so the panel
    // takes pointers only once it stands still.
    p->SetBlocksRaycasts(false);
    Scheduler& scheduler = GetScene().GetScheduler();
    // Ends a slide still running on this panel, so that two animations do not set its position
    // against each other.
    scheduler.CancelTarget(p);
    scheduler
        .Value(kPanelHiddenY, 0.0f, kPanelSlideSeconds,
               [p, x](float y) {
                   p->SetAnchoredPosition({x, y});
               })
        .SetEase(Ease::OutSine)
        .SetTarget(p)
        .OnComplete([p] { p->SetBlocksRaycasts(true); });
}

// Reuses the first idle label and makes a new one only when all are busy, so the pool grows to the
// largest number shown at once. Labels are held by unique_ptr, which keeps a returned reference
// valid when the vector grows.
MoneyAmountUI& CheckoutInteractionUI::FreeAmountLabel() {
    for (const auto& label : amountLabels_) {
        if (!label->InUse()) {
            return *label;
        }
    }
    auto& group = labelHolder_->AddChild<FadeGroup>("MoneyAmountUI");
    group.SetAnchor({0.0f, 0.0f});
    group.SetPivot({0.5f, 0.5f});
    group.SetSize({240.0f, 60.0f});
    // Lets a tap on a label pass through to the goods beneath it.
    group.SetBlocksRaycasts(false);
    auto& text = group.AddChild<Label>("Amount");
    text.StretchToParent();
    text.SetFontSize(ScreenStyle::MoneySize);
    text.SetBold(true);
    amountLabels_.push_back(std::make_unique<MoneyAmountUI>(group, text));
    return *amountLabels_.back();
}

// The order matters: the subscriptions go first so that no event reaches widgets being torn down,
// then the animations that hold pointers to the panels and labels, then the label objects, and
// last the widgets they refer to. If Awake never ran, screen_ is null and only the subscriptions
// are cleared.
void CheckoutInteractionUI::OnDestroy() {
    subscriptions_.clear();
    if (screen_ != nullptr) {
        Scheduler& scheduler = GetScene().GetScheduler();
        scheduler.CancelTarget(cashPaymentUI_);
        scheduler.CancelTarget(cardPaymentUI_);
        for (const auto& label : amountLabels_) {
            scheduler.CancelTarget(&label->Group());
        }
        amountLabels_.clear();
        canvas_.DestroyChild(*screen_);
        screen_ = nullptr;
    }
}

} // namespace qm
