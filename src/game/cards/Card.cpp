/*
 * Derives a card's texts, materials, art size and face texture from two inputs, the catalog record
 * and the rarity. A new record goes through Setup, which fills the texts and then calls
 * CardVisual; a new rarity goes to CardVisual directly. Both paths end in DressRenderer, which
 * waits for a record, so the two setters can be called in either order.
 */
#include "game/cards/Card.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/store/CardSO.hpp"
#include "platform/GameObject.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

// Keeps a pointer, not a copy, so the record must stay alive until the card is given another one
// or reset.
void Card::SetCardSO(const CardSO& cardSO) {
    cardSO_ = &cardSO;
    Setup();
}

void Card::SetCardRarity(CardRarity cardRarity) {
    // A rarity read from outside that names none is shown as the plainest card, never indexed.
    cardRarity_ = CardRarityTable::IsRarity(cardRarity) ? cardRarity : CardRarity::Basic;
    CardVisual();
}

// Card 7 with rarity value 3 and element value 2 gives "card:7:3:2".
std::string Card::FaceTextureName(int cardID, CardRarity rarity, CardElement element) {
    return "card:" + std::to_string(cardID) + ":" + std::to_string(static_cast<int>(rarity)) + ":" +
           std::to_string(static_cast<int>(element));
}

std::string Card::FaceTexture() const {
    return cardSO_ == nullptr ? std::string()
                              : FaceTextureName(cardSO_->ID, cardRarity_, cardSO_->cardElement);
}

void Card::Start() {
    Setup();
}

void Card::OnPoolReset() {
    cardSO_ = nullptr;
    cardRarity_ = CardRarity::Basic;
    cardValue_ = 0.0f;
    nameText_.clear();
    attackText_.clear();
    healthText_.clear();
    CardVisual();
    // DressRenderer skips a card without a record, so the old face has to be cleared here.
    if (auto* renderer = Object().GetComponent<MeshRenderer>()) {
        renderer->SetTexture(std::string());
    }
}

void Card::Setup() {
    if (cardSO_ == nullptr) {
        return;
    }
    nameText_ = cardSO_->cardName;
    attackText_ = std::to_string(cardSO_->cardAttack);
    healthText_ = std::to_string(cardSO_->cardHealth);
    CardVisual();
}

void Card::CardVisual() {
    const int rarity = static_cast<int>(cardRarity_);
    // These range tests rely on the order of the enum: values up to FullArt get plain art, later
    // ones up to ExFoil are foil throughout, and the rest, Ghost aside, get foil art in a cutout
    // frame. A rarity inserted in between takes the look of its range.
    if (rarity <= static_cast<int>(CardRarity::FullArt)) {
        frameMaterial_ = CardMaterial::Cutout;
        artMaterial_ = CardMaterial::Plain;
    } else if (rarity <= static_cast<int>(CardRarity::ExFoil)) {
        frameMaterial_ = CardMaterial::Foil;
        artMaterial_ = CardMaterial::Foil;
    } else if (cardRarity_ == CardRarity::Ghost) {
        frameMaterial_ = CardMaterial::Cutout;
        artMaterial_ = CardMaterial::GhostFoil;
    } else {
        frameMaterial_ = CardMaterial::Cutout;
        artMaterial_ = CardMaterial::Foil;
    }
    const bool fullArt = cardRarity_ == CardRarity::FullArt || cardRarity_ == CardRarity::FullArtFoil ||
                         cardRarity_ == CardRarity::Primordial || cardRarity_ == CardRarity::Ghost;
    artSize_ = fullArt ? kFullArtSize : kNormalArtSize;
    const std::string description = cardSO_ == nullptr ? std::string() : cardSO_->cardDescription;
    descriptionText_ =
        "<color=blue>[" + std::string(CardRarityTable::Name(cardRarity_)) + "]</color>\r\n" + description;
    DressRenderer();
}

void Card::DressRenderer() const {
    if (auto* renderer = Object().GetComponent<MeshRenderer>(); renderer != nullptr && cardSO_ != nullptr) {
        renderer->SetTexture(FaceTexture());
    }
}

} // namespace qm
