/*
 * Turns IDs back into catalog records by scanning the catalog's own vectors, and hands out
 * pointers into them, so those vectors must not grow or be reordered while a pointer is in use.
 * Only the element lookup uses an index, which Start builds; the other getters work as soon as the
 * object exists.
 */
#include "game/store/IDManager.hpp"

namespace qm {

namespace {
template <typename Record>
const Record* FirstWithID(const std::vector<Record>& records, int id) {
    for (const Record& record : records) {
        if (record.ID == id) {
            return &record;
        }
    }
    return nullptr;
}

int Size(const std::vector<CardSO>& cards) {
    return static_cast<int>(cards.size());
}
} // namespace

// Clearing first keeps a repeated run from listing each card twice. The index stores addresses of
// cardList elements, not copies.
void IDManager::Start() {
    cardElementDictionary_.clear();
    for (const CardSO& card : catalog_.cardList) {
        cardElementDictionary_[card.cardElement].push_back(&card);
    }
}

const ProductSO* IDManager::GetProductFromID(int id) const {
    return FirstWithID(catalog_.productList, id);
}
const FurnitureSO* IDManager::GetFurnitureFromID(int id) const {
    return FirstWithID(catalog_.furnitureList, id);
}
const LicenseSO* IDManager::GetLicenseFromID(int id) const {
    return FirstWithID(catalog_.licenseList, id);
}
const SectionSO* IDManager::GetSectionFromID(int id) const {
    return FirstWithID(catalog_.sectionList, id);
}
const StorageSO* IDManager::GetStorageFromID(int id) const {
    return FirstWithID(catalog_.storageList, id);
}
const BoxSO* IDManager::GetBoxFromID(int id) const {
    return FirstWithID(catalog_.boxList, id);
}

// The limits are running totals, so card IDs must continue from one list into the next. With 100
// regular and 20 primordial cards, ID 110 is looked up among the primordial cards alone.
const CardSO* IDManager::GetCardFromID(int cardID) const {
    const int regular = Size(catalog_.cardList);
    const int primordial = regular + Size(catalog_.primordialCardList);
    const int ghost = primordial + Size(catalog_.ghostCardList);
    if (cardID <= regular) {
        return FirstWithID(catalog_.cardList, cardID);
    }
    if (cardID <= primordial) {
        return FirstWithID(catalog_.primordialCardList, cardID);
    }
    if (cardID <= ghost) {
        return FirstWithID(catalog_.ghostCardList, cardID);
    }
    return nullptr;
}

// Takes the card products and the bundle back out of productList: 191 entries with 130 cards and
// one bundle leave 60.
int IDManager::GetProductListCount() const {
    return static_cast<int>(catalog_.productList.size()) - Size(catalog_.cardList) -
           Size(catalog_.primordialCardList) - Size(catalog_.ghostCardList) -
           catalog_.CustomBundleProductCount;
}

int IDManager::GetCardListCount() const {
    return Size(catalog_.cardList) * catalog_.CardRarityCount;
}

const std::vector<const CardSO*>* IDManager::GetCardListFromElement(CardElement element) const {
    const auto it = cardElementDictionary_.find(element);
    return it == cardElementDictionary_.end() ? nullptr : &it->second;
}

} // namespace qm
