/*
 * Runs the pack reveal from the request signal to the closing fade, moving the screen widgets, the
 * world stage and the pack along together. Three taps open the pack, DrawPack fills the slots, and
 * taps then alternate between RevealCard and PutCardAside until the row and total appear; a skip
 * jumps ahead to that row. The flags shown_, closing_ and inAnimation_ decide whether a tap
 * counts. Delayed steps have this component as their target and fades have their widget, so
 * FinishClose and OnDestroy can cancel them by target. cardsRevealed_ counts the cards put aside,
 * which also makes it the index of the current card.
 */
#include "game/cards/CardOpeningUI.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardOpeningEffect.hpp"
#include "game/cards/CardOpeningPack.hpp"
#include "game/cards/CardOpeningTemplate.hpp"
#include "game/cards/CardRarityTable.hpp"
#include "game/cards/PackDraw.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/core/signals/PackRevealClosed.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>

namespace qm {

void CardOpeningUI::Awake() {
    w_ = CardOpeningWidgets::Build(canvas_);
    stage_ = std::make_unique<CardOpeningStage>(GetScene(), GetTransform());
    // The pack is given the stage's anchor, so the stage has to exist first.
    pack_ = std::make_unique<CardOpeningPack>(GetScene(), stage_->PackAnchor());
}

void CardOpeningUI::Start() {
    BindControls();
    subscriptions_.push_back(GetScene().Signals().On<PackOpenRequested>(
        [this](const PackOpenRequested& r) { Show(r.pack, r.element, r.packType); }));
}

void CardOpeningUI::BindControls() {
    subscriptions_.push_back(w_.tapToOpenCardPackButton->OnClick.Subscribe([this] { OpenCardPack(); }));
    subscriptions_.push_back(w_.tapToRevealCardButton->OnClick.Subscribe([this] { TapToReveal(); }));
    subscriptions_.push_back(w_.skipButton->OnClick.Subscribe([this] { SkipCardReveal(); }));
    // Closing uses the ordinary tap: once the cards are all aside, openedCard_ is false and
    // RevealCard finds none left, so it calls Close.
    subscriptions_.push_back(w_.closeButton->OnClick.Subscribe([this] { TapToReveal(); }));
}

void CardOpeningUI::OnDestroy() {
    // Listeners go first so no button or signal can call in while the widgets are torn down.
    subscriptions_.clear();
    GetScene().GetScheduler().CancelTarget(this);
    if (w_.root != nullptr) {
        // The callbacks of these fades hold raw widget pointers, so they are cancelled before the
        // widgets are destroyed.
        GetScene().GetScheduler().CancelTargets({w_.root, w_.instructions, w_.totalValueText});
        canvas_.DestroyChild(*w_.root);
        w_ = CardOpeningWidgets{};
    }
}

// ---- showing the pack -------------------------------------------------------------------------

void CardOpeningUI::Show(GameObject* cardPack, CardElement cardElement, CardPackType cardPackType) {
    if (shown_ && closing_) {
        FinishClose(); // the last reveal's fade gives way to the new one
    }
    // FinishClose has cleared shown_, so a request made during the closing fade gets past this
    // test; one made during a live reveal stops here.
    if (shown_) {
        return;
    }
    ResetState(cardElement, cardPackType);
    shown_ = true;
    w_.root->SetActive(true);
    w_.root->SetAsLastSibling();
    HideOtherScreens();
    Camera* camera = Camera::Main(GetScene());
    stage_->Raise(camera != nullptr ? &camera->GetTransform() : nullptr);
    stage_->Effect().Stop();
    if (cardPack != nullptr) {
        pack_->Take(*cardPack);
    }
    stage_->ClearView(); // after the pack is taken, which is the reveal's own
    Cue(GetScene(), AudioName::Objective);
    w_.tapToOpenCardPackButton->SetActive(true);
    w_.tapToRevealCardButton->SetActive(false);
    w_.skipButton->SetActive(false);
    w_.closeButton->SetActive(false);
    w_.totalValuePanel->SetActive(false);
    Scheduler& scheduler = GetScene().GetScheduler();
    w_.root->SetAlpha(0.0f);
    w_.root->FadeTo(scheduler, 1.0f, kScreenFadeSeconds, Ease::OutSine).SetTarget(w_.root);
    w_.instructionsText->SetText(kTapToOpenText);
    w_.instructions->SetAlpha(0.0f);
    w_.instructions->FadeTo(scheduler, 1.0f, kInstructionsInSeconds).SetTarget(w_.instructions);
}

void CardOpeningUI::ResetState(CardElement cardElement, CardPackType cardPackType) {
    cardElement_ = cardElement;
    cardPackType_ = cardPackType;
    inAnimation_ = false;
    openedCard_ = false;
    showAllCards_ = false;
    closing_ = false;
    tapOpenCount_ = 0;
    cardsRevealed_ = 0;
    cardCount_ = 0;
    totalValue_ = 0.0f;
    cardList_.clear();
    cardValueList_.clear();
    HideCardLabels();
}

void CardOpeningUI::HideOtherScreens() {
    // The play screens stay as they are beneath and come back untouched: only their opacity is
    // taken away, and the reveal's own sheet on top keeps every touch from them.
    hiddenScreens_.clear();
    for (std::size_t i = 0; i < canvas_.ChildCount(); ++i) {
        Widget& screen = canvas_.Child(i);
        if (&screen == w_.root || screen.Alpha() <= 0.0f) {
            continue;
        }
        // The life token tells the restore whether the screen was destroyed during the reveal, in
        // which case its pointer must not be followed.
        hiddenScreens_.push_back({&screen, screen.LifeToken(), screen.Alpha()});
        screen.SetAlpha(0.0f);
    }
}

void CardOpeningUI::RestoreOtherScreens() {
    for (const HiddenScreen& hidden : hiddenScreens_) {
        // A screen that something else made visible in the meantime keeps its present opacity
        // instead of the recorded one.
        if (!hidden.life.expired() && hidden.widget->Alpha() <= 0.0f) {
            hidden.widget->SetAlpha(hidden.alpha);
        }
    }
    // Close and FinishClose both come here; the emptied list makes the second call do nothing.
    hiddenScreens_.clear();
}

// ---- opening it -------------------------------------------------------------------------------

void CardOpeningUI::OpenCardPack() {
    if (!shown_ || closing_ || tapOpenCount_ >= MaxTapToOpenCardCount) {
        return;
    }
    ++tapOpenCount_;
    pack_->Shake();
    Cue(GetScene(), AudioName::Cash);
    // With a limit of 3, the first two taps just shake the pack and the third goes on to open it.
    if (tapOpenCount_ < MaxTapToOpenCardCount) {
        return;
    }
    w_.tapToOpenCardPackButton->SetActive(false);
    FadeInstructionsOut();
    // Drawn ahead of the throw, so the slots are already dressed when they are switched on 0.2 s
    // later.
    DrawPack();
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.DelayedCall(
        kThrowDelay,
        [this] {
            ShowCardSlots();
            GetScene().GetScheduler().DelayedCall(
                CardOpeningPack::kThrowSeconds, [this] { ShowRevealControls(); }, this);
        },
        this);
}

void CardOpeningUI::DrawPack() {
    cardList_.clear();
    cardValueList_.clear();
    const IDManager* ids = IDManager::Instance();
    CardManager* cards = CardManager::Instance();
    // cardCount_ stays 0 on this path, so no skip is offered and the first reveal tap closes the
    // screen.
    if (ids == nullptr || cards == nullptr) {
        return;
    }
    const PackOpened opened = PackDraw(GetScene(), *ids, *cards).Open(cardPackType_, cardElement_);
    const int count = std::min(static_cast<int>(opened.cards.size()), MaxCardRevealCount);
    for (int i = 0; i < count; ++i) {
        const PackOpened::DrawnCard& drawn = opened.cards[static_cast<std::size_t>(i)];
        const CardSO* card = ids->GetCardFromID(drawn.cardID);
        // An unknown ID is passed over without using a slot, which keeps the slots, cardList_ and
        // cardValueList_ on the same index. If the third of five is unknown, the fourth and fifth
        // land in slots 2 and 3 and cardCount_ ends at 4.
        if (card == nullptr) {
            continue;
        }
        stage_->Slot(cardCount_).SetInfo(*card, drawn.rarity, drawn.value, drawn.isNew);
        cardList_.push_back(card);
        cardValueList_.push_back(drawn.value);
        ++cardCount_;
    }
    totalValue_ = opened.totalValue;
    // The slots stay hidden until the pack has been thrown.
    for (int i = 0; i < cardCount_; ++i) {
        // SetInfo left the object switched on. Switching off the object alone keeps the face-down
        // pose, which Hide would replace.
        stage_->Slot(i).Object().SetActive(false);
    }
}

void CardOpeningUI::ShowCardSlots() {
    for (int i = 0; i < cardCount_; ++i) {
        stage_->Slot(i).Object().SetActive(true);
    }
    // Thrown after the cards are switched on, so they are in place when the pack leaves.
    pack_->Throw();
}

void CardOpeningUI::ShowRevealControls() {
    SwapInstructions(kFirstRevealText);
    w_.tapToRevealCardButton->SetActive(true);
    w_.skipButton->SetActive(cardCount_ > 0);
}

// ---- turning the cards ------------------------------------------------------------------------

void CardOpeningUI::TapToReveal() {
    if (!shown_ || closing_ || inAnimation_) {
        return;
    }
    // openedCard_ is true while a turned card waits to be put aside, so accepted taps alternate
    // between the two steps.
    if (openedCard_) {
        PutCardAside();
    } else {
        RevealCard();
    }
}

void CardOpeningUI::RevealCard() {
    if (!shown_ || closing_ || inAnimation_) {
        return;
    }
    openedCard_ = true;
    // True after the last card has gone aside, and from the start when the pack gave no cards.
    if (cardsRevealed_ >= cardCount_) {
        Close();
        return;
    }
    if (cardsRevealed_ == SkipHideCardRevealCount) {
        w_.skipButton->SetActive(false); // skipping is offered for the first two cards only
    }
    CardOpeningTemplate& slot = stage_->Slot(cardsRevealed_);
    slot.Reveal();
    if (CardRarityTable::IsSpecialFind(slot.GetCardRarity()) && !stage_->Effect().IsPlaying()) {
        // The 0.375 s match the card's growth (0.125 delay + 0.25), so a tap cannot put a special
        // card aside before it reaches full size.
        BlockFor(kSpecialBlockSeconds);
        // The braces make a list holding this one index, not a list of that length.
        PlayEffectFor({cardsRevealed_});
    }
    SwapInstructions(
        FormatText(kCardValuePattern, {cardValueList_[static_cast<std::size_t>(cardsRevealed_)]}));
}

void CardOpeningUI::PutCardAside() {
    if (!shown_ || closing_ || inAnimation_ || cardsRevealed_ >= cardCount_) {
        return;
    }
    openedCard_ = false;
    stage_->Slot(cardsRevealed_).PutAside();
    ++cardsRevealed_;
    if (cardsRevealed_ < cardCount_) {
        SwapInstructions(kNextRevealText);
        return;
    }
    FadeInstructionsOut();
    w_.skipButton->SetActive(false);
    // Set by hand for the 0.5 s before the row and then taken over by BlockFor for 1.0 s more.
    // Without it, a tap in the gap would find no cards left and close the screen before the row is
    // shown.
    inAnimation_ = true;
    GetScene().GetScheduler().DelayedCall(
        kLastAsideShowDelay,
        [this] {
            ShowAllCards();
            BlockFor(kShowAllBlockSeconds);
        },
        this);
}

void CardOpeningUI::SkipCardReveal() {
    if (!shown_ || closing_ || inAnimation_) {
        return;
    }
    inAnimation_ = true;
    w_.skipButton->SetActive(false);
    // Counts the cards as done, so the next tap accepted after the block goes to Close.
    cardsRevealed_ = cardCount_;
    openedCard_ = false;
    FadeInstructionsOut();
    std::vector<int> specials;
    for (int i = 0; i < cardCount_; ++i) {
        stage_->Slot(i).PutAside();
        if (CardRarityTable::IsSpecialFind(stage_->Slot(i).GetCardRarity())) {
            specials.push_back(i);
        }
    }
    // One effect takes all the special faces together, including those of cards already turned
    // before the skip.
    if (!specials.empty() && !stage_->Effect().IsPlaying()) {
        PlayEffectFor(specials);
    }
    GetScene().GetScheduler().DelayedCall(
        kSkipShowDelay,
        [this] {
            ShowAllCards();
            BlockFor(kShowAllBlockSeconds);
        },
        this);
}

void CardOpeningUI::PlayEffectFor(const std::vector<int>& slots) {
    std::vector<MeshRenderer*> faces;
    for (int i : slots) {
        faces.push_back(&stage_->Slot(i).Face());
    }
    stage_->Effect().Play(std::move(faces));
    Cue(GetScene(), AudioName::FoilCard);
}

// Block timers do not overlap: callers arrive either with input open or with the flag set by hand
// and no timer pending. With two at once, the earlier timer would lift the later block too soon.
void CardOpeningUI::BlockFor(float seconds) {
    inAnimation_ = true;
    GetScene().GetScheduler().DelayedCall(
        seconds, [this] { inAnimation_ = false; }, this);
}

// ---- all five and the total -------------------------------------------------------------------

void CardOpeningUI::ShowAllCards() {
    if (showAllCards_) {
        return;
    }
    showAllCards_ = true;
    w_.totalValuePanel->SetActive(true);
    CountTotal();
    Scheduler& scheduler = GetScene().GetScheduler();
    // The cards start 0.2 s apart: the fifth starts at 0.8 s and its 0.2 s fall ends at 1.0 s,
    // just when the block lifts and the close button appears.
    for (int i = 0; i < cardCount_; ++i) {
        scheduler.DelayedCall(
            static_cast<float>(i) * kRowStagger,
            [this, i] { stage_->Slot(i).Show(CardOpeningStage::RowPosition(i)); }, this);
    }
    scheduler.DelayedCall(
        kShowAllBlockSeconds, [this] { w_.closeButton->SetActive(!closing_); }, this);
}

void CardOpeningUI::CountTotal() {
    Label* text = w_.totalValueText;
    const float total = totalValue_;
    text->SetText(FormatText(kTotalValuePattern, {0.0f}));
    GetScene()
        .GetScheduler()
        .Value(0.0f, total, kCountSeconds,
               [text](float at) { text->SetText(FormatText(kTotalValuePattern, {at})); })
        .SetTarget(text)
        .OnComplete([this, text, total] {
            // Writes the exact total at the end, whatever the last counted step displayed.
            text->SetText(FormatText(kTotalValuePattern, {total}));
            Cue(GetScene(), AudioName::GiveMoney);
        });
}

// ---- closing ----------------------------------------------------------------------------------

void CardOpeningUI::Close() {
    // From here taps are ignored and PlaceCardLabels switches the card labels off, while shown_
    // stays true until the fade has ended.
    closing_ = true;
    openedCard_ = false;
    w_.tapToRevealCardButton->SetActive(false);
    w_.skipButton->SetActive(false);
    w_.closeButton->SetActive(false);
    // The play screens return before the hand hears of the close, so whatever it hides on
    // ending stays hidden.
    RestoreOtherScreens();
    GetScene().Signals().Raise(PackRevealClosed{});
    // Granted once per reveal, since closing_ keeps RevealCard from getting here again; without a
    // level controller the grant is skipped.
    if (StoreLevelController* level = StoreLevelController::Instance()) {
        level->UpdateStoreExperience(kOpenExperience);
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    // Stops an opening fade still running, which would pull the opacity the other way.
    scheduler.CancelTarget(w_.root);
    w_.root->FadeTo(scheduler, 0.0f, kScreenFadeSeconds, Ease::InSine).SetTarget(w_.root).OnComplete([this] {
        FinishClose();
    });
}

// Reached when the closing fade completes, or early from Show when a new pack is requested during
// that fade.
void CardOpeningUI::FinishClose() {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(this);
    // When Show cuts the fade short, its completion has to go too, or it would later end the new
    // reveal.
    scheduler.CancelTargets({w_.root, w_.instructions, w_.totalValueText});
    pack_->Release(); // closed before its throw ended
    stage_->Lower();
    w_.totalValuePanel->SetActive(false);
    HideCardLabels();
    RestoreOtherScreens();
    w_.root->SetActive(false);
    shown_ = false;
    closing_ = false;
}

// ---- screen texts -----------------------------------------------------------------------------

void CardOpeningUI::SwapInstructions(std::string text) {
    Scheduler& scheduler = GetScene().GetScheduler();
    FadeGroup* group = w_.instructions;
    Label* label = w_.instructionsText;
    scheduler.CancelTarget(group);
    group->FadeTo(scheduler, 0.0f, kInstructionsSwapSeconds)
        .SetTarget(group)
        .OnComplete([this, group, label, text = std::move(text)] {
            label->SetText(text);
            group->FadeTo(GetScene().GetScheduler(), 1.0f, kInstructionsSwapSeconds).SetTarget(group);
        });
}

void CardOpeningUI::FadeInstructionsOut() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // A swap still pending would fade the group back in when it completed.
    scheduler.CancelTarget(w_.instructions);
    w_.instructions->FadeTo(scheduler, 0.0f, kInstructionsSwapSeconds).SetTarget(w_.instructions);
}

void CardOpeningUI::LateUpdate(float /*dt*/) {
    if (shown_) {
        // The labels are canvas widgets and do not follow the world cards by themselves, so their
        // places are worked out again each frame.
        PlaceCardLabels();
    }
}

void CardOpeningUI::PlaceCardLabels() {
    for (int i = 0; i < CardOpeningWidgets::kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const CardOpeningTemplate& slot = stage_->Slot(i);
        // The count is tested first: slots beyond it are ignored whatever pose they hold, and
        // cardValueList_ has no entry for them.
        const bool faceUp = i < cardCount_ && !closing_ &&
                            (slot.GetPose() == CardOpeningTemplate::Pose::FaceUp ||
                             slot.GetPose() == CardOpeningTemplate::Pose::InRow);
        const bool inRow = faceUp && slot.GetPose() == CardOpeningTemplate::Pose::InRow;
        w_.newBadges[at]->SetActive(faceUp && slot.IsNew());
        w_.valueLabels[at]->SetActive(inRow);
        if (faceUp && slot.IsNew()) {
            PlaceOver(*w_.newBadges[at], i, 0.5f);
        }
        if (inRow) {
            w_.valueLabels[at]->SetText(FormatText(kCardPricePattern, {cardValueList_[at]}));
            PlaceOver(*w_.valueLabels[at], i, -0.5f);
        }
    }
}

void CardOpeningUI::PlaceOver(Widget& label, int slot, float yOffset) {
    // yOffset in card heights from its centre: +0.5 just above its top edge, -0.5 below.
    const Camera* camera = Camera::Main(GetScene());
    if (camera == nullptr) {
        return;
    }
    const Transform& t = stage_->Slot(slot).GetTransform();
    // Half the card's height plus 0.006 beyond the edge, in the card's own units. TransformPoint
    // applies the card's scale, so at the row scale of 0.8 the gap becomes 0.0048.
    const float lift = yOffset * (Card::kFaceSize.y + 0.012f);
    const auto point = camera->WorldToScreenPoint(t.TransformPoint({0.0f, lift, 0.0f}), canvas_.ScreenSize());
    if (!point) {
        return;
    }
    label.SetAnchoredPosition(canvas_.ScreenToCanvas(point->pixel));
}

void CardOpeningUI::HideCardLabels() {
    // LateUpdate stops placing labels once shown_ is false, so FinishClose needs this to switch
    // off those still on.
    for (int i = 0; i < CardOpeningWidgets::kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        w_.newBadges[at]->SetActive(false);
        w_.valueLabels[at]->SetActive(false);
    }
}

} // namespace qm
