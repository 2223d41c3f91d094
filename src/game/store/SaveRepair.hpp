#pragma once

#include "game/store/BoxData.hpp"
#include "game/store/CardQuantity.hpp"
#include "game/store/CartProductQuantity.hpp"
#include "game/store/DisplayData.hpp"
#include "game/store/FurnitureData.hpp"
#include "game/store/ObjectiveContainer.hpp"
#include "game/store/PriceContainer.hpp"
#include "game/store/ProgressionContainer.hpp"
#include "game/store/RepairLog.hpp"
#include "game/store/SettingsContainer.hpp"
#include "game/store/StorageData.hpp"
#include "game/store/TutorialContainer.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qm {

struct BoxSO;
struct Catalog;
struct ProductSO;

// How many floor finishes and wallpapers the store offers (scene data, not in the catalog).
struct DecorCounts {
    int floors = 8;
    int wallpapers = 8;
};

// Makes loaded save containers safe to play: an edited, old or damaged save must never crash
// or corrupt the game. Every index and enumeration is bounded, every ID is checked against the
// catalog (records that name nothing are dropped or emptied), array lengths are matched to
// their grids, non-finite numbers are replaced, and counts, amounts and positions are held to
// the save limits. Each repair is one report into a RepairLog:
// "save repair: Progression.BoxDataList[3]: productID 999 is not in the catalog; box dropped",
// where the index is the record's position in the saved list; the log sums reports of one kind
// up into one line. Without a log of the caller's, the repair's own is written when it ends.
class SaveRepair {
public:
    static constexpr int kMaxStaff = 8; // cashiers, and restockers, a store can hire
    static constexpr float kMaxEventFee = 100.0f;
    static constexpr float kMaxSensitivity = 10.0f;
    static constexpr float kMaxMouseSensitivity = 5.0f; // degrees per pixel
    static constexpr int kTutorialFinishedStep = 13;

    explicit SaveRepair(const Catalog& catalog, DecorCounts decor = {}, RepairLog* log = nullptr);

    // Each returns the number of repairs it made.
    int RepairProgression(ProgressionContainer& progression);
    int RepairTutorial(TutorialContainer& tutorial);
    int RepairObjective(ObjectiveContainer& objective);
    int RepairPrice(PriceContainer& price);
    int RepairSettings(SettingsContainer& settings);

private:
    // `times` repairs of one kind, `where` and `what` naming the first of them.
    void Report(const std::string& where, const std::string& what, int times = 1);
    void Clamp(const std::string& where, int& value, int lo, int hi);
    void ResetIfOutside(const std::string& where, int& value, int lo, int hi, int fallback);
    bool Present(const std::string& where, bool present);
    // False (and reported) when `kept` records of a list already reach its limit; else counts one.
    bool Room(const std::string& where, std::size_t& kept, int limit, const char* what);
    void RepairPose(const std::string& where, glm::vec3& pos, glm::quat& rot);
    template <typename T>
    void EnsureList(const std::string& where, SharedList<T>& list);
    void RepairIdList(const std::string& where, std::vector<int>& ids, const std::unordered_set<int>& known);

    void RepairCards(const std::string& where, std::vector<std::shared_ptr<CardQuantity>>& cards);
    bool RepairCard(const std::string& where, CardQuantity& card);
    void RepairOrders(const std::string& where, std::vector<std::shared_ptr<CartProductQuantity>>& orders);
    bool RepairOrder(const std::string& where, CartProductQuantity& line);
    bool OrderNamesKnownThing(const std::string& where, const CartProductQuantity& line);
    // False when the box must go; `action` says what that means where it lies.
    bool RepairBox(const std::string& where, BoxData& box, const char* action);
    void RepairBoxCount(const std::string& where, BoxData& box);
    bool RepairFurniture(const std::string& where, FurnitureData& furniture);
    bool RepairDisplay(const std::string& where, DisplayData& display);
    void RepairSlot(const std::string& where, DisplayProductQuantity& slot);
    void MatchGrid(const std::string& where, DisplayProductQuantity& slot, const ProductSO& product);
    bool RepairStorage(const std::string& where, StorageData& storage);
    void RepairStorageSlot(const std::string& where, StorageBoxQuantity& slot);
    bool RepairPrice(const std::string& where, const ProductPrice& price);

    void AddCards(const Catalog& catalog);
    const ProductSO* FindProduct(int id) const;
    const BoxSO* FindBox(int id) const;
    bool IsBundle(int productID) const { return bundleProducts_.contains(productID); }

    DecorCounts decor_;
    RepairLog ownLog_;
    RepairLog* log_;
    std::unordered_map<int, const ProductSO*> products_;
    std::unordered_map<int, const BoxSO*> boxes_;
    std::unordered_set<int> bundleProducts_;
    std::unordered_set<int> furniture_;
    std::unordered_set<int> licenses_;
    std::unordered_set<int> sections_;
    std::unordered_set<int> storageSections_;
    std::unordered_set<int> cards_;
    std::unordered_map<int, CardRarity> specialCards_; // primordial and ghost cards: their one rarity
    int repairs_ = 0;
};

} // namespace qm
