#pragma once

#include "game/checkout/IStoreHeadCount.hpp"
#include "game/customers/HeldStockReturn.hpp"
#include "game/store/CartProductQuantity.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace qm {

class Customer;
class SaveController;

// How many customers the store may hold at once and how often one arrives, the arrivals
// themselves (from the street, during opening hours), the head count, and each customer's
// shopping list drawn from what is on display.
class CustomerController : public Component,
                           public SceneInstance<CustomerController>,
                           public IStoreHeadCount {
public:
    // The manager itself, not the part of it that answers IStoreHeadCount.
    using SceneInstance<CustomerController>::Instance;

    // Clock time (minutes since midnight) from which nobody new arrives: 20:00.
    static constexpr int CUSTOMER_END_TIME = 1200;

    struct Points {
        std::vector<glm::vec3> entryPoints; // where customers appear
        glm::vec3 exitPoint{0.0f};          // where everybody walks to leave
        glm::vec3 doorLocation{0.0f};       // the store door
    };

    // The allowance and the interval between arrivals it brings.
    struct Allowance {
        int customers = 0;
        float spawnTimer = 0.0f;
    };

    // Customers' unpaid goods are written into the save's records while it saves; without a save
    // (a scene that keeps none) there is nothing to write them into.
    CustomerController(Points points, SaveController* save);

    // Scene settings.
    float minSpawnTimer = 6.5f;
    float maxSpawnTimer = 13.0f;
    float rushHourSpawnTimer = 5.5f;
    int minCustomersInStore = 8;
    int maxCustomersInStore = 50;
    int rushHourCustomersInStore = 25;
    int maxNumberOfProductPurchaseCount = 3;

    // What the store's size gives: sections, level and play tables, with or without a rush.
    Allowance ComputeAllowance(int sectionsUnlocked, int storeLevel, int tableCount, bool rush) const;
    // Recomputes the allowance from the store as it stands; the rush ends here.
    void UpdateCustomerInfo();
    // A newspaper ad: more customers, more often, until the next recomputation.
    void AttactMoreCustomers();

    int CustomerCount() const { return customerCount_; }
    int CustomersInStore() const override { return customerCount_; }
    int CurrentMaxCustomersInStore() const { return currentMaxCustomersInStore_; }
    float SpawnTimer() const { return spawnTimer_; }
    float SpawnCounter() const { return spawnCounter_; }
    void AddCustomer() { ++customerCount_; }
    // Once per customer, when it starts for the exit.
    void RemoveCustomer();
    // Runs look while the saved records hold what customers carry unpaid, as a save writes them.
    void WithHeldStockWrittenBack(const std::function<void()>& look);
    glm::vec3 GetExitPoint() const { return points_.exitPoint; }
    glm::vec3 GetDoorLocation() const { return points_.doorLocation; }

    // None when nothing is on display. Entries are in the order the customer works through.
    std::optional<std::vector<CartProductQuantity>> GetShoppingList() const;
    // A customer at a random street entry, facing the door and on its way there; counted in.
    Customer* SpawnCustomer();

    // Raised when the last customer counted in starts for the exit.
    Event<> OnAllCustomersRemoved;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    static int ClockTime();
    bool ArrivalsOpen() const;
    // Before a save: what customers hold unpaid goes into the saved records (undone after it).
    void WriteHeldStockBack();

    Points points_;
    SaveController* save_;
    int currentMaxCustomersInStore_ = 0;
    float spawnTimer_ = 0.0f;
    float spawnCounter_ = 0.0f;
    int customerCount_ = 0;
    HeldStockReturn heldStock_;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
