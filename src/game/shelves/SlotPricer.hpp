#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class DisplaySlot;
class Transform;
struct ProductSO;

// Prices what stands on a display slot: runs the price screen (slider, step buttons, keypad),
// writes the confirmed price into the store's price book and refreshes the tags that show it.
class SlotPricer : public Component, public SceneInstance<SlotPricer> {
public:
    // What the screen prices: the slot's product and what its first item tells about it.
    struct PricingTarget {
        const ProductSO* product = nullptr;
        bool isCard = false;
        bool isBundleBox = false;
        CardRarity rarity = CardRarity::Basic; // cards only
        float cardValue = 0.0f;                // cards only: the card's market price
        std::string rarityName;                // cards only: the rarity's display name
        std::string cardArt;                   // cards only
        int itemCount = 0;
    };

    static constexpr const char* kBundleRefusedText =
        "Bundle box is sold at fixed price (Pick box to check value)";
    static constexpr const char* kInputIncorrectText = "Input incorrect";
    static constexpr const char* kProfitPattern = "<color=white>Profit:</color>   ${0:0.00}";
    static constexpr float kPriceStep = 0.01f;
    static constexpr float kCardSliderMaxMultiplier = 2.5f;
    static constexpr glm::vec4 kProfitColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kLossColor{1.0f, 0.0f, 0.0f, 1.0f};

    float minIndicatorMultiplier = 0.9f;
    float maxIndicatorMultiplier = 1.3f;
    glm::vec4 greenIndicatorColor{25.0f / 255.0f, 166.0f / 255.0f, 77.0f / 255.0f, 1.0f};
    glm::vec4 redIndicatorColor{174.0f / 255.0f, 17.0f / 255.0f, 0.0f, 1.0f};

    // Opens the screen for a stocked slot; false when the slot cannot be priced.
    bool SetPrice(DisplaySlot& displaySlot);
    bool SetPrice(const PricingTarget& target);
    void SetCurrentPrice(float value);
    // The slider's value-changed handler: the handle moved, and the price follows it.
    void SetSliderValue(float value);
    void DecreasePrice();
    void IncreasePrice();
    // Writes the price to the book, closes the screen, raises PriceSet and refreshes the tags.
    void ConfirmPrice();
    void Return();

    void ShowTerminal();
    void HideTerminal();
    void AppendTerminalText(char c);
    void UndoTerminalText();
    void SetTerminalPrice(const std::string& totalAmountText);

    // Screen state, rebuilt by every SetPrice.
    float CurrentPrice() const { return currentPrice_; }
    float SliderMin() const { return sliderMin_; }
    float SliderMax() const { return sliderMax_; }
    // Moved by the slider and the keypad only: the step buttons leave the handle where it is.
    float SliderValue() const { return sliderValue_; }
    float CurrentMinIndicator() const { return currentMinIndicator_; }
    float CurrentMaxIndicator() const { return currentMaxIndicator_; }
    const glm::vec4& IndicatorColor() const { return indicatorColor_; }
    const std::string& ProfitText() const { return profitText_; }
    const glm::vec4& ProfitColor() const { return profitColor_; }
    const std::string& PriceText() const { return priceText_; }
    const std::string& CountText() const { return countText_; }
    const std::string& TypeText() const { return typeText_; }
    const std::string& NameText() const { return nameText_; }
    const std::string& BasePriceText() const { return basePriceText_; }
    const std::string& MarketPriceText() const { return marketPriceText_; }
    const std::string& Picture() const { return picture_; }
    const std::string& TotalAmount() const { return totalAmount_; }
    const std::string& AmountText() const { return amountText_; }
    bool ScreenShown() const { return screenShown_; }
    bool TerminalShown() const { return terminalShown_; }
    const PricingTarget& Target() const { return target_; }
    // Where the price camera looks at the slot being priced from; null when no slot gave one.
    const Transform* PriceViewTransform() const { return priceViewTransform_; }

    Event<> OnScreenChanged; // any shown text, colour or panel changed
    Event<> OnTerminalShown; // the keypad opens (the screen slides it in)

protected:
    void Awake() override;

private:
    static PricingTarget TargetOf(const DisplaySlot& displaySlot);
    CardRarity TargetRarity() const { return target_.isCard ? target_.rarity : CardRarity::Basic; }
    float ReferenceValue() const;
    void ShowProductTexts();
    void SetRange(float startPrice);
    void RefreshAmountText();
    void PlayCue(bool error);

    PricingTarget target_;
    const Transform* priceViewTransform_ = nullptr;
    float currentPrice_ = 0.0f;
    float sliderMin_ = 0.0f;
    float sliderMax_ = 0.0f;
    float sliderValue_ = 0.0f;
    float currentMinIndicator_ = 0.0f;
    float currentMaxIndicator_ = 0.0f;
    glm::vec4 indicatorColor_{1.0f};
    glm::vec4 profitColor_{1.0f};
    Subscription returned_;
    std::string profitText_;
    std::string priceText_;
    std::string countText_;
    std::string typeText_;
    std::string nameText_;
    std::string basePriceText_;
    std::string marketPriceText_;
    std::string picture_;
    std::string totalAmount_;
    std::string amountText_;
    bool screenShown_ = false;
    bool terminalShown_ = false;
};

} // namespace qm
