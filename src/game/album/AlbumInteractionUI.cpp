/*
 * Builds the open album's controls in code and keeps them in step with the book. Awake makes the
 * widget tree and leaves it hidden; Start applies the first sort and subscribes, so it relies on
 * the widgets Awake made. After that events drive the screen: the AlbumInteraction unit's start
 * and end show and hide it, and its card events switch the take button and fade the value. Presses
 * travel the other way, to the unit, while page numbers are read straight from the album. Two sort
 * IDs are kept, the one in force and the one the next press applies.
 */
#include "game/album/AlbumInteractionUI.hpp"

#include "game/album/Album.hpp"
#include "game/album/AlbumInteraction.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/core/ActionButton.hpp"
#include "game/core/ScreenStyle.hpp"
#include "game/player/MovementUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
constexpr glm::vec2 kButtonSize{240.0f, 96.0f};
constexpr glm::vec2 kSortSize{380.0f, 96.0f};
// The height also spaces what is stacked beside a counter: the take button and the value panel are
// offset by 2 * 60 + 80 = 200 from their edge, one margin beyond a counter that fills 60 to 140.
constexpr glm::vec2 kCounterSize{320.0f, 80.0f};
constexpr float kMargin = 60.0f;
// The money and level badges stay in the top-left corner and the clock in the top-right one: the
// controls sit under them (where the hidden overlay's buttons are).
constexpr float kBelowBadges = 300.0f;
constexpr float kBelowClock = 200.0f;
} // namespace

std::string AlbumInteractionUI::ValueText(float value) {
    return FormatText(kValuePattern, {value});
}

void AlbumInteractionUI::Awake() {
    root_ = &canvas_.AddChild<Widget>("AlbumInteractionUI");
    root_->StretchToParent();
    // The root covers the whole canvas, so as a raycast target it would catch the touches meant
    // for the book.
    root_->SetRaycastTarget(false);
    // The edges hold the controls; the middle stays open to the book, where the player looks at
    // a card and taps it.
    sortButton_ = &AddButton("Sort", "", {0.0f, 1.0f}, {kMargin, -kBelowBadges}, kSortSize);
    // A placeholder until Start: the Sort() there applies ID 0 and moves the label on to the name
    // of ID 1.
    sortButtonText_ = &sortButton_->SetText(std::string(kSortNames[0]));
    sortButtonText_->SetFontSize(ScreenStyle::ButtonSize);
    closeButton_ = &AddButton("Close", "Close", {1.0f, 1.0f}, {-kMargin, -kBelowClock}, kButtonSize);
    previousPageButton_ = &AddButton("PreviousPage", "<", {0.0f, 0.0f}, {kMargin, kMargin}, kButtonSize);
    nextPageButton_ = &AddButton("NextPage", ">", {1.0f, 0.0f}, {-kMargin, kMargin}, kButtonSize);
    takeButton_ =
        &AddButton("Take", "Take", {0.5f, 0.0f}, {0.0f, 2.0f * kMargin + kCounterSize.y}, kButtonSize);
    cardsCollectedCountText_ =
        &AddCounter("CardsCollected", {0.5f, 1.0f}, {0.0f, -kMargin}, kCounterSize, *root_);
    pageCountText_ = &AddCounter("PageCount", {0.5f, 0.0f}, {0.0f, kMargin}, kCounterSize, *root_);

    cardValueCG_ = &root_->AddChild<FadeGroup>("CardValue");
    cardValueCG_->SetAnchor({0.5f, 1.0f});
    cardValueCG_->SetPivot({0.5f, 1.0f});
    cardValueCG_->SetAnchoredPosition({0.0f, -2.0f * kMargin - kCounterSize.y});
    cardValueCG_->SetSize(kCounterSize);
    // Shown only: the look area beneath keeps its touches.
    cardValueCG_->SetBlocksRaycasts(false);
    cardValueCG_->SetRaycastTarget(false);
    // Selection changes only the alpha, never the active state, so the panel can fade both ways
    // from wherever it stands.
    cardValueCG_->SetAlpha(0.0f);
    cardValueAmountText_ = &AddCounter("Amount", {0.5f, 0.5f}, {0.0f, 0.0f}, kCounterSize, *cardValueCG_);
    cardValueAmountText_->SetFontSize(ScreenStyle::MoneySize);
    root_->SetActive(false);
}

Button& AlbumInteractionUI::AddButton(const char* name, const char* text, glm::vec2 anchor, glm::vec2 at,
                                      glm::vec2 size) {
    return AddActionButton(*root_, name, text, anchor, at, size);
}

// The pivot is set to the anchor, so the offset runs from the matching edge or corner: anchor
// {0.5, 0} with offset {0, 60} puts the panel's bottom edge 60 above the parent's. The caller gets
// the label, not the panel around it, so later calls on it restyle the text alone.
Label& AlbumInteractionUI::AddCounter(const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                                      Widget& parent) {
    auto& back = parent.AddChild<Image>(name);
    back.SetAnchor(anchor);
    back.SetPivot(anchor);
    back.SetAnchoredPosition(at);
    back.SetSize(size);
    back.SetColor(ScreenStyle::Panel);
    back.SetCornerRadius(ScreenStyle::CornerRadius);
    back.SetRaycastTarget(false);
    auto& label = back.AddChild<Label>("Text");
    label.StretchToParent(8.0f);
    label.SetFontSize(ScreenStyle::BodySize);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    return label;
}

void AlbumInteractionUI::Start() {
    // The overlay is made with the screens, after the subsystems: the album is handed to it now.
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->SetAlbum(&album_);
    }
    subscriptions_.push_back(sortButton_->OnClick.Subscribe([this] { Sort(); }));
    subscriptions_.push_back(previousPageButton_->OnClick.Subscribe([this] { PreviousPage(); }));
    subscriptions_.push_back(nextPageButton_->OnClick.Subscribe([this] { NextPage(); }));
    // Binding happens once, here: the unit must already exist for the close and take buttons and
    // the unit's events to be connected.
    if (AlbumInteraction* unit = AlbumInteraction::Instance()) {
        Bind(*unit);
    }
    // The game starts sorted by ID, the label naming the sort a press applies next.
    Sort();
    Hide();
}

// Close and take call the unit captured here, whereas paging and sorting look the unit up again at
// each press.
void AlbumInteractionUI::Bind(AlbumInteraction& unit) {
    AlbumInteraction* u = &unit;
    subscriptions_.push_back(closeButton_->OnClick.Subscribe([u] { u->Close(); }));
    subscriptions_.push_back(takeButton_->OnClick.Subscribe([u] { u->Take(); }));
    subscriptions_.push_back(unit.OnInteractionStarted.Subscribe([this](Interaction&) { Started(); }));
    subscriptions_.push_back(unit.OnInteractionEnd.Subscribe([this](Interaction&) { Ended(); }));
    subscriptions_.push_back(unit.OnCardInteractionStarted.Subscribe([this] { CardSelected(); }));
    subscriptions_.push_back(unit.OnCardInteractionEnded.Subscribe([this] { CardDeselected(); }));
}

void AlbumInteractionUI::OnDestroy() {
    // The handlers capture this object and use its widgets, so they are dropped before the widgets
    // are destroyed.
    subscriptions_.clear();
    if (root_ != nullptr) {
        // A running value fade works on a widget under the root, so it has to stop before the root
        // goes.
        GetScene().GetScheduler().CancelTarget(cardValueCG_);
        canvas_.DestroyChild(*root_);
        root_ = nullptr;
    }
}

// With no unit in the scene the collection is still sorted, through Album's static function; this
// does not touch either sort ID.
void AlbumInteractionUI::ApplySort(int sortID) {
    if (AlbumInteraction* unit = AlbumInteraction::Instance()) {
        unit->Sort(sortID);
    } else {
        Album::SortCollection(sortID);
    }
}

// Applies the sort the label names, then moves the label one step on, wrapping at MaxSortID. With
// nextSortID_ at 3 it sorts by value, the next ID becomes (3 + 1) % 4 = 0 and the label reads
// "Sort by ID".
void AlbumInteractionUI::Sort() {
    const int applied = nextSortID_;
    ApplySort(applied);
    previousSortID_ = applied;
    nextSortID_ = (applied + 1) % MaxSortID;
    sortButtonText_->SetText(std::string(kSortNames[static_cast<std::size_t>(nextSortID_)]));
}

// Repeats the sort in force without advancing the cycle. After Start and one press the IDs are 1
// and 2: this sorts by rarity again and the label keeps offering "Sort by Quantity".
void AlbumInteractionUI::SortWithPreviousID() {
    ApplySort(previousSortID_);
}

void AlbumInteractionUI::Started() {
    // Nothing is selected yet as the book opens; CardSelected brings the button back.
    takeButton_->SetActive(false);
    SyncButtons();
    const CardManager* cards = CardManager::Instance();
    const IDManager* ids = IDManager::Instance();
    cardsCollectedCountText_->SetText(
        FormatText(kCountPattern, {cards != nullptr ? cards->CardsCollected() : 0,
                                   ids != nullptr ? ids->GetCardListCount() : 0}));
    RefreshPageCount();
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->HideMovement();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->Hide();
    }
    // Cards collected since the last look are sorted in.
    SortWithPreviousID();
    Show();
}

void AlbumInteractionUI::Ended() {
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->ShowMovement();
    }
    if (OverlayUI* overlay = OverlayUI::Instance()) {
        overlay->Show();
    }
    Hide();
}

// The event alone does not guarantee a card: if the unit cannot hand one out, the value fades away
// instead of showing the previous card's amount.
void AlbumInteractionUI::CardSelected() {
    takeButton_->SetActive(true);
    Card* card = nullptr;
    const AlbumInteraction* unit = AlbumInteraction::Instance();
    if (unit != nullptr && unit->TryGetCardOut(card)) {
        cardValueAmountText_->SetText(ValueText(card->CardValue()));
        FadeValue(1.0f);
        return;
    }
    FadeValue(0.0f);
}

void AlbumInteractionUI::CardDeselected() {
    takeButton_->SetActive(false);
    FadeValue(0.0f);
}

void AlbumInteractionUI::FadeValue(float to) {
    Scheduler& scheduler = GetScene().GetScheduler();
    // A fade still running gives way, and the new one starts from where the label is.
    scheduler.Cancel(cardValueFade_);
    cardValueFade_ = cardValueCG_->FadeTo(scheduler, to, kFadeSeconds);
}

void AlbumInteractionUI::PreviousPage() {
    if (AlbumInteraction* unit = AlbumInteraction::Instance()) {
        unit->PreviousPage();
    }
    // The buttons and the counter are read back from the album after the move, so they are right
    // even when the page did not change.
    SyncButtons();
    RefreshPageCount();
}

void AlbumInteractionUI::NextPage() {
    if (AlbumInteraction* unit = AlbumInteraction::Instance()) {
        unit->NextPage();
    }
    SyncButtons();
    RefreshPageCount();
}

void AlbumInteractionUI::RefreshPageCount() {
    pageCountText_->SetText(FormatText(kCountPattern, {album_.CurrentPage(), album_.TotalPageCount()}));
}

// Hides the button that would leaf past an end: on spread 1 of 5 only ">" shows, on 5 of 5 only
// "<", and with a single spread neither.
void AlbumInteractionUI::SyncButtons() {
    previousPageButton_->SetActive(album_.CurrentPage() != 1);
    nextPageButton_->SetActive(album_.CurrentPage() != album_.TotalPageCount());
}

void AlbumInteractionUI::Show() {
    root_->SetActive(true);
}

void AlbumInteractionUI::Hide() {
    root_->SetActive(false);
}

// Asks the whole hierarchy, so a hidden canvas counts as not shown; after OnDestroy the root is
// null and the answer is false.
bool AlbumInteractionUI::IsShown() const {
    return root_ != nullptr && root_->ActiveInHierarchy();
}

} // namespace qm
