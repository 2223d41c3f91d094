/*
 * Declares the view side of pricing: the widgets of the price screen and its keypad, and the
 * methods that join them to a SlotPricer. The pricer keeps the price, the texts and the shown
 * flags, and raises OnScreenChanged when they change; this class holds the widgets and its
 * subscriptions. The public accessors give direct references to single widgets.
 */
#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace qm {

class Button;
class Canvas;
class Image;
class Label;
class SlotPricer;
class Slider;
class Widget;

// The price screen: shows what SlotPricer works out and hands it the player's presses.
class PriceUI : public Component {
public:
    static constexpr float kKeypadHiddenY = -1000.0f;
    static constexpr float kKeypadSlideSeconds = 0.3f;
    static constexpr const char* kCostCaption = "Cost";
    static constexpr const char* kMarketCaption = "Market";
    static constexpr glm::vec4 kCaptionColor{0.72f, 0.78f, 0.88f, 1.0f};

    // Only a reference to the canvas is kept, so the canvas must outlive this component.
    explicit PriceUI(Canvas& canvas);

    // Like the accessors below it, this dereferences a pointer that starts as nullptr without
    // checking it, so it may be called only once the widget exists.
    Widget& Panel() const { return *panel_; }
    Widget& Keypad() const { return *keypad_; }
    Image& ProductImage() const { return *productImage_; }
    Label& PictureText() const { return *pictureText_; }
    Image& Indicator() const { return *indicator_; }
    Label& CountText() const { return *countText_; }
    Label& TypeText() const { return *typeText_; }
    Label& NameText() const { return *nameText_; }
    Label& BasePriceText() const { return *basePriceText_; }
    Label& MarketPriceText() const { return *marketPriceText_; }
    Label& ProfitText() const { return *profitText_; }
    Label& PriceText() const { return *priceText_; }
    Label& AmountText() const { return *amountText_; }
    Slider& PriceSlider() const { return *slider_; }
    Button& DecreaseButton() const { return *decreaseButton_; }
    Button& IncreaseButton() const { return *increaseButton_; }
    Button& ConfirmButton() const { return *confirmButton_; }
    Button& IndicatorButton() const { return *indicatorButton_; }
    // '0' to '9', then '.'.
    Button& KeyButton(char c) const;
    Button& UndoButton() const { return *undoButton_; }
    Button& OkButton() const { return *okButton_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Label& AddText(Widget& parent, const char* name, float y);
    Label& AddFigure(Widget& parent, const char* name, const char* caption, float y);
    Button& AddButton(Widget& parent, const char* name, const char* text, float x, float y);
    void BuildPanel();
    void BuildPicture(Widget& panel);
    void BuildPriceRow(Widget& panel);
    void BuildKeypad();
    // The pricer is not const here because stepping, typing and confirming all change it; Refresh
    // and ShowPicture take it const and can only read.
    void Bind(SlotPricer& pricer);
    void BindKeypad(SlotPricer& pricer);
    void Refresh(const SlotPricer& pricer);
    void ShowPicture(const SlotPricer& pricer);
    static glm::vec4 PictureTextColor(const glm::vec4& picture);
    void SlideKeypadIn();

    Canvas& canvas_;
    Widget* panel_ = nullptr;
    Widget* keypadPlace_ = nullptr;
    Widget* keypad_ = nullptr;
    Image* productImage_ = nullptr;
    Label* pictureText_ = nullptr;
    Image* indicator_ = nullptr;
    Label* countText_ = nullptr;
    Label* typeText_ = nullptr;
    Label* nameText_ = nullptr;
    Label* basePriceText_ = nullptr;
    Label* marketPriceText_ = nullptr;
    Label* profitText_ = nullptr;
    Label* priceText_ = nullptr;
    Label* amountText_ = nullptr;
    Slider* slider_ = nullptr;
    Button* decreaseButton_ = nullptr;
    Button* increaseButton_ = nullptr;
    Button* confirmButton_ = nullptr;
    Button* indicatorButton_ = nullptr;
    // The order gives the index: '7' is at 7 and '.' comes after the ten digits, at 10.
    std::vector<Button*> keyButtons_; // '0' to '9', then '.'
    Button* undoButton_ = nullptr;
    Button* okButton_ = nullptr;
    std::vector<Subscription> subscriptions_;
    // Matters because the step buttons change the price but not the slider value: if a redraw at
    // price 5.01 set the handle to 5.00 and that change reached SetSliderValue, the price would
    // fall back to 5.00.
    bool refreshing_ = false;
};

} // namespace qm
