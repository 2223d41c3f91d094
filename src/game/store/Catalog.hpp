#pragma once

#include "game/store/BoxSO.hpp"
#include "game/store/CardSO.hpp"
#include "game/store/FurnitureSO.hpp"
#include "game/store/LicenseSO.hpp"
#include "game/store/LightPresetSO.hpp"
#include "game/store/ObjectiveSO.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/SectionSO.hpp"
#include "game/store/SoundSO.hpp"
#include "game/store/StorageSO.hpp"

#include <vector>

namespace qm {

// The authored, read-only design data, loaded once (CatalogLoader) and shared by every scene.
// Licenses point into productList, so a catalog is moved, never copied.
struct Catalog {
    Catalog() = default;
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;
    Catalog(Catalog&&) = default;
    Catalog& operator=(Catalog&&) = default;

    // Ordinary products (IDs 1..n without gaps), then one product per card, then the bundle product.
    std::vector<ProductSO> productList;
    std::vector<FurnitureSO> furnitureList;
    std::vector<LicenseSO> licenseList;
    std::vector<SectionSO> sectionList;
    std::vector<StorageSO> storageList;
    std::vector<CardSO> cardList;
    std::vector<CardSO> primordialCardList;
    std::vector<CardSO> ghostCardList;
    std::vector<BoxSO> boxList;
    std::vector<ObjectiveSO> objectiveList;
    SoundSO sounds;
    LightPresetSO dayLight;
    int CardRarityCount = 12;
    int CustomBundleProductCount = 1;
};

} // namespace qm
