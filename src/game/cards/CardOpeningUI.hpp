#pragma once

#include "game/cards/CardOpeningPack.hpp"
#include "game/cards/CardOpeningStage.hpp"
#include "game/cards/CardOpeningWidgets.hpp"
#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qm {

class Canvas;
class GameObject;
class Widget;
struct CardSO;
struct PackOpenRequested;

// The pack reveal: a whole-screen moment in which the player taps a pack open and turns its five
// cards over one by one, or skips to see all five with their total. The cards join the
// collection the moment the pack opens, so leaving at any later point loses nothing. Closing it
// grants the store experience of an opened pack and tells the hand the pack is done with.
class CardOpeningUI : public Component, public SceneInstance<CardOpeningUI> {
public:
    static constexpr int MaxTapToOpenCardCount = 3;
    static constexpr int MaxCardRevealCount = CardOpeningStage::kSlotCount;
    static constexpr int SkipHideCardRevealCount = 2;
    static constexpr int kOpenExperience = 50;

    static constexpr float kScreenFadeSeconds = 0.35f;
    static constexpr float kInstructionsInSeconds = 0.5f;
    static constexpr float kInstructionsSwapSeconds = 0.15f;
    static constexpr float kThrowDelay = 0.2f;
    static constexpr float kSpecialBlockSeconds = 0.375f;
    static constexpr float kLastAsideShowDelay = 0.5f;
    static constexpr float kSkipShowDelay = 0.3f;
    static constexpr float kShowAllBlockSeconds = 1.0f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kRowStagger = 0.2f;

    static constexpr const char* kTapToOpenText = "Tap to open";
    static constexpr const char* kFirstRevealText = "Tap to reveal\n the card";
    static constexpr const char* kNextRevealText = "Tap to reveal\r\nthe card";
    static constexpr const char* kCardValuePattern = "Card Value\n <color=yellow>${0:0.00}</color>";
    static constexpr const char* kTotalValuePattern =
        "Total Value\r\n<size=150%><color=yellow>${0:0.00}</color></size>";
    static constexpr const char* kCardPricePattern = "${0:0.00}";

    explicit CardOpeningUI(Canvas& canvas) : canvas_(canvas) {}

    // Starts a reveal of the pack object (which it takes over and throws away once open).
    // Ignored while another reveal is running.
    void Show(GameObject* cardPack, CardElement cardElement, CardPackType cardPackType);
    void OpenCardPack();
    // The tap-to-reveal control: turns the next card, puts the face-up one aside, or closes
    // once all are shown.
    void TapToReveal();
    void RevealCard();
    void PutCardAside();
    void SkipCardReveal();

    bool IsShown() const { return shown_; }
    bool InAnimation() const { return inAnimation_; }
    bool OpenedCard() const { return openedCard_; }
    int TapOpenCount() const { return tapOpenCount_; }
    int CardsRevealed() const { return cardsRevealed_; }
    float TotalValue() const { return totalValue_; }
    const std::vector<const CardSO*>& CardList() const { return cardList_; }
    const std::vector<float>& CardValueList() const { return cardValueList_; }

    const CardOpeningWidgets& Widgets() const { return w_; }
    const CardOpeningStage& Stage() const { return *stage_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    struct HiddenScreen {
        Widget* widget;
        std::weak_ptr<void> life;
        float alpha;
    };

    void BindControls();
    void ResetState(CardElement cardElement, CardPackType cardPackType);
    void HideOtherScreens();
    void RestoreOtherScreens();
    void ShowCardSlots();
    void DrawPack();
    void ShowRevealControls();
    void PlayEffectFor(const std::vector<int>& slots);
    void BlockFor(float seconds);
    void ShowAllCards();
    void CountTotal();
    void Close();
    void FinishClose();
    void SwapInstructions(std::string text);
    void FadeInstructionsOut();
    void PlaceCardLabels();
    void PlaceOver(Widget& label, int slot, float yOffset);
    void HideCardLabels();

    Canvas& canvas_;
    CardOpeningWidgets w_;
    std::unique_ptr<CardOpeningStage> stage_;
    std::unique_ptr<CardOpeningPack> pack_;
    std::vector<Subscription> subscriptions_;
    std::vector<HiddenScreen> hiddenScreens_;

    int tapOpenCount_ = 0;
    int cardsRevealed_ = 0;
    int cardCount_ = 0; // cards the pack gave (five unless its pool ran short)
    CardElement cardElement_ = CardElement::Water;
    CardPackType cardPackType_ = CardPackType::Basic;
    bool inAnimation_ = false;
    bool openedCard_ = false;
    bool showAllCards_ = false;
    bool shown_ = false;
    bool closing_ = false;
    float totalValue_ = 0.0f;
    std::vector<const CardSO*> cardList_;
    std::vector<float> cardValueList_;
};

} // namespace qm
