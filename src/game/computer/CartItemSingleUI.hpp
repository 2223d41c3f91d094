#pragma once

#include "game/store/CartProductQuantity.hpp"
#include "platform/Event.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace qm {

class Button;
class Label;
class Scene;

// One line of the cart panel. Its buttons take one unit off the line or add one more, quietly:
// the cart panel is already showing what changed.
class CartItemSingleUI : public Image {
public:
    static constexpr float kHeight = 100.0f;

    // The scene hears the buttons' cues.
    CartItemSingleUI(std::string name, Scene& scene);

    void SetInfo(const std::string& name, int count, float cost, const CartProductQuantity& line);
    void Decrease();
    void Increase();

    // The line these buttons act on, with quantity 1.
    const CartProductQuantity& Line() const { return line_; }
    Label& NameText() const { return *nameText_; }
    Label& CountText() const { return *countText_; }
    Label& CostText() const { return *costText_; }
    Button& DecreaseButton() const { return *decreaseButton_; }
    Button& IncreaseButton() const { return *increaseButton_; }

private:
    Scene& scene_;
    CartProductQuantity line_;
    Label* nameText_ = nullptr;
    Label* countText_ = nullptr;
    Label* costText_ = nullptr;
    Button* decreaseButton_ = nullptr;
    Button* increaseButton_ = nullptr;
    Subscription decreaseClicked_;
    Subscription increaseClicked_;
};

} // namespace qm
