/*
 * Fills one slot of an album page from the catalogue and the player's holdings. Awake builds the
 * card and its count label as children and hides the slot; each Setup then rewrites those same
 * objects, so nothing is created or destroyed as pages turn. The other methods use pointers set in
 * Awake, which must run first.
 */
#include "game/album/CardTemplate.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/core/Layers.hpp"
#include "game/store/CardSO.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

namespace qm {

void CardTemplate::Awake() {
    GameObject& cardObject = GetScene().CreateObject("Card", &GetTransform());
    cardObject.SetLayer(Layers::AlbumCard);
    face_ = &cardObject.AddComponent<MeshRenderer>(MeshShape::Box, Card::kFaceSize);
    // A trigger: the open book stands in front of the player and must never push anyone.
    cardObject.AddComponent<BoxCollider>(Card::kFaceSize).SetTrigger(true);
    card_ = &cardObject.AddComponent<Card>();

    GameObject& label = GetScene().CreateObject("Count", &GetTransform());
    label.GetTransform().SetLocalPosition({0.0f, kCountOffsetY, 0.0f});
    cardCountText_ = &label.AddComponent<WorldText>("", kCountLineHeight);
    cardCountText_->SetColor({0.1f, 0.1f, 0.12f, 1.0f});
    Object().SetActive(false);
}

// A null card is the normal way to clear a slot, as for the unused places on a page.
void CardTemplate::Setup(const CardSO* cardSO, CardRarity cardRarity, float cardValue) {
    if (cardSO == nullptr) {
        Hide();
        return;
    }
    Object().SetActive(true);
    card_->SetCardSO(*cardSO);
    card_->SetCardRarity(cardRarity);
    card_->SetCardValue(cardValue);
    const CardManager* cards = CardManager::Instance();
    // Copies are counted per ID and rarity, so the same card in two rarities has two separate
    // counts; without a manager the label reads "x0".
    const int count = cards != nullptr ? cards->GetCardCount(cardSO->ID, cardRarity) : 0;
    cardCountText_->SetText(FormatText(kCountPattern, {count}));
}

// The outline is taken off so that a refilled slot does not come back highlighted. The card's data
// is not cleared here: ask Shown() whether the slot is in use.
void CardTemplate::Hide() {
    SetHighlight(false);
    Object().SetActive(false);
}

const CardSO* CardTemplate::GetCardSO() const {
    return card_->GetCardSO();
}

CardRarity CardTemplate::GetCardRarity() const {
    return card_->GetCardRarity();
}

bool CardTemplate::Shown() const {
    return Object().ActiveInHierarchy();
}

const std::string& CardTemplate::CountText() const {
    return cardCountText_->Text();
}

void CardTemplate::SetHighlight(bool on) {
    face_->SetOutline(on);
}

bool CardTemplate::Highlighted() const {
    return face_->Outlined();
}

} // namespace qm
