/*
 * Decides how many customers may be in the store and how often a new one arrives, sends them from
 * an entry point to the door, and draws up shopping lists from what is on display. Store level,
 * unlocked sections and the rush hour set a customer limit and a spawn interval, which the
 * per-frame update checks against the clock and the current count. Around a save, items that
 * customers hold unpaid are written into the progression data and taken out again afterwards, so
 * the two steps must stay paired.
 */
#include "game/customers/CustomerController.hpp"

#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/sections/SectionController.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/ProgressionContainer.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Log.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace qm {

CustomerController::CustomerController(Points points, SaveController* save)
    : points_(std::move(points)), save_(save) {}

// The customer limit grows with the store but is capped at maxCustomersInStore. A rush adds its
// bonus before the cap and uses a fixed interval instead of the interpolated one.
CustomerController::Allowance CustomerController::ComputeAllowance(int sectionsUnlocked, int storeLevel,
                                                                   int tableCount, bool rush) const {
    // The level is divided as an integer, so levels 1 to 4 add nothing and level 5 adds the first
    // extra customer.
    const int n = minCustomersInStore + 5 * sectionsUnlocked + storeLevel / 5 + 2 * tableCount;
    Allowance allowance;
    if (rush) {
        allowance.customers = std::min(n + rushHourCustomersInStore, maxCustomersInStore);
        allowance.spawnTimer = rushHourSpawnTimer;
        return allowance;
    }
    allowance.customers = std::min(n, maxCustomersInStore);
    // The fuller the allowance, the shorter the wait. With a cap of 20 and 10 customers allowed, t
    // is 0.5 and the interval lies midway between maxSpawnTimer and minSpawnTimer. A cap of zero
    // or less skips the division and gives minSpawnTimer.
    const float t =
        maxCustomersInStore > 0
            ? std::clamp(static_cast<float>(allowance.customers) / static_cast<float>(maxCustomersInStore),
                         0.0f, 1.0f)
            : 1.0f;
    allowance.spawnTimer = maxSpawnTimer + (minSpawnTimer - maxSpawnTimer) * t;
    return allowance;
}

namespace {

int SectionsUnlocked() {
    const SectionController* sections = SectionController::Instance();
    return sections != nullptr ? sections->SectionsUnlocked() : 0;
}

int StoreLevel() {
    const StoreLevelController* level = StoreLevelController::Instance();
    return level != nullptr ? level->StoreLevel() : 1;
}

// Play tables raise the allowance once the store can have them; until then there are none.
constexpr int kTableCount = 0;

} // namespace

// Overwrites whatever AttactMoreCustomers set, so each event that leads here also brings back the
// ordinary limit and interval.
void CustomerController::UpdateCustomerInfo() {
    const Allowance allowance = ComputeAllowance(SectionsUnlocked(), StoreLevel(), kTableCount, false);
    currentMaxCustomersInStore_ = allowance.customers;
    spawnTimer_ = allowance.spawnTimer;
}

void CustomerController::AttactMoreCustomers() {
    const Allowance allowance = ComputeAllowance(SectionsUnlocked(), StoreLevel(), kTableCount, true);
    currentMaxCustomersInStore_ = allowance.customers;
    spawnTimer_ = allowance.spawnTimer;
}

void CustomerController::RemoveCustomer() {
    // Tested before the decrement, so the event is raised on the step from 1 to 0 and not by a
    // call made when the count is already 0.
    const bool wasLast = customerCount_ == 1;
    customerCount_ = std::max(0, customerCount_ - 1);
    if (wasLast) {
        OnAllCustomersRemoved.Raise();
    }
}

void CustomerController::Start() {
    if (StoreLevelController* level = StoreLevelController::Instance()) {
        subscriptions_.push_back(level->OnStoreLevelUpdated.Subscribe([this] { UpdateCustomerInfo(); }));
    }
    if (DayNightManager* clock = DayNightManager::Instance()) {
        subscriptions_.push_back(clock->OnCurrentDayEnded.Subscribe([this] { UpdateCustomerInfo(); }));
    }
    if (SectionController* sections = SectionController::Instance()) {
        subscriptions_.push_back(sections->OnSectionPurchased.Subscribe([this] { UpdateCustomerInfo(); }));
    }
    if (save_ != nullptr) {
        subscriptions_.push_back(save_->OnSaving.Subscribe([this] { WriteHeldStockBack(); }));
        subscriptions_.push_back(save_->OnSaved.Subscribe([this] { heldStock_.Undo(save_->Progression); }));
    }
    // The events above only report later changes, so the first limit and interval have to be
    // worked out here.
    UpdateCustomerInfo();
    // Whatever the time of day, the store is not empty when the game opens.
    SpawnCustomer();
}

void CustomerController::WriteHeldStockBack() {
    const CustomerGenerator* generator = CustomerGenerator::Instance();
    if (generator == nullptr || save_ == nullptr) {
        return;
    }
    std::vector<TakenItem> held;
    for (const Customer* customer : generator->ActiveCustomers()) {
        const std::vector<TakenItem> items = customer->UnpaidItems();
        held.insert(held.end(), items.begin(), items.end());
    }
    if (const int unplaced = heldStock_.WriteBack(held, save_->Progression); unplaced > 0) {
        LogError("save: " + std::to_string(unplaced) +
                 " item(s) in customers' hands found no place to be kept");
    }
}

// The callback sees the progression data as a save would hold it. It must finish reading before it
// returns, because the write-back is undone right after.
void CustomerController::WithHeldStockWrittenBack(const std::function<void()>& look) {
    WriteHeldStockBack();
    look();
    if (save_ != nullptr) {
        heldStock_.Undo(save_->Progression);
    }
}

void CustomerController::OnDestroy() {
    // The callbacks capture this, so the subscriptions must not outlast the component.
    subscriptions_.clear();
}

int CustomerController::ClockTime() {
    const DayNightManager* clock = DayNightManager::Instance();
    return clock != nullptr ? clock->CurrentTime() : DayNightManager::STARTING_TIME;
}

bool CustomerController::ArrivalsOpen() const {
    const int time = ClockTime();
    // The start time is included and the end time is not. While this is false, Update leaves
    // spawnCounter_ where it was, so the wait resumes rather than restarts.
    return time < CUSTOMER_END_TIME && time >= DayNightManager::STARTING_TIME &&
           customerCount_ < currentMaxCustomersInStore_;
}

void CustomerController::Update(float dt) {
    if (!ArrivalsOpen()) {
        return;
    }
    spawnCounter_ += dt;
    if (spawnCounter_ > spawnTimer_) {
        // Reset before the attempt, so a spawn that yields no customer also waits a full interval
        // before the next try.
        spawnCounter_ = 0.0f;
        SpawnCustomer();
    }
}

Customer* CustomerController::SpawnCustomer() {
    CustomerGenerator* generator = CustomerGenerator::Instance();
    if (generator == nullptr || points_.entryPoints.empty()) {
        return nullptr;
    }
    const int pick = GetScene().Rand().Range(0, static_cast<int>(points_.entryPoints.size()));
    const glm::vec3 entry = points_.entryPoints[static_cast<std::size_t>(pick)];
    glm::vec3 towardDoor = points_.doorLocation - entry;
    // Flattened so that the customer stands upright even if the door is higher or lower than the
    // entry. An almost zero direction can't be normalized, so the identity rotation is used then.
    towardDoor.y = 0.0f;
    const glm::quat facing = glm::dot(towardDoor, towardDoor) > 1e-6f
                                 ? glm::quatLookAt(glm::normalize(towardDoor), glm::vec3(0.0f, 1.0f, 0.0f))
                                 : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Customer* customer = generator->SpawnCustomer(entry, facing);
    if (customer == nullptr) {
        return nullptr;
    }
    customer->MoveToStore(points_.doorLocation);
    // Counted only once a customer really exists, since a failed spawn would otherwise take up a
    // place that nobody gives back.
    AddCustomer();
    return customer;
}

// Returns nullopt when a manager is absent or nothing is on display. The list can still come back
// empty if none of the drawn IDs has a product.
std::optional<std::vector<CartProductQuantity>> CustomerController::GetShoppingList() const {
    const DisplayManager* displays = DisplayManager::Instance();
    const IDManager* ids = IDManager::Instance();
    if (displays == nullptr || ids == nullptr) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> available = displays->GetAvailableProductList();
    if (!available || available->empty()) {
        return std::nullopt;
    }
    std::vector<int>& remaining = *available;
    Random& random = GetScene().Rand();
    const int most = std::min(static_cast<int>(remaining.size()), maxNumberOfProductPurchaseCount);
    // The upper bound of Range is exclusive, hence the + 1. With 3 products available and a
    // maximum of 5, most is 3 and k is 1, 2 or 3, so the draws below can't run out of entries.
    const int k = random.Range(1, most + 1);
    std::vector<CartProductQuantity> list;
    for (int i = 0; i < k; ++i) {
        const int at = random.Range(0, static_cast<int>(remaining.size()));
        const int productID = remaining[static_cast<std::size_t>(at)];
        // Removing the drawn entry keeps it from being picked again. An ID without a product still
        // uses up one of the k draws.
        remaining.erase(remaining.begin() + at);
        const ProductSO* product = ids->GetProductFromID(productID);
        if (product == nullptr) {
            continue;
        }
        const float price = PriceController::ShelfPrice(*product);
        // Only a price strictly below the market price counts as cheap; an equal one uses the
        // ordinary maximum. If that maximum is 2, the quantity is 1 or 2.
        const int wanted =
            price < product->marketPrice ? product->maxPurchaseCountWhenCheap : product->maxPurchaseCount;
        const int quantity = random.Range(1, wanted + 1);
        list.emplace_back(productID, quantity, CartProduct::PRODUCT, product->GridLayoutInBox().boxSize);
    }
    return list;
}

} // namespace qm
