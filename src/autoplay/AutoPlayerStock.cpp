#include "autoplay/AutoPlayer.hpp"
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/boxes/Storage.hpp"
#include "game/boxes/StorageManager.hpp"
#include "game/boxes/StorageSlot.hpp"
#include "game/computer/CartTabUI.hpp"
#include "game/computer/Computer.hpp"
#include "game/computer/ComputerCanvasUI.hpp"
#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ComputerInteractionUI.hpp"
#include "game/computer/ComputerManager.hpp"
#include "game/computer/ProductPurchaseSingleUI.hpp"
#include "game/computer/RecyclableProductScroller.hpp"
#include "game/computer/StoreTabUI.hpp"
#include "game/core/IInteractable.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/ordering/DeliveryController.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/shelves/Product.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "game/stocking/BoxInteractionUI.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace qm {

namespace {

constexpr float kBooted = ComputerCanvasUI::kBootSeconds + ComputerCanvasUI::kScreenSaverFadeSeconds + 0.1f;
constexpr float kReserve = 40.0f;     // kept back beyond the rent, for change and the unexpected
constexpr int kMaxBoxesAtOnce = 12;   // a morning's carrying
constexpr float kRestockBelow = 0.5f; // a slot under half full is topped up from the racks
constexpr float kOrderBelow = 0.75f;  // a slot under three quarters full is ordered for
// An eye over open floor in the middle of the shop, where a box can always be let go.
constexpr glm::vec3 kOpenFloor{7.0f, SimHands::kEye, 5.0f};

// QM_SIM_TRACE=1 in the environment tells what the player does and what stopped it.
void Trace(const char* what, glm::vec3 where = glm::vec3(0.0f)) {
    static const bool on = std::getenv("QM_SIM_TRACE") != nullptr;
    if (on) {
        std::fprintf(stderr, "sim: %s (%.2f %.2f %.2f)\n", what, static_cast<double>(where.x),
                     static_cast<double>(where.y), static_cast<double>(where.z));
    }
}

BoxInteraction& Unit() {
    return *BoxInteraction::Instance();
}
BoxInteractionUI& BoxButtons() {
    return *BoxInteractionUI::Instance();
}

int Capacity(const ProductSO& product) {
    return std::max(1, product.gridLayoutInDisplay.productCount);
}

int PerBox(const ProductSO& product, BoxSize size) {
    const GridLayout* layout = product.GridLayoutInBox(size);
    return layout != nullptr ? std::max(1, layout->productCount) : 1;
}

// Where to stand and look to use a slot: in front of its volume, at eye height. side -1 looks
// from the other side, for a piece whose standing point is authored behind it.
void FrontOf(const GameObject& slotObject, const Transform& standingPoint, const Transform& piece, float side,
             glm::vec3& eye, glm::vec3& target) {
    const auto& volume = *slotObject.GetComponent<BoxCollider>();
    const Transform& t = slotObject.GetTransform();
    glm::vec3 front = standingPoint.Position() - piece.Position();
    front.y = 0.0f;
    front = side * (glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 centre = t.TransformPoint(volume.Center());
    target = centre + front * (volume.Size().z * 0.5f - 0.01f);
    eye = target + front * 0.8f;
    eye.y = SimHands::kEye;
}

} // namespace

bool AutoPlayer::AimAtSlot(const GameObject& slotObject, const Transform& standingPoint,
                           const Transform& piece, const std::function<bool()>& aimed) {
    for (const float side : {1.0f, -1.0f}) {
        glm::vec3 eye;
        glm::vec3 target;
        FrontOf(slotObject, standingPoint, piece, side, eye, target);
        if (!hands_.Standable(eye)) {
            continue;
        }
        hands_.Look(eye, target);
        hands_.RunFor(0.1f);
        if (aimed()) {
            return true;
        }
    }
    Trace("cannot aim at the slot", slotObject.GetTransform().Position());
    ++troubles_.unseen;
    return false;
}

std::vector<DisplaySlot*> AutoPlayer::ShelfSlots() const {
    std::vector<DisplaySlot*> slots;
    for (Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
        const Display* display = piece->Object().GetComponent<Display>();
        if (display == nullptr) {
            continue;
        }
        for (DisplaySlot* slot : display->DisplaySlotArray()) {
            if (slot->IsAvailable() && slot->GetPriceTag() != nullptr) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

std::vector<Box*> AutoPlayer::FloorBoxes() const {
    const std::vector<Box*> racked = StorageManager::Instance()->GetBoxList();
    std::vector<Box*> lying;
    for (Box* box : BoxManager::Instance()->GetBoxList()) {
        if (std::find(racked.begin(), racked.end(), box) == racked.end() &&
            box->Object().ActiveInHierarchy() && box != Unit().HeldBox()) {
            lying.push_back(box);
        }
    }
    return lying;
}

void AutoPlayer::Restock() {
    TraceStock("morning");
    unreachable_.clear(); // another morning, another look
    stuckOnRack_.clear();
    ReceiveDelivery(); // what is still lying about from yesterday
    UseRackBoxes();
    if (Order()) {
        DeliveryController& delivery = *DeliveryController::Instance();
        hands_.RunUntil([&delivery] { return !delivery.HasPendingDelivery(); }, 60.0f);
        hands_.RunFor(1.5f); // the last boxes fall and settle
        ReceiveDelivery();
    }
    PriceShelves();
    TraceStock("stocked");
}

void AutoPlayer::TraceStock(const char* when) const {
    static const bool on = std::getenv("QM_SIM_TRACE") != nullptr;
    if (!on) {
        return;
    }
    std::string shelves;
    for (DisplaySlot* slot : ShelfSlots()) {
        const ProductSO* product = slot->GetProduct();
        shelves += " " + (product != nullptr ? std::to_string(product->ID) : std::string("-")) + ":" +
                   std::to_string(slot->GetProductCount());
    }
    std::string racked;
    for (Box* box : StorageManager::Instance()->GetBoxList()) {
        racked += " " + std::to_string(box->GetBoxData()->productID) + "x" +
                  std::to_string(box->GetBoxData()->productCount) + (stuckOnRack_.count(box) > 0 ? "!" : "");
    }
    std::fprintf(stderr,
                 "sim: %s: shelves%s; racks%s; floor %zu; licenses %d, shelf runs %d, rack boxes %d\n", when,
                 shelves.c_str(), racked.c_str(), FloorBoxes().size(), activity_.licensesBought,
                 activity_.shelfRuns, activity_.boxesFromRacks);
}

bool AutoPlayer::Order() {
    Computer* computer = ComputerManager::Instance()->GetAvailableComputer();
    if (computer == nullptr) {
        return false;
    }
    if (!hands_.AimAt(computer->Object(),
                      computer->GetTransform().Position() + glm::vec3(0.0f, 0.8f, 0.0f))) {
        ++troubles_.unseen;
        return false;
    }
    hands_.TapCentre();
    hands_.RunFor(kBooted);
    if (!ComputerCanvasUI::Instance()->IsPortalShown()) {
        return false;
    }
    BuyLicenses();
    const std::vector<Offer> offers = Offers();
    std::map<int, int> wanted = Wanted(offers);
    float budget = MoneyController::Instance()->Money() - DailyStatisticsManager::CurrentRent() - kReserve;
    const float money = budget;
    RecyclableProductScroller& list = *RecyclableProductScroller::Instance();
    int boxesOrdered = 0;
    for (const Offer& offer : offers) {
        const auto it = wanted.find(offer.product->ID);
        if (it == wanted.end()) {
            continue;
        }
        const int perBox = PerBox(*offer.product, offer.size);
        // Enough to fill the slots: what is left waits on the rack and is fetched during the day.
        int boxes = std::max(1, (it->second + perBox - 1) / perBox);
        boxes = std::min({boxes, kMaxBoxesAtOnce - boxesOrdered,
                          static_cast<int>(std::floor(budget / std::max(0.01f, offer.unitPrice)))});
        if (boxes <= 0) {
            continue;
        }
        ProductPurchaseSingleUI* cell = list.CellAt(offer.index);
        if (cell == nullptr) {
            continue;
        }
        while (cell->ProductAmount() < boxes && hands_.Click(cell->IncreaseButton())) {
        }
        while (cell->ProductAmount() > boxes && hands_.Click(cell->DecreaseButton())) {
        }
        hands_.Click(cell->AddButton());
        budget -= offer.unitPrice * static_cast<float>(boxes);
        boxesOrdered += boxes;
    }
    bool bought = false;
    if (boxesOrdered > 0) {
        hands_.Click(StoreTabUI::Instance()->CartButton());
        bought = hands_.Click(CartTabUI::Instance()->BuyButton()) &&
                 !ComputerInteraction::Instance()->InteractionEnabled();
    }
    lastOrderCost_ = bought ? money - budget : 0.0f;
    if (ComputerInteraction::Instance()->InteractionEnabled()) {
        hands_.Click(ComputerInteractionUI::Instance()->LeaveButton());
    }
    hands_.RunFor(0.3f);
    return bought;
}

std::vector<AutoPlayer::Offer> AutoPlayer::Offers() {
    // The offers on the screen, one box size per product: its first packaging.
    RecyclableProductScroller& list = *RecyclableProductScroller::Instance();
    std::vector<Offer> offers;
    const int cells = static_cast<int>(list.ProductIDAndBoxSizeRearrangedList().size());
    for (int i = 0; i < cells; ++i) {
        const ProductPurchaseSingleUI* cell = list.CellAt(i);
        if (cell == nullptr || cell->Product() == nullptr || cell->IsLocked() ||
            !HasDisplayFor(*cell->Product()) ||
            cell->ProductBoxSize() != cell->Product()->GridLayoutInBox().boxSize) {
            continue;
        }
        offers.push_back({i, cell->Product(), cell->ProductBoxSize(), cell->UnitPrice()});
    }
    // Cheapest boxes first.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.unitPrice < b.unitPrice; });
    return offers;
}

std::map<int, int> AutoPlayer::Wanted(const std::vector<Offer>& offers) {
    // What each product's slot lacks, less what waits on the racks; an empty slot for each
    // product that has none, cheapest first. A product keeps to one slot: customers look for
    // products, not for piles, and the free slots wait for the products of the next license.
    std::map<int, int> wanted; // product id -> items
    int emptySlots = 0;
    for (DisplaySlot* slot : ShelfSlots()) {
        emptySlots += slot->GetProduct() == nullptr || slot->IsEmpty() ? 1 : 0;
    }
    for (const Offer& offer : offers) {
        const std::vector<DisplaySlot*> own = SlotsOf(*offer.product);
        const int capacity = Capacity(*offer.product);
        if (own.empty()) {
            if (emptySlots > 0) {
                wanted[offer.product->ID] = capacity;
                --emptySlots;
            }
            continue;
        }
        const int count = own.front()->GetProductCount();
        if (static_cast<float>(count) < kOrderBelow * static_cast<float>(capacity)) {
            wanted[offer.product->ID] = capacity - count;
        }
    }
    for (Box* box : StorageManager::Instance()->GetBoxList()) {
        const auto it = wanted.find(box->GetBoxData()->productID);
        if (it != wanted.end() && (it->second -= box->GetBoxData()->productCount) <= 0) {
            wanted.erase(it);
        }
    }
    return wanted;
}

bool AutoPlayer::HasDisplayFor(const ProductSO& product) const {
    const std::vector<DisplaySlot*> slots = ShelfSlots();
    return std::any_of(slots.begin(), slots.end(), [&product](const DisplaySlot* slot) {
        return slot->GetFurnitureType() == product.furnitureType;
    });
}

void AutoPlayer::ReceiveDelivery() {
    // Each box is looked at afresh: stocking one changes where the next one goes.
    for (int guard = 0; guard < 64 && !CalledBack(); ++guard) {
        const std::vector<Box*> lying = FloorBoxes();
        if (lying.empty()) {
            return;
        }
        Box* next = nullptr;
        for (Box* box : lying) {
            if (unreachable_.count(box) == 0 && box->GetBoxData()->productID != -1 && !box->IsEmpty()) {
                next = box;
                break;
            }
        }
        for (Box* box : lying) {
            next = next == nullptr && unreachable_.count(box) == 0 ? box : next;
        }
        if (next == nullptr) {
            return; // what is left lies where the player cannot get at it
        }
        StockBox(*next);
    }
}

void AutoPlayer::StockBox(Box& wanted) {
    Box* held = PickUp(wanted);
    if (held == nullptr) {
        unreachable_.insert(&wanted);
        ++troubles_.strandedBoxes;
        return;
    }
    StockHeld(*held);
}

void AutoPlayer::UseRackBoxes() {
    // A box kept on the rack goes to a shelf that has room for it before anything is bought.
    for (int guard = 0; guard < 32 && !CalledBack(); ++guard) {
        const std::vector<Box*> racked = StorageManager::Instance()->GetBoxList();
        Box* wanted = nullptr;
        for (Box* box : racked) {
            if (stuckOnRack_.count(box) == 0 && RackBoxWanted(*box)) {
                wanted = box;
                break;
            }
        }
        if (wanted == nullptr) {
            return;
        }
        // Boxes stand in rows on a slot: the one in front serves as well as the one behind it.
        const int productID = wanted->GetBoxData()->productID;
        auto sameKind = [&racked, productID](IInteractable& aimed) {
            const Box* seen = dynamic_cast<Box*>(&aimed);
            return seen != nullptr && std::find(racked.begin(), racked.end(), seen) != racked.end() &&
                   seen->GetBoxData()->productID == productID;
        };
        // A box seen at its very edge may slip the finger: tap it from another standpoint.
        bool seen = false;
        for (int attempt = 0; attempt < 3 && Unit().HeldBox() == nullptr; ++attempt) {
            if (!hands_.AimAt(wanted->GetTransform().Position(), sameKind, attempt)) {
                break;
            }
            seen = true;
            hands_.TapCentre();
        }
        Box* held = Unit().HeldBox();
        if (held == nullptr) {
            Trace(seen ? "the box stayed on the rack" : "cannot see the box on the rack",
                  wanted->GetTransform().Position());
            ++troubles_.unseen;
            stuckOnRack_.insert(wanted); // not looked for again this morning or shift
            continue;
        }
        ++activity_.boxesFromRacks;
        const int before = held->GetBoxData()->productCount;
        StockHeld(*held);
        // Only a box back on a rack is still there to ask: a binned one is gone.
        const std::vector<Box*> after = StorageManager::Instance()->GetBoxList();
        if (std::find(after.begin(), after.end(), held) != after.end() &&
            held->GetBoxData()->productCount == before) {
            stuckOnRack_.insert(held); // the shelves would not take from it: no use fetching it again
        }
    }
}

bool AutoPlayer::RackBoxWanted(const Box& box) const {
    const ProductSO* product = IDManager::Instance()->GetProductFromID(box.GetBoxData()->productID);
    if (product == nullptr || box.GetBoxData()->productCount <= 0) {
        return false;
    }
    const std::vector<DisplaySlot*> own = SlotsOf(*product);
    int room = 0;
    for (const DisplaySlot* slot : own) {
        const int count = slot->GetProductCount();
        if (static_cast<float>(count) < kRestockBelow * static_cast<float>(Capacity(*product))) {
            return true; // running low
        }
        room += Capacity(*product) - count;
    }
    // Room for the whole box, so it ends in the bin; or the product is out and a slot waits.
    return room >= box.GetBoxData()->productCount || (own.empty() && SlotFor(*product) != nullptr);
}

std::vector<DisplaySlot*> AutoPlayer::SlotsOf(const ProductSO& product) const {
    std::vector<DisplaySlot*> own;
    for (DisplaySlot* slot : ShelfSlots()) {
        const ProductSO* there = slot->GetProduct();
        if (there != nullptr && there->ID == product.ID && !slot->IsEmpty()) {
            own.push_back(slot);
            break; // one slot per product (a second one, from an older store, is left to empty)
        }
    }
    return own;
}

bool AutoPlayer::LooseBoxWaiting() const {
    const std::vector<Box*> lying = FloorBoxes();
    return std::any_of(lying.begin(), lying.end(),
                       [this](const Box* box) { return unreachable_.count(box) == 0; });
}

bool AutoPlayer::ShelvesWantRackBoxes() const {
    for (Box* box : StorageManager::Instance()->GetBoxList()) {
        if (stuckOnRack_.count(box) == 0 && RackBoxWanted(*box)) {
            return true;
        }
    }
    return false;
}

void AutoPlayer::StockHeld(Box& box) {
    if (!box.IsEmpty()) {
        hands_.Click(BoxButtons().OpenButton());
        hands_.RunFor(0.6f); // the lid opens, the box eases into the hands
    }
    const ProductSO* product =
        box.GetActualProduct() != nullptr ? box.GetActualProduct()->GetProductSO() : nullptr;
    // A hold may stop short of a full slot (the aim drifts as the box sways): go on while it helps.
    for (int tries = 0; product != nullptr && !box.IsEmpty() && tries < 40 && !CalledBack(); ++tries) {
        DisplaySlot* slot = SlotFor(*product);
        if (slot == nullptr || !PlaceOnto(*slot)) {
            break;
        }
    }
    if (box.IsEmpty() ? ThrowIntoBin() : StoreOnRack()) {
        return;
    }
    Trace("no place for the box", box.GetTransform().Position());
    ++troubles_.strandedBoxes;
    PutDown();
}

void AutoPlayer::PutDown() {
    // Nowhere for it: thrown onto the open shop floor, out of the hands and out of the way.
    const glm::vec3 floor = kOpenFloor;
    static constexpr glm::vec2 kFacing[] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const glm::vec2 facing : kFacing) {
        if (Unit().HeldBox() == nullptr) {
            return;
        }
        hands_.Look(floor, floor + glm::vec3(facing.x, -0.6f, facing.y));
        hands_.RunFor(0.1f);
        hands_.Click(BoxButtons().ThrowButton());
        hands_.RunFor(1.0f);
    }
    if (Unit().HeldBox() != nullptr) {
        Trace("the box cannot be put down", floor);
    }
}

DisplaySlot* AutoPlayer::SlotFor(const ProductSO& product) const {
    const std::vector<DisplaySlot*> own = SlotsOf(product);
    for (DisplaySlot* slot : own) {
        if (!slot->IsFull()) {
            return slot;
        }
    }
    if (!own.empty()) {
        return nullptr; // its slot is full: the rest waits on the rack
    }
    for (DisplaySlot* slot : ShelfSlots()) {
        if (slot->IsEmpty() && slot->GetFurnitureType() == product.furnitureType) {
            return slot;
        }
    }
    return nullptr;
}

Box* AutoPlayer::PickUp(Box& box) {
    // Boxes of a delivery lie in a pile: the one in front is as good as the one behind it.
    const std::vector<Box*> lying = FloorBoxes();
    auto onFloor = [&lying](IInteractable& aimed) {
        Box* seen = dynamic_cast<Box*>(&aimed);
        return seen != nullptr && std::find(lying.begin(), lying.end(), seen) != lying.end();
    };
    if (!hands_.AimAt(box.GetTransform().Position(), onFloor)) {
        Trace("cannot see the box", box.GetTransform().Position());
        ++troubles_.unseen;
        return nullptr;
    }
    // The pile may settle between the look and the tap: whichever box came up is the one held.
    hands_.TapCentre();
    return Unit().HeldBox();
}

bool AutoPlayer::PlaceOnto(DisplaySlot& slot) {
    const Display& display = *slot.GetDisplay();
    if (!AimAtSlot(slot.Object(), display.PurchasePositionTransform(), display.GetTransform(),
                   [&slot] { return Unit().CurrentDisplaySlot() == &slot; })) {
        return false;
    }
    const int before = slot.GetProductCount();
    hands_.HoldButton(
        BoxButtons().PlaceButton(), [] { return !Unit().HoldingToPlace(); }, 8.0f);
    hands_.RunFor(0.2f); // past the repeat interval
    return slot.GetProductCount() > before;
}

bool AutoPlayer::StoreOnRack() {
    Box* box = Unit().HeldBox();
    if (box == nullptr) {
        return true;
    }
    if (box->IsOpen()) {
        hands_.Click(BoxButtons().CloseButton());
        hands_.RunFor(0.4f);
    }
    for (StorageSlot* slot : StorageManager::Instance()->StorageSlotList()) {
        if (!slot->IsAvailable() || slot->IsFull() ||
            (!slot->IsEmpty() && slot->GetBoxSO() != &box->GetBoxSO())) {
            continue;
        }
        const Storage& rack = *slot->GetStorage();
        if (!AimAtSlot(slot->Object(), rack.StoragePositionTransform(), rack.GetTransform(),
                       [slot] { return Unit().CurrentStorageSlot() == slot; })) {
            continue;
        }
        hands_.HoldButton(
            BoxButtons().PlaceButton(), [] { return false; }, 0.05f);
        hands_.RunFor(0.3f);
        if (Unit().HeldBox() == nullptr) {
            return true;
        }
        Trace("the rack slot took no box", slot->GetTransform().Position());
    }
    return false;
}

bool AutoPlayer::ThrowIntoBin() {
    TrashBin* bin = TrashBinManager::Instance()->GetAvailableTrashBin();
    if (bin == nullptr) {
        return false;
    }
    const glm::vec3 top = bin->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
    static constexpr glm::vec2 kSides[] = {{0.0f, -1.2f}, {0.0f, 1.2f}, {1.2f, 0.0f}, {-1.2f, 0.0f}};
    for (const glm::vec2 side : kSides) {
        hands_.Look({top.x + side.x, SimHands::kEye, top.z + side.y}, top);
        hands_.RunFor(0.1f);
        if (Unit().CurrentTrashBin() == bin) {
            hands_.Click(BoxButtons().ThrowButton());
            hands_.RunFor(1.5f);
            return Unit().HeldBox() == nullptr;
        }
    }
    Trace("cannot aim at the bin", top);
    ++troubles_.unseen;
    return false;
}

void AutoPlayer::PriceShelves() {
    std::set<int> priced;
    for (DisplaySlot* slot : ShelfSlots()) {
        const ProductSO* product = slot->GetProduct();
        if (product == nullptr || slot->IsEmpty() || !priced.insert(product->ID).second) {
            continue;
        }
        Price(*slot, product->marketPrice);
    }
}

bool AutoPlayer::Price(DisplaySlot& slot, float price) {
    const Display& display = *slot.GetDisplay();
    if (!AimAtSlot(slot.Object(), display.PurchasePositionTransform(), display.GetTransform(),
                   [&slot] { return InteractionController::Instance()->GetDisplaySlot() == &slot; })) {
        return false;
    }
    Scene& scene = hands_.GetScene();
    if (!hands_.Click(scene.FindComponent<InteractionUI>()->SetPriceButton())) {
        return false;
    }
    PriceUI& screen = *scene.FindComponent<PriceUI>();
    hands_.Click(screen.IndicatorButton());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
    for (const char* c = text; *c != '\0'; ++c) {
        hands_.Click(screen.KeyButton(*c));
    }
    hands_.Click(screen.OkButton());
    const bool confirmed = hands_.Click(screen.ConfirmButton());
    hands_.RunFor(0.3f);
    return confirmed;
}

} // namespace qm
