/*
 * Draws the price panel and its keypad and passes their input to PriceController, which holds the
 * state. Awake builds both widget trees hidden, and Start then subscribes to the controller and
 * the buttons. A click or slider move calls the controller, whose OnScreenChanged event leads back
 * to Refresh, which copies the whole state into the widgets. OnDestroy undoes this in reverse:
 * subscriptions first, then the running slide, then the widgets.
 */
#include "game/store/PriceUI.hpp"

#include "game/feedback/ScreenStyle.hpp"
#include "game/store/PriceController.hpp"
#include "platform/Easing.hpp"
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"

namespace qm {

namespace {
// The order matters: a character's index here is also its button's index in keyButtons_, which
// BuildKeypad fills and KeyButton and BindKeypad rely on.
constexpr char kKeys[] = "0123456789.";
constexpr float kRow = 64.0f;
} // namespace

PriceUI::PriceUI(Canvas& canvas) : canvas_(canvas) {}

// Building happens here rather than in Start because Bind and Refresh use the widget pointers
// without checking them.
void PriceUI::Awake() {
    BuildPanel();
    BuildKeypad();
    panel_->SetActive(false);
    keypad_->SetActive(false);
}

// The anchor and pivot sit at the parent's top centre, so y is the offset of the label's top edge
// and grows more negative further down.
Label& PriceUI::AddText(Widget& parent, const char* name, float y) {
    auto& label = parent.AddChild<Label>(name);
    label.SetAnchor({0.5f, 1.0f});
    label.SetPivot({0.5f, 1.0f});
    label.SetAnchoredPosition({0.0f, y});
    label.SetSize({520.0f, 56.0f});
    label.SetFontSize(ScreenStyle::BodySize);
    return label;
}

// Placed from the top centre like AddText, with x measured from the middle. The size is a default
// that callers override for wider or narrower buttons.
Button& PriceUI::AddButton(Widget& parent, const char* name, const char* text, float x, float y) {
    auto& button = parent.AddChild<Button>(name);
    button.SetAnchor({0.5f, 1.0f});
    button.SetPivot({0.5f, 1.0f});
    button.SetAnchoredPosition({x, y});
    button.SetSize({120.0f, 56.0f});
    button.SetColor(ScreenStyle::Button);
    button.SetCornerRadius(ScreenStyle::CornerRadius);
    button.SetText(text).SetFontSize(ScreenStyle::ButtonSize);
    return button;
}

// Rows hang below the picture at -190 and step down by kRow, so the price on row 6 sits at -190 -
// 384 = -574. The indicator and its button share that row, one on each side of the price.
void PriceUI::BuildPanel() {
    auto& panel = canvas_.AddChild<Image>("PricePanel");
    panel.SetAnchor({1.0f, 0.5f});
    panel.SetPivot({1.0f, 0.5f});
    panel.SetAnchoredPosition({-40.0f, 0.0f});
    panel.SetSize({560.0f, 900.0f});
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel_ = &panel;

    productImage_ = &panel.AddChild<Image>("Picture");
    productImage_->SetAnchor({0.5f, 1.0f});
    productImage_->SetPivot({0.5f, 1.0f});
    productImage_->SetAnchoredPosition({0.0f, -20.0f});
    productImage_->SetSize({160.0f, 160.0f});
    countText_ = &AddText(panel, "Count", -190.0f);
    typeText_ = &AddText(panel, "Type", -190.0f - kRow);
    nameText_ = &AddText(panel, "Name", -190.0f - 2 * kRow);
    basePriceText_ = &AddText(panel, "BasePrice", -190.0f - 3 * kRow);
    marketPriceText_ = &AddText(panel, "MarketPrice", -190.0f - 4 * kRow);
    profitText_ = &AddText(panel, "Profit", -190.0f - 5 * kRow);
    priceText_ = &AddText(panel, "Price", -190.0f - 6 * kRow);
    priceText_->SetFontSize(ScreenStyle::MoneySize);

    indicator_ = &panel.AddChild<Image>("Indicator");
    indicator_->SetAnchor({0.5f, 1.0f});
    indicator_->SetPivot({0.5f, 1.0f});
    indicator_->SetAnchoredPosition({200.0f, -190.0f - 6 * kRow});
    indicator_->SetSize({48.0f, 48.0f});
    indicator_->SetCornerRadius(24.0f);
    indicatorButton_ = &AddButton(panel, "IndicatorButton", "123", -200.0f, -190.0f - 6 * kRow);
    indicatorButton_->SetSize({80.0f, 56.0f});

    slider_ = &panel.AddChild<Slider>("PriceSlider");
    slider_->SetAnchor({0.5f, 1.0f});
    slider_->SetPivot({0.5f, 1.0f});
    slider_->SetAnchoredPosition({0.0f, -190.0f - 7 * kRow - 10.0f});
    slider_->SetSize({300.0f, 40.0f});
    decreaseButton_ = &AddButton(panel, "Decrease", "-", -220.0f, -190.0f - 7 * kRow);
    decreaseButton_->SetSize({70.0f, 56.0f});
    increaseButton_ = &AddButton(panel, "Increase", "+", 220.0f, -190.0f - 7 * kRow);
    increaseButton_->SetSize({70.0f, 56.0f});
    confirmButton_ = &AddButton(panel, "Confirm", "Confirm", 0.0f, -190.0f - 8 * kRow - 20.0f);
    confirmButton_->SetSize({300.0f, 64.0f});
}

void PriceUI::BuildKeypad() {
    auto& keypad = canvas_.AddChild<Image>("Keypad");
    keypad.SetAnchor({0.0f, 0.5f});
    keypad.SetPivot({0.0f, 0.5f});
    keypad.SetAnchoredPosition({40.0f, 0.0f});
    keypad.SetSize({440.0f, 560.0f});
    keypad.SetColor(ScreenStyle::Panel);
    keypad.SetCornerRadius(ScreenStyle::CornerRadius);
    keypad_ = &keypad;
    amountText_ = &AddText(keypad, "Amount", -20.0f);
    amountText_->SetSize({400.0f, 56.0f});
    // The bound is the number of characters in kKeys; adding a key means changing both, along with
    // the cell mapping below.
    for (int i = 0; i < 11; ++i) {
        // Digits 1 to 9 on three rows, then 0 and the dot beside undo.
        const int cell = i == 0 ? 10 : (i == 10 ? 9 : i - 1);
        // Cells count left to right, three to a row. Key 7 has cell 6, giving the left column of
        // the third row; 0 has cell 10, giving the middle of the fourth; the dot has cell 9, to
        // its left. That leaves cell 11 for undo.
        const float x = static_cast<float>(cell % 3 - 1) * 130.0f;
        const float y = -100.0f - static_cast<float>(cell / 3) * kRow * 1.2f;
        // AddButton takes a C string, so the single character needs its own terminator.
        const char label[2] = {kKeys[i], '\0'};
        keyButtons_.push_back(&AddButton(keypad, "Key", label, x, y));
    }
    undoButton_ = &AddButton(keypad, "Undo", "<", 130.0f, -100.0f - 3 * kRow * 1.2f);
    okButton_ = &AddButton(keypad, "Ok", "OK", 0.0f, -100.0f - 4 * kRow * 1.2f);
    okButton_->SetSize({380.0f, 56.0f});
}

// The search length leaves out the string's terminator. A character not on the keypad yields index
// 12, past the 11 buttons, so at() throws instead of returning a wrong key.
Button& PriceUI::KeyButton(char c) const {
    const char* at = std::char_traits<char>::find(kKeys, sizeof(kKeys) - 1, c);
    return *keyButtons_.at(static_cast<std::size_t>(at == nullptr ? sizeof(kKeys) : at - kKeys));
}

// Without a price controller in the scene nothing is bound and both panels stay hidden, as Awake
// left them.
void PriceUI::Start() {
    if (PriceController* prices = PriceController::Instance()) {
        Bind(*prices);
        BindKeypad(*prices);
        Refresh();
    }
}

// The handlers capture this object and the controller by raw pointer, so the subscriptions must be
// dropped before either goes away.
void PriceUI::Bind(PriceController& prices) {
    PriceController* p = &prices;
    subscriptions_.push_back(prices.OnScreenChanged.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(prices.OnTerminalShown.Subscribe([this] { SlideKeypadIn(); }));
    subscriptions_.push_back(slider_->OnValueChanged.Subscribe([this, p](float v) {
        // Lets through only moves made by the player; changes caused by Refresh arrive while the
        // flag is set.
        if (!refreshing_) {
            p->SetSliderValue(v);
        }
    }));
    subscriptions_.push_back(decreaseButton_->OnClick.Subscribe([p] { p->DecreasePrice(); }));
    subscriptions_.push_back(increaseButton_->OnClick.Subscribe([p] { p->IncreasePrice(); }));
    subscriptions_.push_back(confirmButton_->OnClick.Subscribe([p] { p->ConfirmPrice(); }));
    subscriptions_.push_back(indicatorButton_->OnClick.Subscribe([p] { p->ShowTerminal(); }));
}

void PriceUI::BindKeypad(PriceController& prices) {
    PriceController* p = &prices;
    for (std::size_t i = 0; i < keyButtons_.size(); ++i) {
        // Copied into the handler by value, so each button keeps its own character after the loop
        // has moved on.
        const char c = kKeys[i];
        subscriptions_.push_back(keyButtons_[i]->OnClick.Subscribe([p, c] { p->AppendTerminalText(c); }));
    }
    subscriptions_.push_back(undoButton_->OnClick.Subscribe([p] { p->UndoTerminalText(); }));
    // TotalAmount is read at the moment of the click, so it reflects everything typed up to then.
    subscriptions_.push_back(okButton_->OnClick.Subscribe([p] { p->SetTerminalPrice(p->TotalAmount()); }));
}

// Rewrites every widget from the controller rather than tracking what changed, so calling it again
// is harmless. It needs a live controller, which Start checks for before the first call.
void PriceUI::Refresh() {
    const PriceController& prices = *PriceController::Instance();
    panel_->SetActive(prices.ScreenShown());
    // The terminal flag alone is not enough: closing the screen hides the keypad even if the
    // terminal is still marked as shown.
    keypad_->SetActive(prices.ScreenShown() && prices.TerminalShown());
    productImage_->SetSprite(prices.Picture());
    countText_->SetText(prices.CountText());
    typeText_->SetText(prices.TypeText());
    nameText_->SetText(prices.NameText());
    basePriceText_->SetText(prices.BasePriceText());
    marketPriceText_->SetText(prices.MarketPriceText());
    profitText_->SetText(prices.ProfitText());
    profitText_->SetColor(prices.ProfitColor());
    priceText_->SetText(prices.PriceText());
    indicator_->SetColor(prices.IndicatorColor());
    amountText_->SetText(prices.AmountText());
    // A new range clamps the handle's old value and notifies it; the controller already holds the
    // value to show, so the echo must not reach it.
    refreshing_ = true;
    // The range goes in before the value; the other way round, the new value would meet the old
    // limits.
    slider_->SetRange(prices.SliderMin(), prices.SliderMax());
    slider_->SetValueWithoutNotify(prices.SliderValue());
    refreshing_ = false;
}

// Starts from the hidden height each time, so showing the terminal again replays the slide from
// the beginning. Only y is animated; x keeps the value set by BuildKeypad.
void PriceUI::SlideKeypadIn() {
    Widget* keypad = keypad_;
    const float x = keypad->AnchoredPosition().x;
    keypad->SetAnchoredPosition({x, kKeypadHiddenY});
    Scheduler& scheduler = GetScene().GetScheduler();
    // A slide still running would write the same position as the new one, so it is stopped first.
    scheduler.CancelTarget(keypad);
    scheduler
        .Value(kKeypadHiddenY, 0.0f, kKeypadSlideSeconds,
               [keypad, x](float y) {
                   // Writes through a raw pointer on each step, which is why the tween carries the
                   // keypad as its target and OnDestroy cancels by that target.
                   keypad->SetAnchoredPosition({x, y});
               })
        .SetEase(Ease::OutSine)
        .SetTarget(keypad);
}

// Subscriptions go first so that no event can call Refresh or SlideKeypadIn on widgets about to be
// destroyed.
void PriceUI::OnDestroy() {
    subscriptions_.clear();
    // Stands for both trees, since Awake builds them together: null means they were not built or
    // are already gone, so a second call does nothing.
    if (panel_ != nullptr) {
        // Must come before the keypad is destroyed, or a pending slide step would write to a dead
        // widget.
        GetScene().GetScheduler().CancelTarget(keypad_);
        canvas_.DestroyChild(*panel_);
        canvas_.DestroyChild(*keypad_);
        panel_ = nullptr;
    }
}

} // namespace qm
