/*
 * Lays out the pricing screen as two pieces on one canvas, a product panel at the bottom right and
 * a number keypad at the bottom left, and ties them to the SlotPricer. Awake builds and hides
 * both, so the widgets exist when Start subscribes to them. From then on clicks and slider moves
 * go into the pricer, and the pricer's change event comes back through Refresh, which rewrites the
 * widgets from the pricer's state. A separate event starts the keypad's slide. OnDestroy drops the
 * subscriptions before it removes the widgets.
 */
#include "game/shelves/PriceUI.hpp"

#include "game/core/ScreenStyle.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/ProductSO.hpp"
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
// A character's index here is also its button's index in keyButtons_; BuildKeypad, KeyButton and
// BindKeypad all rely on that. Another key needs a higher loop bound and a free cell in
// BuildKeypad.
constexpr char kKeys[] = "0123456789.";
constexpr float kPriceRow = 64.0f;
constexpr float kTextRow = 52.0f;
constexpr float kPanelWidth = 560.0f;
constexpr float kInnerWidth = 480.0f;
// Rows from the panel's top edge down.
constexpr float kPictureTop = -20.0f;
constexpr float kPictureSide = 130.0f;
constexpr float kFirstTextTop = -160.0f;
// Six text rows of 52 put the price at -160 - 312 - 8 = -480. A seventh row in BuildPanel needs
// the 6 raised, or it would overlap the price.
constexpr float kPriceTop = kFirstTextTop - 6 * kTextRow - 8.0f;
constexpr float kSliderTop = kPriceTop - kPriceRow - 8.0f;
constexpr float kConfirmTop = kSliderTop - kPriceRow - 12.0f;
// The slider row starts at -552 and the confirm button at -628, so the height is 628 + 64 + 24 =
// 716 and follows any change to the rows above.
constexpr float kPanelHeight = -kConfirmTop + kPriceRow + 24.0f;
// Both screens stand on the bottom edge, clear of the clock and the speed button at the top
// right and of the money and level badges at the top left.
constexpr float kEdge = 40.0f;
constexpr glm::vec2 kKeypadSize{440.0f, 490.0f};
const glm::vec4 kLightPictureText{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kDarkPictureText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr float kBrightColour = 0.6f;
const glm::vec4 kPictureBorder{1.0f, 1.0f, 1.0f, 0.8f};
} // namespace

PriceUI::PriceUI(Canvas& canvas) : canvas_(canvas) {}

void PriceUI::Awake() {
    BuildPanel();
    BuildKeypad();
    panel_->SetActive(false);
    keypad_->SetActive(false);
}

// y is the label's top edge measured from the parent's top, so it is negative inside the parent.
// Callers override size, font or alignment on the returned label.
Label& PriceUI::AddText(Widget& parent, const char* name, float y) {
    auto& label = parent.AddChild<Label>(name);
    label.SetAnchor({0.5f, 1.0f});
    label.SetPivot({0.5f, 1.0f});
    label.SetAnchoredPosition({0.0f, y});
    label.SetSize({kInnerWidth, kTextRow});
    label.SetFontSize(ScreenStyle::BodySize);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    return label;
}

// Both labels take the full inner width at the same y and differ in alignment, so caption and
// figure together must fit in 480. The caption also serves as the title widget's name.
Label& PriceUI::AddFigure(Widget& parent, const char* name, const char* caption, float y) {
    // The caption at the left of the row and the figure at its right, so a number never stands
    // without saying what it is.
    Label& title = AddText(parent, caption, y);
    title.SetText(caption);
    title.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    title.SetColor(kCaptionColor);
    Label& figure = AddText(parent, name, y);
    figure.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    return figure;
}

// x counts from the parent's centre line and y from its top edge. With the pivot at the top
// centre, a caller that resizes the button widens it evenly around x and keeps its top in place.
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

void PriceUI::BuildPanel() {
    auto& panel = canvas_.AddChild<Image>("PricePanel");
    // Anchor and pivot share the bottom right corner, so a taller panel grows upwards and the
    // offset stays a plain margin of 40.
    panel.SetAnchor({1.0f, 0.0f});
    panel.SetPivot({1.0f, 0.0f});
    panel.SetAnchoredPosition({-kEdge, kEdge});
    panel.SetSize({kPanelWidth, kPanelHeight});
    panel.SetColor(ScreenStyle::Panel);
    panel.SetCornerRadius(ScreenStyle::CornerRadius);
    panel.SetBorder(2.0f, ScreenStyle::PanelBorder);
    panel_ = &panel;
    BuildPicture(panel);
    countText_ = &AddText(panel, "Count", kFirstTextTop);
    typeText_ = &AddText(panel, "Type", kFirstTextTop - kTextRow);
    nameText_ = &AddText(panel, "Name", kFirstTextTop - 2 * kTextRow);
    nameText_->SetBold(true);
    basePriceText_ = &AddFigure(panel, "BasePrice", kCostCaption, kFirstTextTop - 3 * kTextRow);
    marketPriceText_ = &AddFigure(panel, "MarketPrice", kMarketCaption, kFirstTextTop - 4 * kTextRow);
    profitText_ = &AddText(panel, "Profit", kFirstTextTop - 5 * kTextRow);
    BuildPriceRow(panel);
}

void PriceUI::BuildPicture(Widget& panel) {
    productImage_ = &panel.AddChild<Image>("Picture");
    productImage_->SetAnchor({0.5f, 1.0f});
    productImage_->SetPivot({0.5f, 1.0f});
    productImage_->SetAnchoredPosition({0.0f, kPictureTop});
    productImage_->SetSize({kPictureSide, kPictureSide});
    productImage_->SetCornerRadius(ScreenStyle::CornerRadius);
    productImage_->SetBorder(3.0f, kPictureBorder);
    // The product's name on its own colour, as the label on its box and its place in the
    // order portal show it.
    pictureText_ = &productImage_->AddChild<Label>("PictureName");
    pictureText_->StretchToParent();
    pictureText_->SetFontSize(ScreenStyle::BodySize * 0.75f);
    pictureText_->SetBold(true);
    pictureText_->SetWordWrap(true);
    pictureText_->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
}

void PriceUI::BuildPriceRow(Widget& panel) {
    // The keypad opener left of the price, the band indicator right of it: the price itself
    // stands alone in the middle, where nothing covers it.
    priceText_ = &AddText(panel, "Price", kPriceTop);
    priceText_->SetSize({240.0f, kPriceRow});
    priceText_->SetFontSize(ScreenStyle::MoneySize);
    priceText_->SetBold(true);
    // Half the height difference, (56 - 64) / 2 = -4, centres the button in the price row; the 48
    // high indicator is lowered by 8 for the same reason.
    indicatorButton_ =
        &AddButton(panel, "IndicatorButton", "123", -180.0f, kPriceTop + (56.0f - kPriceRow) * 0.5f);
    indicatorButton_->SetSize({100.0f, 56.0f});
    indicator_ = &panel.AddChild<Image>("Indicator");
    indicator_->SetAnchor({0.5f, 1.0f});
    indicator_->SetPivot({0.5f, 1.0f});
    indicator_->SetAnchoredPosition({190.0f, kPriceTop - 8.0f});
    indicator_->SetSize({48.0f, 48.0f});
    // Half of the 48 side, which rounds the square into a disc.
    indicator_->SetCornerRadius(24.0f);

    slider_ = &panel.AddChild<Slider>("PriceSlider");
    slider_->SetAnchor({0.5f, 1.0f});
    slider_->SetPivot({0.5f, 1.0f});
    // Lowered by 8 to centre the 40 high slider on the 56 high buttons beside it. It spans -150 to
    // 150, clear of their inner edges at -175 and 175.
    slider_->SetAnchoredPosition({0.0f, kSliderTop - 8.0f});
    slider_->SetSize({300.0f, 40.0f});
    decreaseButton_ = &AddButton(panel, "Decrease", "-", -210.0f, kSliderTop);
    decreaseButton_->SetSize({70.0f, 56.0f});
    increaseButton_ = &AddButton(panel, "Increase", "+", 210.0f, kSliderTop);
    increaseButton_->SetSize({70.0f, 56.0f});
    confirmButton_ = &AddButton(panel, "Confirm", "Confirm", 0.0f, kConfirmTop);
    confirmButton_->SetSize({300.0f, kPriceRow});
}

void PriceUI::BuildKeypad() {
    // The keypad slides up from below its place and rests at height 0 within it.
    auto& place = canvas_.AddChild<Widget>("KeypadPlace");
    place.SetAnchor({0.0f, 0.0f});
    place.SetPivot({0.0f, 0.0f});
    place.SetAnchoredPosition({kEdge, kEdge});
    place.SetSize(kKeypadSize);
    // Kept for OnDestroy, which removes the place and with it the keypad, its child.
    keypadPlace_ = &place;
    auto& keypad = place.AddChild<Image>("Keypad");
    keypad.SetAnchor({0.0f, 0.0f});
    keypad.SetPivot({0.0f, 0.0f});
    keypad.SetAnchoredPosition({0.0f, 0.0f});
    keypad.SetSize(kKeypadSize);
    keypad.SetColor(ScreenStyle::Panel);
    keypad.SetCornerRadius(ScreenStyle::CornerRadius);
    keypad.SetBorder(2.0f, ScreenStyle::PanelBorder);
    keypad_ = &keypad;
    amountText_ = &AddText(keypad, "Amount", -20.0f);
    amountText_->SetSize({400.0f, 56.0f});
    for (int i = 0; i < 11; ++i) {
        // Digits 1 to 9 on three rows, then 0 and the dot beside undo.
        const int cell = i == 0 ? 10 : (i == 10 ? 9 : i - 1);
        // Columns fall at -130, 0 and 130, and rows are 76.8 apart. Key 5 gets cell 4, the middle
        // of the second row at y -176.8; key 0 gets cell 10, the middle of the fourth row at
        // -330.4, which leaves the right column there for undo.
        const float x = static_cast<float>(cell % 3 - 1) * 130.0f;
        const float y = -100.0f - static_cast<float>(cell / 3) * kPriceRow * 1.2f;
        const char label[2] = {kKeys[i], '\0'};
        keyButtons_.push_back(&AddButton(keypad, "Key", label, x, y));
    }
    undoButton_ = &AddButton(keypad, "Undo", "<", 130.0f, -100.0f - 3 * kPriceRow * 1.2f);
    // One row under undo, at -407.2; the button ends at -463.2, inside the keypad's height of 490.
    okButton_ = &AddButton(keypad, "Ok", "OK", 0.0f, -100.0f - 4 * kPriceRow * 1.2f);
    okButton_->SetSize({380.0f, 56.0f});
}

Button& PriceUI::KeyButton(char c) const {
    // The searched length leaves out the closing null. An unknown character gives index 12, past
    // the 11 buttons, so at() throws instead of returning a wrong button.
    const char* at = std::char_traits<char>::find(kKeys, sizeof(kKeys) - 1, c);
    return *keyButtons_.at(static_cast<std::size_t>(at == nullptr ? sizeof(kKeys) : at - kKeys));
}

void PriceUI::Start() {
    // With no pricer nothing is bound and both pieces stay hidden as Awake left them. The closing
    // Refresh shows the state the pricer already has, since the subscription reports later changes
    // only.
    if (SlotPricer* pricer = SlotPricer::Instance()) {
        Bind(*pricer);
        BindKeypad(*pricer);
        Refresh(*pricer);
    }
}

void PriceUI::Bind(SlotPricer& pricer) {
    // The callbacks hold the pricer's bare address, so it has to outlive them; storing them in
    // subscriptions_ lets OnDestroy end them all together.
    SlotPricer* p = &pricer;
    subscriptions_.push_back(pricer.OnScreenChanged.Subscribe([this, p] { Refresh(*p); }));
    subscriptions_.push_back(pricer.OnTerminalShown.Subscribe([this] { SlideKeypadIn(); }));
    subscriptions_.push_back(slider_->OnValueChanged.Subscribe([this, p](float v) {
        if (!refreshing_) {
            p->SetSliderValue(v);
        }
    }));
    subscriptions_.push_back(decreaseButton_->OnClick.Subscribe([p] { p->DecreasePrice(); }));
    subscriptions_.push_back(increaseButton_->OnClick.Subscribe([p] { p->IncreasePrice(); }));
    subscriptions_.push_back(confirmButton_->OnClick.Subscribe([p] { p->ConfirmPrice(); }));
    subscriptions_.push_back(indicatorButton_->OnClick.Subscribe([p] { p->ShowTerminal(); }));
}

void PriceUI::BindKeypad(SlotPricer& pricer) {
    SlotPricer* p = &pricer;
    for (std::size_t i = 0; i < keyButtons_.size(); ++i) {
        // Captured by value, so each button keeps its own character after the loop moves on.
        const char c = kKeys[i];
        subscriptions_.push_back(keyButtons_[i]->OnClick.Subscribe([p, c] { p->AppendTerminalText(c); }));
    }
    subscriptions_.push_back(undoButton_->OnClick.Subscribe([p] { p->UndoTerminalText(); }));
    // The amount is read at the click, not when the callback is bound.
    subscriptions_.push_back(okButton_->OnClick.Subscribe([p] { p->SetTerminalPrice(p->TotalAmount()); }));
}

void PriceUI::Refresh(const SlotPricer& pricer) {
    panel_->SetActive(pricer.ScreenShown());
    // The keypad needs both flags, so closing the screen hides it even if the pricer still reports
    // its terminal as shown.
    keypad_->SetActive(pricer.ScreenShown() && pricer.TerminalShown());
    ShowPicture(pricer);
    countText_->SetText(pricer.CountText());
    typeText_->SetText(pricer.TypeText());
    nameText_->SetText(pricer.NameText());
    basePriceText_->SetText(pricer.BasePriceText());
    marketPriceText_->SetText(pricer.MarketPriceText());
    profitText_->SetText(pricer.ProfitText());
    profitText_->SetColor(pricer.ProfitColor());
    priceText_->SetText(pricer.PriceText());
    indicator_->SetColor(pricer.IndicatorColor());
    amountText_->SetText(pricer.AmountText());
    // A new range clamps the handle's old value and notifies it; the controller already holds the
    // value to show, so the echo must not reach it.
    refreshing_ = true;
    slider_->SetRange(pricer.SliderMin(), pricer.SliderMax());
    slider_->SetValueWithoutNotify(pricer.SliderValue());
    refreshing_ = false;
}

glm::vec4 PriceUI::PictureTextColor(const glm::vec4& picture) {
    // Dark words on a bright product, light ones on a dark product, so the name always reads.
    const float brightness = 0.299f * picture.r + 0.587f * picture.g + 0.114f * picture.b;
    // Yellow (1, 1, 0) comes to 0.886 and gets dark words; pure green at 0.587 and pure red at
    // 0.299 stay under 0.6 and get light ones.
    return brightness > kBrightColour ? kDarkPictureText : kLightPictureText;
}

void PriceUI::ShowPicture(const SlotPricer& pricer) {
    productImage_->SetSprite(pricer.Picture());
    const ProductSO* product = pricer.Target().product;
    productImage_->SetColor(product != nullptr ? glm::vec4(product->color, 1.0f) : ScreenStyle::BarBack);
    pictureText_->SetText(product != nullptr ? product->productName : std::string());
    // Reads the colour back from the image, so it has to follow SetColor above; with no product
    // the choice is made for BarBack.
    pictureText_->SetColor(PictureTextColor(productImage_->Color()));
}

// Puts the keypad at its hidden height at once, then animates it up to 0 with x unchanged. A call
// during a slide starts over from below.
void PriceUI::SlideKeypadIn() {
    Widget* keypad = keypad_;
    const float x = keypad->AnchoredPosition().x;
    keypad->SetAnchoredPosition({x, kKeypadHiddenY});
    Scheduler& scheduler = GetScene().GetScheduler();
    // An earlier slide may still be running and would write the same position as the new one. The
    // SetTarget tag below is what lets this call, and the one in OnDestroy, find it.
    scheduler.CancelTarget(keypad);
    scheduler
        .Value(kKeypadHiddenY, 0.0f, kKeypadSlideSeconds,
               [keypad, x](float y) {
                   keypad->SetAnchoredPosition({x, y});
               })
        .SetEase(Ease::OutSine)
        .SetTarget(keypad);
}

void PriceUI::OnDestroy() {
    // Callbacks go first, so no event reaches widgets being torn down; then the slide, whose
    // lambda holds a bare keypad pointer; the widgets go last.
    subscriptions_.clear();
    // Null before Awake has built anything and again after the first teardown, so in both cases
    // the block is skipped.
    if (panel_ != nullptr) {
        GetScene().GetScheduler().CancelTarget(keypad_);
        canvas_.DestroyChild(*panel_);
        canvas_.DestroyChild(*keypadPlace_);
        panel_ = nullptr;
    }
}

} // namespace qm
