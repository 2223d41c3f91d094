/*
 * Builds a small catalog in code, without reading files, from records that carry little more than
 * an ID. Fields not set here keep whatever default their type gives them.
 */
#include "support/SaveTestCatalog.hpp"

namespace qm::test {

namespace {
template <typename Record>
Record WithID(int id) {
    Record record;
    record.ID = id;
    return record;
}
} // namespace

ProductSO MakeProduct(int id, BoxSize packaging, int perBox, int displayPlaces) {
    ProductSO product;
    product.ID = id;
    GridLayout box;
    box.boxSize = packaging;
    box.productCount = perBox;
    product.gridLayoutInBoxList.push_back(box);
    product.gridLayoutInDisplay.productCount = displayPlaces;
    return product;
}

Catalog MakeCatalog() {
    Catalog catalog;
    catalog.productList = {MakeProduct(1, BoxSize::_20x20x10, 12, 6),
                           MakeProduct(2, BoxSize::_15x15x15, 8, 4), MakeProduct(3, BoxSize::_8x8x8, 20, 10),
                           MakeProduct(1001, BoxSize::_20x20x20, 1, 4)};
    // Box IDs count from 0, while the furniture, license, section and storage IDs below count from
    // 1.
    for (int size = 0; size < kBoxSizeCount; ++size) {
        BoxSO box;
        box.ID = size;
        box.gridLayoutInStorage.productCount = 4;
        catalog.boxList.push_back(box);
    }
    for (int id = 1; id <= 3; ++id) {
        catalog.furnitureList.push_back(WithID<FurnitureSO>(id));
        catalog.licenseList.push_back(WithID<LicenseSO>(id));
        catalog.sectionList.push_back(WithID<SectionSO>(id));
        catalog.storageList.push_back(WithID<StorageSO>(id));
    }
    // Card IDs run on across the three lists (1 and 2, then 3, then 4), so no ID appears in two of
    // them.
    catalog.cardList = {WithID<CardSO>(1), WithID<CardSO>(2)};
    catalog.primordialCardList = {WithID<CardSO>(3)};
    catalog.ghostCardList = {WithID<CardSO>(4)};
    return catalog;
}

} // namespace qm::test
