/*
 * Draws a random character name, takes that character from the scene's pool and remembers every
 * distinct customer it has handed out. The active ones are filtered from that list on request.
 */
#include "game/customers/CustomerGenerator.hpp"

#include "game/customers/Customer.hpp"
#include "platform/Scene.hpp"

#include <algorithm>

namespace qm {

Customer* CustomerGenerator::SpawnCustomer(const glm::vec3& position, const glm::quat& rotation) {
    if (customerPrefabArray_.empty()) {
        return nullptr;
    }
    // The character only changes the look, so the draw leaves the simulation's chances alone.
    const int pick = GetScene().LooksRand().Range(0, static_cast<int>(customerPrefabArray_.size()));
    GameObject* object =
        GetScene().Pool().Take(customerPrefabArray_[static_cast<std::size_t>(pick)], position, rotation);
    Customer* customer = object != nullptr ? object->GetComponent<Customer>() : nullptr;
    // The pool can hand back a customer that was used before, so one already listed is not added
    // again and each appears once in the list.
    if (customer != nullptr &&
        std::find(customers_.begin(), customers_.end(), customer) == customers_.end()) {
        customers_.push_back(customer);
    }
    return customer;
}

std::vector<Customer*> CustomerGenerator::ActiveCustomers() const {
    std::vector<Customer*> active;
    for (Customer* customer : customers_) {
        if (customer->Object().ActiveSelf()) {
            active.push_back(customer);
        }
    }
    return active;
}

} // namespace qm
