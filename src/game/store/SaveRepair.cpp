/*
 * Brings loaded save containers into line with the catalog and the numeric limits, changing them
 * in place. The constructor indexes the catalog by ID; each container-level call then walks its
 * fields, and those IDs decide what a saved record may name. List entries pass through Filter with
 * a predicate that corrects what can be corrected and returns false for an entry that has to go.
 * Changes are announced through Report, which also raises the shared counter repairs_, and a
 * container-level call returns how far that counter moved while it ran.
 */
#include "game/store/SaveRepair.hpp"

#include "game/store/Catalog.hpp"
#include "platform/Log.hpp"
#include "platform/SaveLimits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace qm {

namespace {

namespace limits = save_limits;

// Prints up to six significant digits, so a value just past a bound can read the same as the bound
// in a report. Infinities and NaN come out as words, which lets the callers report them before
// replacing them.
std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Num(const glm::vec3& v) {
    std::string text("(");
    text.append(Num(v.x)).append(", ").append(Num(v.y)).append(", ").append(Num(v.z)).append(")");
    return text;
}

// Builds the path of a list element for report lines: Index("Progression.BoxDataList", 3) gives
// "Progression.BoxDataList[3]".
std::string Index(const std::string& where, std::size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

// Keeps the elements for which keep(elementWhere, element) holds; the element is named by its
// position in the saved list, so a report line points into the file.
template <typename T, typename Keep>
void Filter(const std::string& where, std::vector<T>& list, Keep keep) {
    // keep is called once per element, in list order, and gets the element itself, so it may
    // repair it before accepting it. Callers depend on this order: their predicates carry running
    // counts and remember earlier entries. Rejected elements are released when the old contents
    // are replaced at the end.
    std::vector<T> kept;
    kept.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (keep(Index(where, i), list[i])) {
            kept.push_back(std::move(list[i]));
        }
    }
    list = std::move(kept); // the same list object: managers may hold it
}

// The enum was filled from a save and may hold a number that matches no enumerator, hence the test
// on the integer.
bool IsBoxSize(BoxSize size) {
    return IsValidEnum<BoxSize>(static_cast<int>(size), kBoxSizeCount);
}

bool IsRarity(CardRarity rarity) {
    return IsValidEnum<CardRarity>(static_cast<int>(rarity), kCardRarityCount);
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The limit applies to each axis separately, in both directions, and a coordinate exactly at the
// limit is still accepted.
bool InWorld(const glm::vec3& v) {
    auto near = [](float c) { return std::abs(c) <= limits::kMaxCoordinate; };
    return IsFinite(v) && near(v.x) && near(v.y) && near(v.z);
}

// Both ends count as amounts, so a price of 0 passes; negative values, infinities and NaN do not.
bool IsAmount(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= limits::kMaxMoney;
}

} // namespace

// The product and box maps keep pointers into the catalog's own lists, so the catalog must outlive
// this object and those lists must not be resized meanwhile. A null log redirects reports to the
// object's own log, so Report can use log_ without a check.
SaveRepair::SaveRepair(const Catalog& catalog, DecorCounts decor, RepairLog* log)
    : decor_(decor), log_(log != nullptr ? log : &ownLog_) {
    for (const ProductSO& product : catalog.productList) {
        products_.emplace(product.ID, &product); // the first record of an ID wins, as in lookups
    }
    // Bundle products are the last CustomBundleProductCount entries of the product list. With 50
    // products and a count of 3 the loop covers indices 47 to 49. A negative count is taken as 0,
    // and one larger than the list is cut to its size, since the unsigned subtraction below would
    // otherwise wrap around.
    const std::size_t bundles = static_cast<std::size_t>(std::max(0, catalog.CustomBundleProductCount));
    for (std::size_t i = catalog.productList.size() - std::min(bundles, catalog.productList.size());
         i < catalog.productList.size(); ++i) {
        bundleProducts_.insert(catalog.productList[i].ID);
    }
    // As with products, emplace leaves an existing entry alone, so the first box record of an ID
    // is the one used.
    for (const BoxSO& box : catalog.boxList) {
        boxes_.emplace(box.ID, &box);
    }
    for (const FurnitureSO& furniture : catalog.furnitureList) {
        furniture_.insert(furniture.ID);
    }
    for (const LicenseSO& license : catalog.licenseList) {
        licenses_.insert(license.ID);
    }
    for (const SectionSO& section : catalog.sectionList) {
        sections_.insert(section.ID);
    }
    // These are the IDs that may appear in UnlockedStorageSectionList; they are kept apart from
    // sections_ because the two lists are checked separately.
    for (const StorageSO& storage : catalog.storageList) {
        storageSections_.insert(storage.ID);
    }
    AddCards(catalog);
}

// A card counts only where the registry's lookup by ID range would find it.
void SaveRepair::AddCards(const Catalog& catalog) {
    // Running totals form the upper ends of the ID ranges. With 100 regular, 10 primordial and 5
    // ghost cards they are 100, 110 and 115, so a primordial card must have an ID in 101..110 and
    // a ghost card one in 111..115. A card whose ID lies outside the range of its own list is left
    // out.
    const int regular = static_cast<int>(catalog.cardList.size());
    const int primordial = regular + static_cast<int>(catalog.primordialCardList.size());
    const int ghost = primordial + static_cast<int>(catalog.ghostCardList.size());
    auto add = [&](const std::vector<CardSO>& list, int lo, int hi, std::optional<CardRarity> only) {
        for (const CardSO& card : list) {
            if (card.ID > lo && card.ID <= hi) {
                cards_.insert(card.ID);
                // Regular cards come with no rarity and stay out of specialCards_; RepairCard
                // tells the two groups apart by that absence.
                if (only) {
                    specialCards_.emplace(card.ID, *only);
                }
            }
        }
    };
    // The regular range has no practical lower end: an ID at or below 100 in the example above is
    // accepted, zero included.
    add(catalog.cardList, std::numeric_limits<int>::min(), regular, std::nullopt);
    add(catalog.primordialCardList, regular, primordial, CardRarity::Primordial);
    add(catalog.ghostCardList, primordial, ghost, CardRarity::Ghost);
}

// Returns null for an unknown ID, which callers use as the test for "not in the catalog". The
// record belongs to the catalog.
const ProductSO* SaveRepair::FindProduct(int id) const {
    const auto it = products_.find(id);
    return it == products_.end() ? nullptr : it->second;
}

const BoxSO* SaveRepair::FindBox(int id) const {
    const auto it = boxes_.find(id);
    return it == boxes_.end() ? nullptr : it->second;
}

// times lets one log entry stand for many equal faults while repairs_ still grows by the full
// number. A change made without calling this would be missing from the counts that the
// container-level calls return.
void SaveRepair::Report(const std::string& where, const std::string& what, int times) {
    log_->Add("save repair: " + where + ": " + what, times);
    repairs_ += times;
}

// Both ends are allowed values, and lo must not exceed hi. A value of 12 with the range 0..5 is
// reported as "12 is above 5; set to 5". The report is written before the assignment because it
// quotes the old value.
void SaveRepair::Clamp(const std::string& where, int& value, int lo, int hi) {
    if (value < lo || value > hi) {
        const int bounded = value < lo ? lo : hi;
        Report(where, std::to_string(value) + (value < lo ? " is below " : " is above ") +
                          std::to_string(bounded) + "; set to " + std::to_string(bounded));
        value = bounded;
    }
}

// Unlike Clamp, this does not move to the nearest end: an out-of-range value gets the fallback
// whichever side it is on. The fallback itself is not checked against the range.
void SaveRepair::ResetIfOutside(const std::string& where, int& value, int lo, int hi, int fallback) {
    if (value < lo || value > hi) {
        Report(where, std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                          std::to_string(hi) + "; set to " + std::to_string(fallback));
        value = fallback;
    }
}

// Position and rotation are judged separately, so a bad position does not cost a good rotation.
// Neither fault drops the record; both have a neutral replacement.
void SaveRepair::RepairPose(const std::string& where, glm::vec3& pos, glm::quat& rot) {
    if (!InWorld(pos)) {
        Report(where + ".pos", Num(pos) + " is not a position in the store; set to the origin");
        pos = glm::vec3(0.0f);
    }
    // The dot product of a quaternion with itself is its squared length, so the limits below are
    // on squares: under 1e-6 means a length under 0.001, too short to give a direction. A length
    // of 1.01 squares to 1.0201 and is normalised, while 1.0002 squares to about 1.0004 and is
    // left as it is. Components so large that the square overflows end in the identity branch too.
    const float lengthSquared = glm::dot(rot, rot);
    if (!std::isfinite(lengthSquared) || lengthSquared < 1e-6f) {
        Report(where + ".rot", "not a rotation; set to the identity");
        rot = glm::identity<glm::quat>();
    } else if (std::abs(lengthSquared - 1.0f) > 1e-3f) {
        // Only clearly wrong lengths: rewriting near-unit values would change every save.
        Report(where + ".rot", "length " + Num(std::sqrt(lengthSquared)) + "; normalised");
        rot = glm::normalize(rot);
    }
}

// Counts an entry only when it is accepted, so kept stops at limit: with a limit of 200 the 201st
// call is refused. Callers place it after the validity checks, so that entries those checks reject
// do not use up room. limit must not be negative, as the cast would turn it into a huge number.
bool SaveRepair::Room(const std::string& where, std::size_t& kept, int limit, const char* what) {
    if (kept >= static_cast<std::size_t>(limit)) {
        Report(where, "past the " + std::to_string(limit) + " " + what + " a store may hold; dropped");
        return false;
    }
    ++kept;
    return true;
}

// Has to be the first test in a predicate: the && or || chain stops here for a null entry, before
// the later calls dereference it.
bool SaveRepair::Present(const std::string& where, bool present) {
    if (!present) {
        Report(where, "no record; dropped");
    }
    return present;
}

template <typename T>
void SaveRepair::EnsureList(const std::string& where, SharedList<T>& list) {
    // Callers dereference the pointer right after this, so it must come before the list is
    // checked. An existing list object is left in place.
    if (!list) {
        Report(where, "no list; an empty one made");
        list = MakeSharedList<T>();
    }
}

void SaveRepair::RepairIdList(const std::string& where, std::vector<int>& ids,
                              const std::unordered_set<int>& known) {
    // A list of plain IDs is the cheapest thing to repeat in a file (two bytes an element): the
    // first of each kind of fault is reported and the rest only counted, so tens of millions of
    // them cost no more than a pass over the list.
    struct Fault {
        // Path and message describe the first occurrence only; count covers all of them, and first
        // is its index, used to order the two reports.
        std::string where;
        std::string what;
        int count = 0;
        std::size_t first = 0;
    };
    Fault unknown;
    Fault repeated;
    auto note = [&](Fault& fault, std::size_t i, const std::string& what) {
        // The post-increment makes only the first call store its text; later calls just raise the
        // count.
        if (fault.count++ == 0) {
            fault.first = i;
            fault.where = Index(where, i);
            fault.what = what;
        }
    };
    std::unordered_set<int> seen;
    std::size_t kept = 0;
    // Compacts in place: kept cannot exceed i, so a write does not overwrite an ID still to be
    // read. With 1, 2 and 3 known, the list 1, 9, 2, 1, 9 becomes 1, 2, with two unknown IDs
    // (first at index 1) and one repeat (at index 3).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        // Tested before the repeat check, so an unknown ID listed several times counts as unknown
        // each time and does not enter seen.
        if (!known.contains(id)) {
            note(unknown, i, "ID " + std::to_string(id) + " is not in the catalog; dropped");
        } else if (!seen.insert(id).second) {
            note(repeated, i, "ID " + std::to_string(id) + " is listed twice; dropped");
        } else {
            ids[kept++] = id;
        }
    }
    ids.resize(kept); // the same list object: managers may hold it
    // The two reports follow the order of the file: the fault that occurs first in the list is
    // logged first. In the example above that is the unknown ID, reported once with a count of 2.
    const bool unknownFirst = unknown.count > 0 && (repeated.count == 0 || unknown.first < repeated.first);
    for (const Fault* fault :
         unknownFirst ? std::array{&unknown, &repeated} : std::array{&repeated, &unknown}) {
        if (fault->count > 0) {
            Report(fault->where, fault->what, fault->count);
        }
    }
}

int SaveRepair::RepairProgression(ProgressionContainer& p) {
    const int before = repairs_;
    Clamp("Progression.CashierCount", p.CashierCount, 0, kMaxStaff);
    Clamp("Progression.RestockerCount", p.RestockerCount, 0, kMaxStaff);
    // With no floors at all the upper end would be -1, below the lower end; max keeps the range at
    // 0..0, so the index becomes 0. The wallpaper line does the same.
    Clamp("Progression.FloorIndex", p.FloorIndex, 0, std::max(0, decor_.floors - 1));
    Clamp("Progression.WallpaperIndex", p.WallpaperIndex, 0, std::max(0, decor_.wallpapers - 1));
    EnsureList("Progression.UnlockedLicenseList", p.UnlockedLicenseList);
    RepairIdList("Progression.UnlockedLicenseList", *p.UnlockedLicenseList, licenses_);
    EnsureList("Progression.UnlockedSectionList", p.UnlockedSectionList);
    RepairIdList("Progression.UnlockedSectionList", *p.UnlockedSectionList, sections_);
    EnsureList("Progression.UnlockedStorageSectionList", p.UnlockedStorageSectionList);
    RepairIdList("Progression.UnlockedStorageSectionList", *p.UnlockedStorageSectionList, storageSections_);
    EnsureList("Progression.UnlockedCardList", p.UnlockedCardList);
    RepairCards("Progression.UnlockedCardList", *p.UnlockedCardList);
    // Finiteness comes first because NaN would slip through the magnitude test: a comparison with
    // NaN is false.
    if (!std::isfinite(p.Money)) {
        // The new-game balance: also what a file save gives, where such a number is stored as null.
        const float fallback = ProgressionContainer{}.Money;
        Report("Progression.Money", Num(p.Money) + " is not an amount; set to " + Num(fallback));
        p.Money = fallback;
    } else if (std::abs(p.Money) > limits::kMaxMoney) {
        // Money may be negative, so the limit is on its magnitude and the sign is kept: a debt of
        // twice the maximum becomes a debt of exactly the maximum.
        const float bounded = std::copysign(limits::kMaxMoney, p.Money);
        Report("Progression.Money", Num(p.Money) + " is past " + Num(bounded) + "; set to " + Num(bounded));
        p.Money = bounded;
    }
    Clamp("Progression.Energy", p.Energy, 0, limits::kMaxEnergy);
    Clamp("Progression.DeliveryCount", p.DeliveryCount, 0, limits::kMaxTally);
    EnsureList("Progression.DeliveryOrders", p.DeliveryOrders);
    RepairOrders("Progression.DeliveryOrders", *p.DeliveryOrders);
    EnsureList("Progression.BoxDataList", p.BoxDataList);
    // Lives outside the predicate so that it carries over from one box to the next; the other
    // lists below have their own counters.
    std::size_t boxes = 0;
    Filter("Progression.BoxDataList", *p.BoxDataList, [&](const std::string& at, auto& box) {
        // The order matters: null test, then repair, then the limit. A box refused by RepairBox
        // therefore takes no place, while one past the limit may be reported for its repairs as
        // well as for being dropped.
        return Present(at, box != nullptr) && RepairBox(at, *box, "box dropped") &&
               Room(at, boxes, limits::kMaxLooseBoxes, "loose boxes");
    });
    EnsureList("Progression.FurnitureDataList", p.FurnitureDataList);
    std::size_t pieces = 0;
    Filter("Progression.FurnitureDataList", *p.FurnitureDataList, [&](const std::string& at, auto& piece) {
        return Present(at, piece != nullptr) && RepairFurniture(at, *piece) &&
               Room(at, pieces, limits::kMaxPlacedPieces, "pieces of furniture");
    });
    EnsureList("Progression.DisplayDataList", p.DisplayDataList);
    // Furniture, displays and racks share the same limit value but not a counter, so the limit
    // holds for each list by itself.
    std::size_t displays = 0;
    Filter("Progression.DisplayDataList", *p.DisplayDataList, [&](const std::string& at, auto& display) {
        return Present(at, display != nullptr) && RepairDisplay(at, *display) &&
               Room(at, displays, limits::kMaxPlacedPieces, "displays");
    });
    EnsureList("Progression.StorageDataList", p.StorageDataList);
    std::size_t racks = 0;
    Filter("Progression.StorageDataList", *p.StorageDataList, [&](const std::string& at, auto& storage) {
        return Present(at, storage != nullptr) && RepairStorage(at, *storage) &&
               Room(at, racks, limits::kMaxPlacedPieces, "storage racks");
    });
    Clamp("Progression.CurrentDay", p.CurrentDay, 0, limits::kMaxDay);
    // The lowest level is 1, unlike the neighbouring counters, which start at 0.
    Clamp("Progression.StoreLevel", p.StoreLevel, 1, limits::kMaxStoreLevel);
    Clamp("Progression.StoreExperience", p.StoreExperience, 0, limits::kMaxExperience);
    return repairs_ - before;
}

void SaveRepair::RepairCards(const std::string& where, std::vector<std::shared_ptr<CardQuantity>>& cards) {
    // The collection holds one entry per card and rarity; a repeat is folded into the first.
    std::map<std::pair<int, CardRarity>, CardQuantity*> first;
    Filter(where, cards, [&](const std::string& at, auto& card) {
        if (!Present(at, card != nullptr) || !RepairCard(at, *card)) {
            return false;
        }
        // The key is taken after RepairCard, so it has a known card and a permitted rarity. The
        // raw pointer stays valid while Filter moves the owning pointers, because the record
        // itself does not move. For a repeat, emplace inserts nothing and returns the earlier
        // entry: quantities 3 and 5 become 8 there, and that entry keeps its own value.
        const auto [it, isNew] = first.emplace(std::pair{card->cardID, card->rarity}, card.get());
        if (!isNew) {
            // Both are within the bound, so their sum fits; the bound then holds for the total.
            it->second->quantity = std::min(it->second->quantity + card->quantity, limits::kMaxCardCopies);
            Report(at, "repeats card " + std::to_string(card->cardID) + " in rarity " +
                           std::to_string(static_cast<int>(card->rarity)) + "; its quantity " +
                           std::to_string(card->quantity) + " added to the first entry, entry dropped");
        }
        return isNew;
    });
}

// Returns false when the entry cannot stand: unknown card, impossible rarity or no copies. An
// excessive quantity or a bad value is corrected instead, since the card is still owned.
bool SaveRepair::RepairCard(const std::string& where, CardQuantity& card) {
    if (!cards_.contains(card.cardID)) {
        Report(where, "cardID " + std::to_string(card.cardID) + " is not in the catalog; entry dropped");
        return false;
    }
    if (!IsRarity(card.rarity)) {
        Report(where, "rarity " + std::to_string(static_cast<int>(card.rarity)) +
                          " is not a card rarity; entry dropped");
        return false;
    }
    // Primordial and Ghost belong to the special cards alone, and each special card to its own.
    const auto special = specialCards_.find(card.cardID);
    // A special card must have exactly its own rarity; another card may have any rarity except
    // these two. A primordial card saved as Ghost is dropped, and so is a regular card saved as
    // Primordial.
    const bool specialRarity = card.rarity == CardRarity::Primordial || card.rarity == CardRarity::Ghost;
    if (special != specialCards_.end() ? card.rarity != special->second : specialRarity) {
        Report(where, "card " + std::to_string(card.cardID) + " never comes in rarity " +
                          std::to_string(static_cast<int>(card.rarity)) + "; entry dropped");
        return false;
    }
    if (card.quantity < 1) {
        Report(where, "quantity " + std::to_string(card.quantity) + " is below 1; entry dropped");
        return false;
    }
    // Quantities below 1 have already been refused, so only the upper end can take effect here.
    // RepairCards needs this bound before it adds two quantities.
    Clamp(where + ".quantity", card.quantity, 1, limits::kMaxCardCopies);
    if (!IsAmount(card.value)) {
        // 0 is what the start-up card value repair recomputes.
        Report(where, "value " + Num(card.value) + " is not a card value; set to 0");
        card.value = 0.0f;
    }
    return true;
}

void SaveRepair::RepairOrders(const std::string& where,
                              std::vector<std::shared_ptr<CartProductQuantity>>& orders) {
    int owed = 0; // each owed object is one scheduled delivery
    std::size_t lines = 0;
    Filter(where, orders, [&](const std::string& at, auto& line) {
        // RepairOrder has to run before the sum below: it brings the quantity into
        // 0..kMaxOrderQuantity, so a negative number cannot lower the total owed.
        if (!Present(at, line != nullptr) || !RepairOrder(at, *line) ||
            !Room(at, lines, limits::kMaxOwedDeliveries, "order lines")) {
            return false;
        }
        // The line that crosses the limit is cut to what is left. If the limit were 100 with 90
        // owed, a line of 15 would be cut to 10 and a following line of 1 dropped, while a line of
        // 0 would still be kept. A line dropped here has already been counted by Room.
        if (owed + line->quantity > limits::kMaxOwedDeliveries) {
            const int left = limits::kMaxOwedDeliveries - owed;
            Report(at, "quantity " + std::to_string(line->quantity) + " is past the " +
                           std::to_string(limits::kMaxOwedDeliveries) + " objects a delivery may owe; " +
                           (left > 0 ? "cut to " + std::to_string(left) : std::string("line dropped")));
            if (left <= 0) {
                return false;
            }
            line->quantity = left;
        }
        owed += line->quantity;
        return true;
    });
}

bool SaveRepair::RepairOrder(const std::string& where, CartProductQuantity& line) {
    // The kind must be checked before OrderNamesKnownThing, whose switch has no default: an
    // unknown number would fall out of it and be treated as a product.
    const int type = static_cast<int>(line.productType);
    if (!IsValidEnum<CartProduct>(type, kCartProductCount)) {
        Report(where, "productType " + std::to_string(type) + " is not an order kind; line dropped");
        return false;
    }
    if (!OrderNamesKnownThing(where, line)) {
        return false;
    }
    // A quantity of 0 is permitted and keeps its line.
    Clamp(where + ".quantity", line.quantity, 0, limits::kMaxOrderQuantity);
    return true;
}

bool SaveRepair::OrderNamesKnownThing(const std::string& where, const CartProductQuantity& line) {
    const std::string id = std::to_string(line.productID);
    // productID is looked up in a different set for each kind: furniture, box kinds or products.
    // Only the product case leaves the switch for the checks below, so boxSize is not examined for
    // the other two.
    switch (line.productType) {
    case CartProduct::FURNITURE:
        if (!furniture_.contains(line.productID)) {
            Report(where, "furniture ID " + id + " is not in the catalog; line dropped");
            return false;
        }
        return true;
    case CartProduct::BOX:
        if (FindBox(line.productID) == nullptr) {
            Report(where, "box kind " + id + " is not in the catalog; line dropped");
            return false;
        }
        return true;
    case CartProduct::PRODUCT:
        break;
    }
    const ProductSO* product = FindProduct(line.productID);
    if (product == nullptr) {
        Report(where, "productID " + id + " is not in the catalog; line dropped");
        return false;
    }
    // The size is confirmed to be a real enumerator before the product is asked about it.
    if (!IsBoxSize(line.boxSize) || !product->ContainsBoxSize(line.boxSize)) {
        Report(where, "product " + id + " has no packaging of box size " +
                          std::to_string(static_cast<int>(line.boxSize)) + "; line dropped");
        return false;
    }
    return true;
}

// action finishes the report text with what the caller does on false: "box dropped" for loose
// boxes, "place emptied" for boxes on a rack. The removal itself is left to the caller.
bool SaveRepair::RepairBox(const std::string& where, BoxData& box, const char* action) {
    const int size = static_cast<int>(box.boxSize);
    if (!IsBoxSize(box.boxSize)) {
        Report(where, "boxSize " + std::to_string(size) + " is not a box size; " + action);
        return false;
    }
    // A productID of -1 marks an empty box, which needs a valid size but no packaging check.
    if (box.productID != -1) {
        const ProductSO* product = FindProduct(box.productID);
        const std::string id = std::to_string(box.productID);
        if (product == nullptr) {
            Report(where, "productID " + id + " is not in the catalog; " + action);
            return false;
        }
        if (!product->ContainsBoxSize(box.boxSize)) {
            Report(where,
                   "product " + id + " has no packaging of box size " + std::to_string(size) + "; " + action);
            return false;
        }
    }
    RepairBoxCount(where, box);
    RepairPose(where, box.pos, box.rot);
    return true;
}

// Call only after RepairBox has confirmed the product and its packaging for this size: the lookups
// below are dereferenced without a null test.
void SaveRepair::RepairBoxCount(const std::string& where, BoxData& box) {
    if (box.productID == -1) {
        if (box.productCount != 0) {
            Report(where + ".productCount", std::to_string(box.productCount) + " in an empty box; set to 0");
            box.productCount = 0;
        }
        return;
    }
    const GridLayout* layout = FindProduct(box.productID)->GridLayoutInBox(box.boxSize);
    // The capacity of the product's grid in this box size is the upper end; a negative one in the
    // catalog counts as 0, keeping lo at or below hi.
    Clamp(where + ".productCount", box.productCount, 0, std::max(0, layout->productCount));
}

bool SaveRepair::RepairFurniture(const std::string& where, FurnitureData& furniture) {
    if (!furniture_.contains(furniture.furnitureID)) {
        Report(where, "furnitureID " + std::to_string(furniture.furnitureID) +
                          " is not in the catalog; furniture dropped");
        return false;
    }
    RepairPose(where, furniture.pos, furniture.rot);
    return true;
}

// Only an unknown furniture ID costs the whole display. Bad slots are emptied or adjusted where
// they are, so the slots after them keep their index.
bool SaveRepair::RepairDisplay(const std::string& where, DisplayData& display) {
    if (!furniture_.contains(display.furnitureID)) {
        Report(where, "furnitureID " + std::to_string(display.furnitureID) +
                          " is not in the catalog; display dropped");
        return false;
    }
    RepairPose(where, display.pos, display.rot);
    auto& slots = display.displayProductQuantityList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string at = Index(where + ".displayProductQuantityList", i);
        // The replacement record then goes through RepairSlot like a loaded one.
        if (!slots[i]) {
            Report(at, "no slot record; an empty slot made");
            slots[i] = std::make_shared<DisplayProductQuantity>();
        }
        RepairSlot(at, *slots[i]);
    }
    return true;
}

void SaveRepair::RepairSlot(const std::string& where, DisplayProductQuantity& slot) {
    // Checked before the early return below, so a slot without a product also ends up with a valid
    // rarity.
    if (!IsRarity(slot.cardRarity)) {
        Report(where + ".cardRarity",
               std::to_string(static_cast<int>(slot.cardRarity)) + " is not a card rarity; set to Basic");
        slot.cardRarity = CardRarity::Basic;
    }
    if (slot.productID == -1) {
        return;
    }
    const ProductSO* product = FindProduct(slot.productID);
    if (product == nullptr) {
        Report(where, "productID " + std::to_string(slot.productID) + " is not in the catalog; slot emptied");
        // Assigning a default record clears the place arrays and the rarity too, so nothing sized
        // for the unknown product remains.
        slot = DisplayProductQuantity{};
        return;
    }
    MatchGrid(where, slot, *product);
}

void SaveRepair::MatchGrid(const std::string& where, DisplayProductQuantity& slot, const ProductSO& product) {
    // The size both arrays must have, taken from the product's display grid; a negative count is
    // treated as 0.
    const std::size_t places =
        static_cast<std::size_t>(std::max(0, product.gridLayoutInDisplay.productCount));
    // Works for the int and the float array alike, since resize fills new elements with zero. For
    // a grid of 6, an array of 4 gains two zeros and an array of 8 loses its last two.
    auto fit = [&](const std::string& at, auto& array) {
        if (array.size() != places) {
            Report(at, std::to_string(array.size()) + " places for a display grid of " +
                           std::to_string(places) +
                           (array.size() < places ? "; padded with free places" : "; cut to the grid"));
            array.resize(places);
        }
    };
    fit(where + ".displayProductArray", slot.displayProductArray);
    // Runs after the fit, so values beyond the grid are already gone. Nonzero means occupied: 0,
    // 7, -3, 1 becomes 0, 1, 1, 1. However many values change, this counts as one repair.
    if (std::any_of(slot.displayProductArray.begin(), slot.displayProductArray.end(),
                    [](int place) { return place != 0 && place != 1; })) {
        Report(where + ".displayProductArray", "values other than 0 and 1; set to 1 (occupied)");
        std::replace_if(
            slot.displayProductArray.begin(), slot.displayProductArray.end(),
            [](int place) { return place != 0; }, 1);
    }
    // An empty value array is normal for a product that is not a bundle and stays empty. For a
    // bundle it is padded to the grid, and a non-empty one is fitted and checked whatever the
    // product.
    if (!IsBundle(slot.productID) && slot.bundleBoxValueArray.empty()) {
        return;
    }
    fit(where + ".bundleBoxValueArray", slot.bundleBoxValueArray);
    auto bad = [](float value) { return !IsAmount(value); };
    if (std::any_of(slot.bundleBoxValueArray.begin(), slot.bundleBoxValueArray.end(), bad)) {
        Report(where + ".bundleBoxValueArray", "values that are not amounts; set to 0");
        std::replace_if(slot.bundleBoxValueArray.begin(), slot.bundleBoxValueArray.end(), bad, 0.0f);
    }
}

bool SaveRepair::RepairStorage(const std::string& where, StorageData& storage) {
    if (!furniture_.contains(storage.furnitureID)) {
        Report(where,
               "furnitureID " + std::to_string(storage.furnitureID) + " is not in the catalog; rack dropped");
        return false;
    }
    RepairPose(where, storage.pos, storage.rot);
    // As in a display, slots are corrected in place and not removed, which keeps their positions
    // on the rack.
    auto& slots = storage.storageBoxQuantityList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string at = Index(where + ".storageBoxQuantityList", i);
        if (!slots[i]) {
            Report(at, "no slot record; an empty slot made");
            slots[i] = std::make_shared<StorageBoxQuantity>();
        }
        RepairStorageSlot(at, *slots[i]);
    }
    return true;
}

void SaveRepair::RepairStorageSlot(const std::string& where, StorageBoxQuantity& slot) {
    // Here -1 means that no box kind is assigned, and the slot's array is left untouched.
    if (slot.boxID == -1) {
        return;
    }
    const BoxSO* box = FindBox(slot.boxID);
    if (box == nullptr) {
        Report(where, "boxID " + std::to_string(slot.boxID) + " is not in the catalog; slot emptied");
        slot = StorageBoxQuantity{};
        return;
    }
    // The number of places comes from the box kind's storage grid, not from a product.
    const std::size_t places = static_cast<std::size_t>(std::max(0, box->gridLayoutInStorage.productCount));
    auto& array = slot.storageBoxArray;
    if (array.size() != places) {
        Report(where + ".storageBoxArray",
               std::to_string(array.size()) + " places for a storage grid of " + std::to_string(places) +
                   (array.size() < places ? "; padded with free places" : "; cut to the grid"));
        // Padding adds null pointers, which stand for free places. Cutting happens before the
        // boxes are examined, so those beyond the grid are covered by this one report.
        array.resize(places);
    }
    for (std::size_t k = 0; k < array.size(); ++k) {
        // Null places are skipped as free. A box that RepairBox refuses becomes null instead of
        // being erased, so its neighbours keep their places.
        if (array[k] && !RepairBox(Index(where + ".storageBoxArray", k), *array[k], "place emptied")) {
            array[k] = nullptr;
        }
    }
}

int SaveRepair::RepairTutorial(TutorialContainer& tutorial) {
    const int before = repairs_;
    // Step may go down to -1, one below the first counted step, and up to kTutorialFinishedStep
    // inclusive.
    Clamp("Tutorial.Step", tutorial.Step, -1, kTutorialFinishedStep);
    Clamp("Tutorial.Checkouts", tutorial.Checkouts, 0, limits::kMaxTally);
    return repairs_ - before;
}

int SaveRepair::RepairObjective(ObjectiveContainer& objective) {
    const int before = repairs_;
    // Steps past the chain are the objective manager's to map back.
    Clamp("Objective.Step", objective.Step, 0, limits::kMaxTally);
    Clamp("Objective.Checkouts", objective.Checkouts, 0, limits::kMaxTally);
    Clamp("Objective.ProductOrdered", objective.ProductOrdered, 0, limits::kMaxTally);
    Clamp("Objective.FurnitureOrdered", objective.FurnitureOrdered, 0, limits::kMaxTally);
    Clamp("Objective.CardPacksOpened", objective.CardPacksOpened, 0, limits::kMaxTally);
    return repairs_ - before;
}

int SaveRepair::RepairPrice(PriceContainer& price) {
    const int before = repairs_;
    EnsureList("Price.PlayerProductPriceList", price.PlayerProductPriceList);
    // Rarity is part of the key, so one product may have a separate price for each rarity.
    std::set<std::pair<int, CardRarity>> seen;
    Filter("Price.PlayerProductPriceList", *price.PlayerProductPriceList,
           [&](const std::string& at, auto& entry) {
               if (!Present(at, entry != nullptr) || !RepairPrice(at, *entry)) {
                   return false;
               }
               // An entry joins seen only after passing RepairPrice, so a rejected one does not
               // block a later good one: if product 12 is listed at -1 and then at 5 in the same
               // rarity, the first is dropped and the second kept.
               if (!seen.emplace(entry->productID, entry->rarity).second) {
                   // Lookups take the first price of a product and rarity; a repeat is never seen.
                   Report(at,
                          "repeats the price of product " + std::to_string(entry->productID) + "; dropped");
                   return false;
               }
               return true;
           });
    if (!std::isfinite(price.PlayerEventFee) || price.PlayerEventFee < 0.0f ||
        price.PlayerEventFee > kMaxEventFee) {
        // A finite fee moves to the nearest end, so -3 becomes 0. NaN and infinities get the
        // default instead; clamping could not repair NaN.
        const float bounded = std::isfinite(price.PlayerEventFee)
                                  ? std::clamp(price.PlayerEventFee, 0.0f, kMaxEventFee)
                                  : PriceContainer{}.PlayerEventFee;
        Report("Price.PlayerEventFee", Num(price.PlayerEventFee) + " is outside 0.." + Num(kMaxEventFee) +
                                           "; set to " + Num(bounded));
        price.PlayerEventFee = bounded;
    }
    return repairs_ - before;
}

// Reads the entry without changing it: a bad price is not adjusted to a bound, as that would
// invent a price the player did not set.
bool SaveRepair::RepairPrice(const std::string& where, const ProductPrice& price) {
    const char* fallback = "; dropped, the product sells at its minimum price";
    if (FindProduct(price.productID) == nullptr) {
        Report(where, "productID " + std::to_string(price.productID) + " is not in the catalog" + fallback);
        return false;
    }
    if (!IsRarity(price.rarity)) {
        Report(where, "rarity " + std::to_string(static_cast<int>(price.rarity)) + " is not a card rarity" +
                          fallback);
        return false;
    }
    if (!IsAmount(price.price)) {
        Report(where, "price " + Num(price.price) + " is not an amount" + fallback);
        return false;
    }
    return true;
}

int SaveRepair::RepairSettings(SettingsContainer& settings) {
    const int before = repairs_;
    // A default-constructed container supplies the replacements, so they follow the defaults
    // declared there.
    const SettingsContainer defaults;
    const float s = settings.Sensitivity;
    // Zero is refused while the maximum itself is accepted. A value outside goes back to the
    // default, not to the nearest end, because the open lower end has no nearest valid value.
    if (!std::isfinite(s) || s <= 0.0f || s > kMaxSensitivity) {
        Report("Settings.Sensitivity",
               Num(s) + " is outside (0, " + Num(kMaxSensitivity) + "]; set to " + Num(defaults.Sensitivity));
        settings.Sensitivity = defaults.Sensitivity;
    }
    const float mouse = settings.MouseSensitivity;
    if (!std::isfinite(mouse) || mouse <= 0.0f || mouse > kMaxMouseSensitivity) {
        Report("Settings.MouseSensitivity", Num(mouse) + " is outside (0, " + Num(kMaxMouseSensitivity) +
                                                "]; set to " + Num(defaults.MouseSensitivity));
        settings.MouseSensitivity = defaults.MouseSensitivity;
    }
    // These three are small whole-number settings with inclusive ranges, so 0..3 allows four
    // values. One outside its range returns to the default.
    ResetIfOutside("Settings.GraphicQuality", settings.GraphicQuality, 0, 3, defaults.GraphicQuality);
    ResetIfOutside("Settings.TargetFrameRate", settings.TargetFrameRate, 0, 2, defaults.TargetFrameRate);
    ResetIfOutside("Settings.ScreenResolution", settings.ScreenResolution, 0, 3, defaults.ScreenResolution);
    return repairs_ - before;
}

} // namespace qm
