#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class Button;
class Canvas;
class Image;
class Label;
class Slider;
class Widget;

// The workbench screen: three sliders (how many cards go in the box, the most a card may be
// worth to go in, how many copies of each card stay in the collection), each with its value,
// and the bundle and leave buttons. While the mode runs the movement layer, the top overlay and
// the day summary's buttons are hidden.
class WorkbenchInteractionUI : public Component, public SceneInstance<WorkbenchInteractionUI> {
public:
    static constexpr const char* kMaxPriceFormat = "${0:0.00}";
    static constexpr const char* kBundleText = "Bundle";
    static constexpr const char* kLeaveText = "Leave";
    // Slider ranges and where they start: most cards worth bundling are commons of a few cents
    // up to rarer ones of a few dollars.
    static constexpr float kCardsToBundleMin = 1.0f;
    static constexpr float kCardsToBundleMax = 100.0f;
    static constexpr float kCardsToBundleStart = 10.0f;
    static constexpr float kMaxPriceMin = 0.01f;
    static constexpr float kMaxPriceMax = 20.0f;
    static constexpr float kMaxPriceStart = 1.0f;
    static constexpr float kMinCardsToKeepMin = 0.0f;
    static constexpr float kMinCardsToKeepMax = 20.0f;
    static constexpr float kMinCardsToKeepStart = 1.0f;

    explicit WorkbenchInteractionUI(Canvas& canvas) : canvas_(canvas) {}

    // The bundle button: the two counts are cut to whole numbers; the screen goes when a box
    // is being packed.
    void BundleCards();
    // Slider handlers: each shows its slider's value.
    void CardsToBundle(float value);
    void MaxPrice(float value);
    void MinCardsToKeep(float value);

    bool IsShown() const;
    Widget& Screen() const { return *root_; }
    Slider& CardsToBundleSlider() const { return *cardsToBundleSlider_; }
    Slider& MaxPriceSlider() const { return *maxPriceSlider_; }
    Slider& MinCardsToKeepSlider() const { return *minCardsToKeepSlider_; }
    Label& CardsToBundleValueText() const { return *cardsToBundleValueText_; }
    Label& MaxPriceValueText() const { return *maxPriceValueText_; }
    Label& MinCardsToKeepValueText() const { return *minCardsToKeepValueText_; }
    Button& BundleCardsButton() const { return *bundleCardsButton_; }
    Button& LeaveButton() const { return *leaveButton_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Slider& AddSliderRow(Widget& panel, const char* name, const char* caption, int row, Label*& valueText);
    Button& AddButton(Widget& panel, const char* name, const char* text, float x);
    void Show();
    void Hide();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Widget* panel_ = nullptr;
    Slider* cardsToBundleSlider_ = nullptr;
    Slider* maxPriceSlider_ = nullptr;
    Slider* minCardsToKeepSlider_ = nullptr;
    Label* cardsToBundleValueText_ = nullptr;
    Label* maxPriceValueText_ = nullptr;
    Label* minCardsToKeepValueText_ = nullptr;
    Button* bundleCardsButton_ = nullptr;
    Button* leaveButton_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
