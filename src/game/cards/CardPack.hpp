#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"

namespace qm {

// What a card pack draws when it is opened: its element (only Basic packs draw by it) and its
// kind. Every card pack item carries one, set from its product's pack data.
class CardPack : public Component {
public:
    CardElement GetCardElement() const { return cardElement_; }
    CardPackType GetCardPackType() const { return cardPackType_; }
    void Set(CardElement element, CardPackType type) {
        cardElement_ = element;
        cardPackType_ = type;
    }

private:
    CardElement cardElement_ = CardElement::Water;
    CardPackType cardPackType_ = CardPackType::Basic;
};

} // namespace qm
