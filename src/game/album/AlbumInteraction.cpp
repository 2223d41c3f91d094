/*
 * Lets the player pick cards from the open album by looking and tapping. Each Update first finds
 * the card slot at the centre of the view, then checks the first touch against that selection, and
 * a quick, still tap takes the card into the hand. The selection, cardProduct_, is changed through
 * SetProduct, which keeps the highlight, the remembered card and the events in step. Object() is
 * the album in use; without one, paging and leaving do nothing, while sorting still reorders the
 * collection.
 */
#include "game/album/AlbumInteraction.hpp"

#include "game/album/CardTemplate.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/core/Feedback.hpp"
#include "game/player/InteractionController.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/CardSO.hpp"
#include "platform/Scene.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TouchArea.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

float AlbumInteraction::Now() const {
    return static_cast<float>(GetScene().GetTime().time);
}

void AlbumInteraction::Received(Album& /*album*/) {
    Cue(GetScene(), AudioName::Interact);
}

// The gaze runs first so that a touch is judged against this frame's selection, not the last
// one's.
void AlbumInteraction::Update(float /*dt*/) {
    const Camera* camera = Camera::Main(GetScene());
    if (Object() == nullptr || camera == nullptr) {
        return;
    }
    Gaze(*camera);
    ReadTouch(*camera);
}

// The collider sits on a child of the slot, so the template is looked for exactly one level up.
// Null means the ray met something that is not a card slot.
CardTemplate* AlbumInteraction::SlotOf(const Collider& collider) {
    const Transform* parent = collider.Object().GetTransform().Parent();
    return parent != nullptr ? parent->Owner().GetComponent<CardTemplate>() : nullptr;
}

void AlbumInteraction::Gaze(const Camera& camera) {
    // Slots are refilled with other cards when a page turns or the collection is sorted, so the
    // same pointer may show a new card. Card and rarity are therefore compared with those noted at
    // selection. Deselecting also clears lastInteracted_, which lets the ray below pick the same
    // slot again in this call.
    if (cardProduct_ != nullptr && (!cardProduct_->Shown() || cardProduct_->GetCardSO() != selectedCardSO_ ||
                                    static_cast<int>(cardProduct_->GetCardRarity()) != selectedRarity_)) {
        // The page under the eye changed: what is looked at is found again.
        SetProduct(nullptr);
    }
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (world == nullptr) {
        return;
    }
    const auto hit = world->Raycast(camera.ViewportCentreRay(), settings_.raycastDistance,
                                    settings_.interactableLayer, true);
    // Looking at nothing drops the selection, whereas hitting something that is not a slot,
    // further down, keeps it.
    if (!hit) {
        if (cardProduct_ != nullptr) {
            SetProduct(nullptr);
        }
        return;
    }
    CardTemplate* slot = SlotOf(*hit->collider);
    // Staying on the same collider must not select again, or the highlight and the started event
    // would be repeated every frame.
    if (hit->collider == lastInteracted_ || slot == nullptr) {
        return;
    }
    lastInteracted_ = hit->collider;
    SetProduct(slot);
}

bool AlbumInteraction::RayMeetsSelected(const Ray& ray) const {
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (world == nullptr || cardProduct_ == nullptr) {
        return false;
    }
    const auto hit = world->Raycast(ray, settings_.raycastDistance, settings_.interactableLayer, true);
    return hit && SlotOf(*hit->collider) == cardProduct_;
}

// Follows one finger from press to release. Nothing is read while no card is selected, so a press
// made then cannot become a tap.
void AlbumInteraction::ReadTouch(const Camera& camera) {
    const auto* input = GetScene().GetService<TouchInput>();
    if (cardProduct_ == nullptr || input == nullptr || input->TouchCount() == 0) {
        return;
    }
    const Touch& touch = input->GetTouch(0);
    // The screen's buttons keep their touches; the look area passes them on to the book.
    if (const auto* canvas = GetScene().GetService<Canvas>()) {
        const Widget* owner = canvas->CapturedBy(touch.fingerId);
        if (owner != nullptr && dynamic_cast<const TouchArea*>(owner) == nullptr) {
            return;
        }
    }
    if (touch.phase == TouchPhase::Began) {
        touchFinger_ = touch.fingerId;
        touchDownAt_ = touch.position;
        touchLooked_ = false;
        const bool onCard = RayMeetsSelected(camera.ScreenPointToRay(touch.position, input->ScreenSize()));
        lastTouchedCard_ = onCard ? cardProduct_ : nullptr;
        // Minus infinity makes the time since the press infinite, so a press off the card can
        // never pass the quick test.
        lastTouchedCardProduct_ = onCard ? Now() : -std::numeric_limits<float>::infinity();
        return;
    }
    if (touch.fingerId != touchFinger_) {
        return;
    }
    // The tolerance is given for a screen 1080 pixels high and grows with the height: at 2160 it
    // doubles.
    const float slop = kTouchSlopPixels * input->ScreenSize().y / 1080.0f;
    // Once set it stays set until the next press, so a finger that wanders off and comes back
    // still counts as looking around.
    touchLooked_ = touchLooked_ || glm::distance(touch.position, touchDownAt_) > slop;
    if (touch.phase != TouchPhase::Ended) {
        return;
    }
    touchFinger_ = -1;
    // A tap begins and ends on the same selected card, quickly; a longer press takes nothing.
    const bool quick = Now() - lastTouchedCardProduct_ < kTapSeconds;
    // The gaze goes on running while the finger is down, so the selection may have moved to
    // another slot since the press.
    const bool same = lastTouchedCard_ != nullptr && lastTouchedCard_ == cardProduct_;
    lastTouchedCard_ = nullptr;
    lastTouchedCardProduct_ = -std::numeric_limits<float>::infinity();
    // The release point is tested as well, since the view may have moved under a finger that
    // stayed still.
    if (quick && !touchLooked_ && same &&
        RayMeetsSelected(camera.ScreenPointToRay(touch.position, input->ScreenSize()))) {
        Take();
    }
}

// Moving straight from one card to another raises the started event again with no ended event
// between; ended is raised only when the selection becomes empty.
void AlbumInteraction::SetProduct(CardTemplate* cardTemplate) {
    if (cardProduct_ != nullptr) {
        cardProduct_->SetHighlight(false);
    }
    cardProduct_ = cardTemplate;
    if (cardTemplate == nullptr) {
        selectedCardSO_ = nullptr;
        selectedRarity_ = -1;
        lastInteracted_ = nullptr;
        OnCardInteractionEnded.Raise();
        return;
    }
    selectedCardSO_ = cardTemplate->GetCardSO();
    selectedRarity_ = static_cast<int>(cardTemplate->GetCardRarity());
    cardTemplate->SetHighlight(true);
    OnCardInteractionStarted.Raise();
}

bool AlbumInteraction::TryGetCardOut(Card*& card) const {
    card = cardProduct_ != nullptr ? &cardProduct_->GetCard() : nullptr;
    return card != nullptr;
}

void AlbumInteraction::Take() {
    Album* album = Object();
    CardTemplate* selected = cardProduct_;
    if (album == nullptr || selected == nullptr || selected->GetCardSO() == nullptr) {
        return;
    }
    // Copied now because Album::Take may hide this very slot, and the card must still be named
    // afterwards to remove it.
    const int cardID = selected->GetCardSO()->ID;
    const CardRarity rarity = selected->GetCardRarity();
    // Must come before RemoveCard: the album empties the card's place only if the count is still
    // 1, and after the removal the last copy would count 0.
    Product* item = album->Take(*selected);
    if (item == nullptr) {
        return; // the card has no item to become: it stays in the collection
    }
    if (CardManager* cards = CardManager::Instance()) {
        cards->RemoveCard(cardID, rarity);
    }
    // The album's interaction ends before the dispatcher is handed the item, so the two do not
    // overlap.
    Close();
    // The card goes into the hand as if the player had tapped it lying in the world.
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->SetInteractable(item);
        dispatcher->Interact(InteractType::Tap);
    }
    selected->SetHighlight(false);
    if (cardProduct_ != nullptr) {
        SetProduct(nullptr);
    }
}

void AlbumInteraction::Close() {
    Album* album = Object();
    if (album == nullptr) {
        return;
    }
    // Album::Close first completes any opening or page turn still running, so this may be called
    // at any moment.
    album->Close();
    Cue(GetScene(), AudioName::Interact);
    if (cardProduct_ != nullptr) {
        SetProduct(nullptr);
    }
    ClearObject();
    lastInteracted_ = nullptr;
    if (InteractionController* dispatcher = InteractionController::Instance()) {
        dispatcher->InteractionEnd(*this);
    } else {
        // With no dispatcher to end the interaction, the component switches itself off.
        SetInteractionEnabled(false);
    }
}

// Tells the caller whether there was a book to put away.
bool AlbumInteraction::TryLeave() {
    if (Object() == nullptr) {
        return false;
    }
    Close();
    return true;
}

void AlbumInteraction::Sort(int sortID) {
    // The collection is sorted even with the book shut: the game starts sorted by ID.
    if (Album* album = Object()) {
        // Also refills the open spread, so the next gaze drops the selection if its slot now shows
        // another card.
        album->Sort(sortID);
        return;
    }
    Album::SortCollection(sortID);
}

// The album itself ignores the request during an animation or at the first spread, so no check is
// needed here.
void AlbumInteraction::PreviousPage() {
    if (Album* album = Object()) {
        album->PreviousPage();
    }
}

void AlbumInteraction::NextPage() {
    if (Album* album = Object()) {
        album->NextPage();
    }
}

int AlbumInteraction::CurrentPage() const {
    const Album* album = Object();
    // Pages count from 1, so 0 can only mean that no album is open.
    return album != nullptr ? album->CurrentPage() : 0;
}

int AlbumInteraction::TotalPageCount() const {
    const Album* album = Object();
    return album != nullptr ? album->TotalPageCount() : 0;
}

} // namespace qm
