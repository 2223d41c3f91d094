#pragma once

#include "game/store/BoxData.hpp"
#include "game/store/CardQuantity.hpp"
#include "game/store/CartProductQuantity.hpp"
#include "game/store/DisplayData.hpp"
#include "game/store/FurnitureData.hpp"
#include "game/store/SaveFields.hpp"
#include "game/store/StorageData.hpp"

#include <memory>
#include <string>

namespace qm {

// Everything the store has built up. The owner managers adopt the lists (the list objects
// themselves) and read and write the numbers here on every access.
struct ProgressionContainer {
    bool IsNew = true; // the game has never got past its first scene start
    bool IsDaySummaryOpened = false;
    int CashierCount = 0;
    int RestockerCount = 0;
    std::string StoreName; // empty: the default name
    int FloorIndex = 0;
    int WallpaperIndex = 0;
    SharedList<int> UnlockedLicenseList = MakeSharedList<int>();
    SharedList<int> UnlockedSectionList = MakeSharedList<int>();
    SharedList<int> UnlockedStorageSectionList = MakeSharedList<int>();
    SharedList<std::shared_ptr<CardQuantity>> UnlockedCardList =
        MakeSharedList<std::shared_ptr<CardQuantity>>();
    float Money = 250.0f;
    int Energy = 50;
    int DeliveryCount = 0;
    // Bought and not yet delivered, oldest first.
    SharedList<std::shared_ptr<CartProductQuantity>> DeliveryOrders =
        MakeSharedList<std::shared_ptr<CartProductQuantity>>();
    // Loose boxes only; racked boxes are saved with their rack.
    SharedList<std::shared_ptr<BoxData>> BoxDataList = MakeSharedList<std::shared_ptr<BoxData>>();
    // Furniture that is neither a display nor a storage rack.
    SharedList<std::shared_ptr<FurnitureData>> FurnitureDataList =
        MakeSharedList<std::shared_ptr<FurnitureData>>();
    SharedList<std::shared_ptr<DisplayData>> DisplayDataList = MakeSharedList<std::shared_ptr<DisplayData>>();
    SharedList<std::shared_ptr<StorageData>> StorageDataList = MakeSharedList<std::shared_ptr<StorageData>>();
    int CurrentDay = 0;
    int StoreLevel = 1;
    int StoreExperience = 0; // gathered within the current level

    static constexpr auto SaveFields() {
        using P = ProgressionContainer;
        return std::tuple{Field("IsNew", &P::IsNew),
                          Field("IsDaySummaryOpened", &P::IsDaySummaryOpened),
                          Field("CashierCount", &P::CashierCount),
                          Field("RestockerCount", &P::RestockerCount),
                          Field("StoreName", &P::StoreName),
                          Field("FloorIndex", &P::FloorIndex),
                          Field("WallpaperIndex", &P::WallpaperIndex),
                          Field("UnlockedLicenseList", &P::UnlockedLicenseList),
                          Field("UnlockedSectionList", &P::UnlockedSectionList),
                          Field("UnlockedStorageSectionList", &P::UnlockedStorageSectionList),
                          Field("UnlockedCardList", &P::UnlockedCardList),
                          Field("Money", &P::Money),
                          Field("Energy", &P::Energy),
                          Field("DeliveryCount", &P::DeliveryCount),
                          Field("DeliveryOrders", &P::DeliveryOrders),
                          Field("BoxDataList", &P::BoxDataList),
                          Field("FurnitureDataList", &P::FurnitureDataList),
                          Field("DisplayDataList", &P::DisplayDataList),
                          Field("StorageDataList", &P::StorageDataList),
                          Field("CurrentDay", &P::CurrentDay),
                          Field("StoreLevel", &P::StoreLevel),
                          Field("StoreExperience", &P::StoreExperience)};
    }
};

} // namespace qm
