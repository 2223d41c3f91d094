#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"

#include <string>

namespace qm {

class Card;
class MeshRenderer;
class WorldText;
struct CardSO;

// One card place on an album page: a card lying on the page, with the number of copies held
// printed under it. The card is the slot's child and carries the collider the album's gaze
// finds; a slot with nothing to show is hidden as a whole.
class CardTemplate : public Component {
public:
    static constexpr const char* kCountPattern = "x{0}";
    // Under the card, in the page's own plane.
    static constexpr float kCountOffsetY = -0.051f;
    static constexpr float kCountLineHeight = 0.012f;

    // With no card the slot is hidden; otherwise it shows the card in that rarity, carrying
    // that value, and the copies held of it.
    void Setup(const CardSO* cardSO, CardRarity cardRarity, float cardValue);
    void Hide();

    const CardSO* GetCardSO() const;
    CardRarity GetCardRarity() const;
    bool Shown() const;
    Card& GetCard() const { return *card_; }
    const std::string& CountText() const;

    // The outline of the card the player looks at.
    void SetHighlight(bool on);
    bool Highlighted() const;

protected:
    void Awake() override;

private:
    Card* card_ = nullptr;
    MeshRenderer* face_ = nullptr;
    WorldText* cardCountText_ = nullptr;
};

} // namespace qm
