#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace qm {

class Button;
class Label;
class Scene;
struct CartProductQuantity;

// What every shop row shares: a picture, a name and a kind, the unit price, the amount typed
// with its decrease and increase buttons (never below 1), the total and the add-to-cart button.
// The amount goes back to 1 when the PC mode ends.
class PurchaseRowUI : public Image {
public:
    static constexpr float kHeight = 130.0f;

    // The scene hears the row's button cues.
    PurchaseRowUI(std::string name, Scene& scene);

    void IncreaseAmount();
    void DecreaseAmount();
    // Adds the row's line to the cart with the "Item added" message.
    void AddToCart();

    int Amount() const { return amount_; }
    float UnitPrice() const { return unitPrice_; }

    Button& AddButton() const { return *addButton_; }
    Button& IncreaseButton() const { return *increaseButton_; }
    Button& DecreaseButton() const { return *decreaseButton_; }
    Image& Picture() const { return *picture_; }
    Label& NameText() const { return *nameText_; }
    Label& TypeText() const { return *typeText_; }
    Label& UnitPriceText() const { return *unitPriceText_; }
    Label& AmountText() const { return *amountText_; }
    Label& TotalText() const { return *totalText_; }

protected:
    // The line the add button puts into the cart.
    virtual CartProductQuantity CartLine() const = 0;
    // A row whose product may not be ordered adds nothing, even if its button is reached.
    virtual bool CanAdd() const { return true; }
    // A new amount typed (the product list keeps it per cell).
    virtual void AmountChanged() {}

    void SetAmount(int amount);
    void SetUnitPrice(float unitPrice);
    // A caption over a value, in the row's middle band.
    Label& AddValue(const std::string& name, const std::string& caption, float x, float width);

private:
    void Build();
    void ClickCue() const;
    void RefreshTexts();

    Scene& scene_;
    int amount_ = 1;
    float unitPrice_ = 0.0f;
    Image* picture_ = nullptr;
    Label* nameText_ = nullptr;
    Label* typeText_ = nullptr;
    Label* unitPriceText_ = nullptr;
    Label* amountText_ = nullptr;
    Label* totalText_ = nullptr;
    Button* addButton_ = nullptr;
    Button* increaseButton_ = nullptr;
    Button* decreaseButton_ = nullptr;
    Subscription addClicked_;
    Subscription increaseClicked_;
    Subscription decreaseClicked_;
    Subscription modeEnded_;
};

} // namespace qm
