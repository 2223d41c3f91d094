#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"

#include <glm/vec3.hpp>
#include <string>

namespace qm {

struct CardSO;

// How a rarity dresses a card: what its frame and its art are drawn with.
enum class CardMaterial { Plain, Cutout, Foil, GhostFoil };

// One catalog card in one rarity, as a thing in the world: in the pack reveal, in the album, in the
// hand and on a card display. It carries the value it was made with, so a card keeps its worth
// wherever it travels. Its texts and look follow the record and the rarity; the window paints the
// face from FaceTexture() and draws the texts.
class Card : public Component {
public:
    static constexpr glm::vec3 kNormalArtSize{0.0525f, 0.0525f, 0.1f};
    static constexpr glm::vec3 kFullArtSize{0.06f, 0.0575f, 0.1f};
    // The face's size in metres (width, height, thickness).
    static constexpr glm::vec3 kFaceSize{0.063f, 0.088f, 0.002f};

    const CardSO* GetCardSO() const { return cardSO_; }
    // Stores the record and sets the texts from it.
    void SetCardSO(const CardSO& cardSO);
    CardRarity GetCardRarity() const { return cardRarity_; }
    // Stores the rarity and applies its look.
    void SetCardRarity(CardRarity cardRarity);
    float CardValue() const { return cardValue_; }
    void SetCardValue(float value) { cardValue_ = value; }

    const std::string& NameText() const { return nameText_; }
    const std::string& AttackText() const { return attackText_; }
    const std::string& HealthText() const { return healthText_; }
    // The rarity's name in blue brackets on the first line, the card's description below.
    const std::string& DescriptionText() const { return descriptionText_; }
    glm::vec3 ArtSize() const { return artSize_; }
    CardMaterial FrameMaterial() const { return frameMaterial_; }
    CardMaterial ArtMaterial() const { return artMaterial_; }
    // The generated face this card is drawn with: "card:<id>:<rarity>:<element>", or "" before a
    // record is set. The window paints it (frame, element colour and symbol, emblem).
    std::string FaceTexture() const;

    static std::string FaceTextureName(int cardID, CardRarity rarity, CardElement element);

protected:
    void Start() override;
    // Back in the pool a card shows nothing: the next use dresses it afresh.
    void OnPoolReset() override;

private:
    void Setup();
    void CardVisual();
    void DressRenderer() const;

    const CardSO* cardSO_ = nullptr;
    CardRarity cardRarity_ = CardRarity::Basic;
    float cardValue_ = 0.0f;
    std::string nameText_;
    std::string attackText_;
    std::string healthText_;
    std::string descriptionText_;
    glm::vec3 artSize_ = kNormalArtSize;
    CardMaterial frameMaterial_ = CardMaterial::Cutout;
    CardMaterial artMaterial_ = CardMaterial::Plain;
};

} // namespace qm
