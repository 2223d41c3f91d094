#pragma once

#include "game/store/Catalog.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <map>
#include <vector>

namespace qm {

// The scene's registry of catalog records: every ID kept in saves, order lines and events is
// turned back into its record here. Lookups scan the short authored lists and the first record
// with the ID wins; nullptr means no record carries it.
class IDManager : public Component, public SceneInstance<IDManager> {
public:
    explicit IDManager(const Catalog& catalog) : catalog_(catalog) {}

    const Catalog& GetCatalog() const { return catalog_; }
    const std::vector<ProductSO>& ProductList() const { return catalog_.productList; }
    const std::vector<FurnitureSO>& FurnitureList() const { return catalog_.furnitureList; }
    const std::vector<LicenseSO>& LicenseList() const { return catalog_.licenseList; }
    const std::vector<SectionSO>& SectionList() const { return catalog_.sectionList; }
    const std::vector<StorageSO>& StorageList() const { return catalog_.storageList; }
    const std::vector<BoxSO>& BoxList() const { return catalog_.boxList; }
    int CardRarityCount() const { return catalog_.CardRarityCount; }
    int CustomBundleProductCount() const { return catalog_.CustomBundleProductCount; }

    const ProductSO* GetProductFromID(int id) const;
    const FurnitureSO* GetFurnitureFromID(int id) const;
    const LicenseSO* GetLicenseFromID(int id) const;
    const SectionSO* GetSectionFromID(int id) const;
    const StorageSO* GetStorageFromID(int id) const;
    const BoxSO* GetBoxFromID(int id) const;
    // Picks the list by the ID's range (regular 1..R, primordial ..R+P, ghost ..R+P+G) and
    // searches only that one; an ID beyond all three is none without a search.
    const CardSO* GetCardFromID(int cardID) const;

    // Ordinary products only: the gift box draws its product from 1..this.
    int GetProductListCount() const;
    int GetLicenseListCount() const { return static_cast<int>(catalog_.licenseList.size()); }
    int GetSectionListCount() const { return static_cast<int>(catalog_.sectionList.size()); }
    int GetStorageListCount() const { return static_cast<int>(catalog_.storageList.size()); }
    // Distinct regular card-and-rarity entries a collection can hold.
    int GetCardListCount() const;

    const std::vector<CardSO>& GetCardList() const { return catalog_.cardList; }
    const std::vector<CardSO>& GetPrimordialCardList() const { return catalog_.primordialCardList; }
    const std::vector<CardSO>& GetGhostCardList() const { return catalog_.ghostCardList; }
    // The regular cards of an element in card-list order; nullptr when none has it, and always
    // before the scene has started (the index is built then).
    const std::vector<const CardSO*>* GetCardListFromElement(CardElement element) const;

protected:
    void Start() override;

private:
    const Catalog& catalog_;
    std::map<CardElement, std::vector<const CardSO*>> cardElementDictionary_;
};

} // namespace qm
