#include "game/cards/CardOpeningUI.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardOpeningEffect.hpp"
#include "game/cards/CardOpeningTemplate.hpp"
#include "game/cards/CardRarityTable.hpp"
#include "game/cards/PackDraw.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/Layers.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/core/signals/PackRevealClosed.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace qm {

namespace {
constexpr glm::quat kPackUpright{1.0f, 0.0f, 0.0f, 0.0f};

glm::quat PackTurn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
} // namespace

void CardOpeningUI::Awake() {
    w_ = CardOpeningWidgets::Build(canvas_);
    stage_ = std::make_unique<CardOpeningStage>(GetScene(), GetTransform());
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
    subscriptions_.push_back(w_.closeButton->OnClick.Subscribe([this] { TapToReveal(); }));
}

void CardOpeningUI::OnDestroy() {
    subscriptions_.clear();
    GetScene().GetScheduler().CancelTarget(this);
    if (w_.root != nullptr) {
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
        TakePack(*cardPack);
    }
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
    packId_ = 0;
    cardOpenRotation_ = kPackUpright;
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
        hiddenScreens_.push_back({&screen, screen.LifeToken(), screen.Alpha()});
        screen.SetAlpha(0.0f);
    }
}

void CardOpeningUI::RestoreOtherScreens() {
    for (const HiddenScreen& hidden : hiddenScreens_) {
        if (!hidden.life.expired() && hidden.widget->Alpha() <= 0.0f) {
            hidden.widget->SetAlpha(hidden.alpha);
        }
    }
    hiddenScreens_.clear();
}

void CardOpeningUI::TakePack(GameObject& pack) {
    packId_ = pack.Id();
    // Held up before the camera, the pack is out of the world: nothing may bump or find it.
    std::vector<Collider*> colliders;
    pack.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        collider->SetEnabled(false);
    }
    packCollidersOff_ = true;
    if (auto* body = pack.GetComponent<Rigidbody>()) {
        packWasKinematic_ = body->IsKinematic();
        body->SetKinematic(true);
    }
    Transform& t = pack.GetTransform();
    t.SetParent(&stage_->PackAnchor(), false);
    pack.SetLayerRecursively(Layers::CardReveal);
    t.SetLocalPosition(CardOpeningStage::kPackStart);
    t.SetLocalRotation(kPackUpright);
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.Scale(t, t.LocalScale() * kPackGrowScale, kPackGrowSeconds);
    scheduler.MoveLocalY(t, CardOpeningStage::kPackStart.y + kPackRise, kPackSpinSeconds);
    SpinPack(pack);
}

void CardOpeningUI::SpinPack(GameObject& pack) {
    Transform* t = &pack.GetTransform();
    GetScene()
        .GetScheduler()
        .Value(0.0f, 360.0f, kPackSpinSeconds,
               [t](float degrees) { t->SetLocalRotation(PackTurn(degrees, glm::vec3(1.0f, 0.0f, 0.0f))); })
        .SetTarget(&pack)
        .OnComplete([this, t] { cardOpenRotation_ = t->LocalRotation(); });
}

GameObject* CardOpeningUI::Pack() const {
    GameObject* pack = packId_ == 0 ? nullptr : GetScene().FindById(packId_);
    // Taken back by someone else meanwhile: it is no longer the reveal's to move.
    if (pack == nullptr || pack->GetTransform().Parent() != &stage_->PackAnchor()) {
        return nullptr;
    }
    return pack;
}

// ---- opening it -------------------------------------------------------------------------------

void CardOpeningUI::OpenCardPack() {
    if (!shown_ || closing_ || tapOpenCount_ >= MaxTapToOpenCardCount) {
        return;
    }
    ++tapOpenCount_;
    if (GameObject* pack = Pack()) {
        ShakePack(*pack);
    }
    Cue(GetScene(), AudioName::Cash);
    if (tapOpenCount_ < MaxTapToOpenCardCount) {
        return;
    }
    w_.tapToOpenCardPackButton->SetActive(false);
    FadeInstructionsOut();
    DrawPack();
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.DelayedCall(
        kThrowDelay,
        [this] {
            ThrowPack();
            GetScene().GetScheduler().DelayedCall(
                kThrowSeconds, [this] { ShowRevealControls(); }, this);
        },
        this);
}

void CardOpeningUI::ShakePack(GameObject& pack) {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(&pack);
    Transform* t = &pack.GetTransform();
    const glm::quat rest = cardOpenRotation_;
    t->SetLocalRotation(rest);
    // Only the look is random here: the shake must not move the simulation's draws.
    Random& looks = GetScene().LooksRand();
    glm::vec3 axis{looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f), looks.Range(-1.0f, 1.0f)};
    axis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : glm::vec3(0.0f, 0.0f, 1.0f);
    scheduler
        .Value(0.0f, kShakeDegrees, kShakeSeconds,
               [t, rest, axis](float degrees) { t->SetLocalRotation(rest * PackTurn(degrees, axis)); })
        .SetPingPong(2)
        .SetTarget(&pack);
}

void CardOpeningUI::DrawPack() {
    cardList_.clear();
    cardValueList_.clear();
    const IDManager* ids = IDManager::Instance();
    CardManager* cards = CardManager::Instance();
    if (ids == nullptr || cards == nullptr) {
        return;
    }
    const PackOpened opened = PackDraw(GetScene(), *ids, *cards).Open(cardPackType_, cardElement_);
    const int count = std::min(static_cast<int>(opened.cards.size()), MaxCardRevealCount);
    for (int i = 0; i < count; ++i) {
        const PackOpened::DrawnCard& drawn = opened.cards[static_cast<std::size_t>(i)];
        const CardSO* card = ids->GetCardFromID(drawn.cardID);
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
        stage_->Slot(i).Object().SetActive(false);
    }
}

void CardOpeningUI::ThrowPack() {
    for (int i = 0; i < cardCount_; ++i) {
        stage_->Slot(i).Object().SetActive(true);
    }
    GameObject* pack = Pack();
    if (pack == nullptr) {
        return;
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(pack);
    Transform& t = pack->GetTransform();
    scheduler.MoveLocal(t, t.LocalPosition() + kThrowMove, kThrowSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([this, id = pack->Id()] {
            if (GameObject* thrown = GetScene().FindById(id)) {
                ReleasePack(*thrown);
            }
        });
    scheduler
        .RotateLocal(t, t.LocalRotation() * PackTurn(kThrowRoll, glm::vec3(0.0f, 0.0f, 1.0f)), kThrowSeconds)
        .SetEase(Ease::OutSine);
    Cue(GetScene(), AudioName::Interact);
}

void CardOpeningUI::ReleasePack(GameObject& pack) {
    if (pack.GetTransform().Parent() != &stage_->PackAnchor()) {
        return;
    }
    packId_ = 0;
    if (packCollidersOff_) {
        std::vector<Collider*> colliders;
        pack.GetComponentsInChildren(colliders);
        for (Collider* collider : colliders) {
            collider->SetEnabled(true);
        }
        packCollidersOff_ = false;
    }
    if (auto* body = pack.GetComponent<Rigidbody>()) {
        body->SetKinematic(packWasKinematic_);
    }
    pack.SetLayerRecursively(Layers::Product);
    GetScene().Pool().Give(pack);
    if (pack.ActiveSelf() && !pack.PendingDestroy()) {
        GetScene().Destroy(pack); // not a pooled item: the empty wrapper simply goes
    }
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
        BlockFor(kSpecialBlockSeconds);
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
            text->SetText(FormatText(kTotalValuePattern, {total}));
            Cue(GetScene(), AudioName::GiveMoney);
        });
}

// ---- closing ----------------------------------------------------------------------------------

void CardOpeningUI::Close() {
    closing_ = true;
    openedCard_ = false;
    w_.tapToRevealCardButton->SetActive(false);
    w_.skipButton->SetActive(false);
    w_.closeButton->SetActive(false);
    // The play screens return before the hand hears of the close, so whatever it hides on
    // ending stays hidden.
    RestoreOtherScreens();
    GetScene().Signals().Raise(PackRevealClosed{});
    if (StoreLevelController* level = StoreLevelController::Instance()) {
        level->UpdateStoreExperience(kOpenExperience);
    }
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(w_.root);
    w_.root->FadeTo(scheduler, 0.0f, kScreenFadeSeconds, Ease::InSine).SetTarget(w_.root).OnComplete([this] {
        FinishClose();
    });
}

void CardOpeningUI::FinishClose() {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(this);
    scheduler.CancelTargets({w_.root, w_.instructions, w_.totalValueText});
    if (GameObject* pack = Pack()) {
        ReleasePack(*pack); // closed before its throw ended
    }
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
    scheduler.CancelTarget(w_.instructions);
    w_.instructions->FadeTo(scheduler, 0.0f, kInstructionsSwapSeconds).SetTarget(w_.instructions);
}

void CardOpeningUI::LateUpdate(float /*dt*/) {
    if (shown_) {
        PlaceCardLabels();
    }
}

void CardOpeningUI::PlaceCardLabels() {
    for (int i = 0; i < CardOpeningWidgets::kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const CardOpeningTemplate& slot = stage_->Slot(i);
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
    const float lift = yOffset * (Card::kFaceSize.y + 0.012f);
    const auto point = camera->WorldToScreenPoint(t.TransformPoint({0.0f, lift, 0.0f}), canvas_.ScreenSize());
    if (!point) {
        return;
    }
    label.SetAnchoredPosition(canvas_.ScreenToCanvas(point->pixel));
}

void CardOpeningUI::HideCardLabels() {
    for (int i = 0; i < CardOpeningWidgets::kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        w_.newBadges[at]->SetActive(false);
        w_.valueLabels[at]->SetActive(false);
    }
}

} // namespace qm
